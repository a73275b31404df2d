// Unicode's capital letters: the simple uppercase mapping of the Unicode
// Character Database, one character to one, the same in every locale.
// The table is data (upper_case_table.inc, written by
// upper_case_table_gen.py).
#pragma once

namespace kfo {

// The capital of a character, or the character itself when it has none.
char32_t unicode_capital(char32_t code_point);

}  // namespace kfo
