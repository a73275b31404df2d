// The built-in output programs: the lines of builtin_program.tpl (the
// classic style) and of modern_program.tpl (the modern style), each line
// ending in its line feed, closed by nullptr.
#pragma once

namespace kfo {

extern const char* const builtin_program_lines[];
extern const char* const modern_program_lines[];

}  // namespace kfo
