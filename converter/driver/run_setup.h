// kfo's settings from its command line: the two passes over the options,
// with the options file between them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interpreter.h"
#include "syntax_tree.h"

namespace kfo {

struct command_line_settings {
  // Used once, but kept like every syntax tree until the program ends, as
  // the values it left may point into it.
  std::unique_ptr<definition_list> options_program;
  // The arguments behind the options.
  std::vector<std::string> gedcom_files;
};

// Runs after the defaults, in initialisation mode. Ends the run itself
// (exit) for -v, -H, -t and every fatal condition.
command_line_settings apply_command_line(interpreter& run, int argc, const char* const* argv);

// The banner: the version text and an empty line, on standard output.
void print_banner();

}  // namespace kfo
