// The built-in output program: the lines of builtin_program.tpl, each
// ending in its line feed, closed by nullptr.
#pragma once

namespace kfo {

extern const char* const builtin_program_lines[];

}  // namespace kfo
