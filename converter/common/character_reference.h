// Characters of texts. A text is ISO 8859-1 bytes, and a character beyond
// that set stands in it as a numeric character reference: "&#321;" as the
// input filters write it, or "&#x141;" as a user may. The capitals of
// surnames, the columns of the pedigree chart and the index order read such
// a reference as the one character it names; every other byte is the
// character of its own value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kfo {

struct text_character {
  char32_t code_point;
  std::size_t length;  // bytes of the text: 1 for a plain byte
  bool is_reference() const { return length > 1; }
};

// The last code point of Unicode; references beyond it are no characters.
constexpr char32_t last_code_point = 0x10FFFF;

namespace character_reference_detail {
text_character reference_at(std::string_view text);
}

// The character at the start of a text that is not empty. A reference is
// "&#", decimal digits or "x" (or "X") and hexadecimal digits, then ";",
// and names a code point from 1 to 10FFFF that is not a surrogate half.
// Anything else that starts with "&" ("&#;", "&#99999999;", "&amp;", "&#65"
// without its ";") is the plain byte "&", and what follows it plain bytes.
inline text_character character_at(std::string_view text) {
  if (text.size() > 2 && text[0] == '&' && text[1] == '#') return character_reference_detail::reference_at(text);
  return {static_cast<unsigned char>(text[0]), 1};
}

// The number of characters of a text.
std::size_t character_count(std::string_view text);

// A character as the database keeps it: a code point up to 255 as its byte,
// any other as the decimal reference "&#N;".
void append_character(std::string& out, char32_t code_point);

}  // namespace kfo
