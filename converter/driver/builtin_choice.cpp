/*
 * Returns modern_program_lines for the modern style and builtin_program_lines for any other.
 */
#include "builtin_choice.h"

#include "builtin_program.h"
#include "option_store.h"

namespace kfo {

const char* const* builtin_program_of_style() {
  return options().style == site_style::modern ? modern_program_lines : builtin_program_lines;
}

}  // namespace kfo
