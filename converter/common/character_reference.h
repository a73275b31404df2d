// Characters of texts. A text is ISO 8859-1 bytes, and a character beyond
// that set stands in it as the decimal character reference that the input
// filters write for it: "&#321;" for L with stroke. The capitals of
// surnames, the columns of the pedigree chart and the index order read such
// a reference as the one character it names; every other byte is the
// character of its own value.
//
// Only that one spelling is a reference, so that a text has one reading
// and two texts are the same characters exactly when they are the same
// bytes. What a user wrote in other forms ("&#x141;", "&#0321;", "&#233;"
// for a character the database keeps as its byte) is left as plain bytes,
// as markup the user wrote is.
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

// The code points that references stand for: beyond ISO 8859-1, up to
// the last of Unicode, surrogate halves excepted.
constexpr char32_t first_referenced_code_point = 0x100;
constexpr char32_t last_code_point = 0x10FFFF;

namespace character_reference_detail {
text_character reference_at(std::string_view text);
}

// The character at the start of a text that is not empty. A reference is
// "&#", the code point in decimal digits without a leading zero, and ";".
// Anything else that starts with "&" ("&#;", "&#99999999;", "&#x141;",
// "&amp;", "&#321" without its ";") is the plain byte "&", and what follows
// it plain bytes.
inline text_character character_at(std::string_view text) {
  if (text.size() > 2 && text[0] == '&' && text[1] == '#') return character_reference_detail::reference_at(text);
  return {static_cast<unsigned char>(text[0]), 1};
}

// The number of characters of a text.
std::size_t character_count(std::string_view text);

// A character as the database keeps it: a code point up to 255 as its byte,
// any other as its reference.
void append_character(std::string& out, char32_t code_point);

}  // namespace kfo
