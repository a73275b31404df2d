/*
 * Reads and writes the decimal references that stand for characters beyond one byte; both
 * directions share first_referenced_code_point as the border, so what append_character writes for
 * a valid code point is read back as the same character.
 */
#include "character_reference.h"

#include "bytes.h"

namespace kfo {

namespace character_reference_detail {

text_character reference_at(std::string_view text) {
  const text_character plain{static_cast<unsigned char>(text[0]), 1};
  constexpr std::size_t digits_start = 2;  // past "&#"
  // Seven digits hold the last code point; a leading zero is another spelling.
  constexpr std::size_t most_digits = 7;
  if (text[digits_start] == '0') return plain;
  char32_t value = 0;
  std::size_t at = digits_start;
  // The digit limit keeps value below 10,000,000, so it cannot overflow; an eighth digit ends the
  // loop and then fails the test for ";".
  for (; at < text.size() && at - digits_start < most_digits; ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (!is_ascii_digit(c)) break;
    value = value * 10 + static_cast<char32_t>(c - '0');
  }
  if (at == digits_start || at == text.size() || text[at] != ';') return plain;
  if (value < first_referenced_code_point || value > last_code_point || (value >= 0xD800 && value <= 0xDFFF))
    return plain;
  // at is the index of the ";": 5 in "&#321;", which gives length 6.
  return {value, at + 1};
}

}  // namespace character_reference_detail

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += character_at(text.substr(at)).length) ++count;
  return count;
}

void append_character(std::string& out, char32_t code_point) {
  if (code_point < first_referenced_code_point) {
    out += static_cast<char>(static_cast<unsigned char>(code_point));
    return;
  }
  out += "&#";
  out += std::to_string(static_cast<unsigned long>(code_point));
  out += ';';
}

}  // namespace kfo
