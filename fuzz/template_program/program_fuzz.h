// The fuzz entry of the template language with everything behind it: an
// output program scanned, parsed and run over a database, with the object
// model, the URLs and the pedigree chart installed, every page written
// into memory.
#pragma once

#include <cstddef>
#include <string_view>

namespace kfo {

// Runs `program` as the converter runs its output program over the one
// GEDCOM file `gedcom`: the option defaults, do_initialize, the database
// with its links, the layout, then each of do_index, do_surnames,
// do_mustra, do_sources, do_notes, do_individuals and do_families that the
// program defines, each once with the first object of its kind (the whole
// chain as one page). Nothing is written to files; settings are restored
// and the messages collected. Returns the number of bytes printed.
std::size_t run_program_over(std::string_view program, std::string_view gedcom);

}  // namespace kfo
