// The built-in output program of the chosen site style (SITE_STYLE): the
// one a run uses when OUTPUT_PROGRAM names none, and the one kfo -t writes.
#pragma once

namespace kfo {

const char* const* builtin_program_of_style();

}  // namespace kfo
