// The steps before any GEDCOM file is read: option defaults, the two passes
// over the command line with the options file between them, the error
// file, and the output program with its do_initialize.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interpreter.h"
#include "syntax_tree.h"

namespace kfo {

struct run_setup {
  // Used once, but kept like every syntax tree until the program ends, as
  // the values it left may point into it.
  std::unique_ptr<definition_list> options_program;
  std::unique_ptr<definition_list> output_program;
  std::vector<std::string> gedcom_files;
};

// Ends the run itself (exit) for -v, -H, -t and every fatal condition.
run_setup set_up_run(interpreter& run, int argc, const char* const* argv);

// The banner: the version text and an empty line, on standard output.
void print_banner();

}  // namespace kfo
