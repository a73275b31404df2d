// The folding of names for searching: letter case, accents and the way a
// letter is written do not matter, so that "muller" finds Müller and
// "wisn" finds Wiśniewski. A character folds to its canonical
// decomposition without combining marks, in lower case, with a few
// special cases that no decomposition reaches (sharp s to "ss", ae to
// "ae", o and l with a stroke to "o" and "l", apostrophes removed). The
// table is data (name_folding_table.inc, written by
// name_folding_table_gen.py); the search script of the site folds what a
// reader types in the same way.
#pragma once

#include <string>
#include <string_view>

namespace kfo {

// The words of a text (ISO 8859-1 bytes, characters beyond them as
// references) folded, in UTF-8, each followed by one blank: letters and
// digits make words, every other character separates them. "Anna-Maria
// M&#252;ller" gives "anna maria muller ".
std::string fold_words(std::string_view text);

// The folded form of one character in UTF-8, appended to `out`; a
// character that separates words appends a blank.
void append_folded(std::string& out, char32_t code_point);

// UTF-8 of one code point.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace kfo
