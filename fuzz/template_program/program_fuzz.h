// The fuzz entry of the template language with everything behind it: an
// output program run by the converter's own sequence over a database, with
// the object model, the URLs and the pedigree chart installed, every page
// written into memory.
#pragma once

#include <cstddef>
#include <string_view>

namespace kfo {

// Runs `program` as kfo runs its output program over the one GEDCOM file
// `gedcom`, with the option defaults and no command line: do_initialize,
// the database with its links, the layout and every page phase that the
// settings leave on. Nothing is written to files (the error file's text
// and the messages are collected); settings are restored. Returns the
// number of bytes printed, pages and do_initialize together.
std::size_t run_program_over(std::string_view program, std::string_view gedcom);

}  // namespace kfo
