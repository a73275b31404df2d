#include "character_reference.h"

#include "bytes.h"

namespace kfo {

namespace character_reference_detail {

namespace {

int hex_digit_value(unsigned char c) {
  if (is_ascii_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int digit_value(unsigned char c, char32_t base) {
  if (base == 16) return hex_digit_value(c);
  return is_ascii_digit(c) ? c - '0' : -1;
}

bool is_surrogate(char32_t code_point) { return code_point >= 0xD800 && code_point <= 0xDFFF; }

}  // namespace

text_character reference_at(std::string_view text) {
  const text_character plain{static_cast<unsigned char>(text[0]), 1};
  std::size_t at = 2;  // past "&#"
  char32_t base = 10;
  if (text[at] == 'x' || text[at] == 'X') {
    base = 16;
    ++at;
  }
  const std::size_t digits_start = at;
  char32_t value = 0;
  for (; at < text.size(); ++at) {
    int digit = digit_value(static_cast<unsigned char>(text[at]), base);
    if (digit < 0) break;
    value = value * base + static_cast<char32_t>(digit);
    // Leading zeros may run on; a value past Unicode may not.
    if (value > last_code_point) return plain;
  }
  if (at == digits_start || at == text.size() || text[at] != ';') return plain;
  if (value == 0 || is_surrogate(value)) return plain;
  return {value, at + 1};
}

}  // namespace character_reference_detail

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += character_at(text.substr(at)).length) ++count;
  return count;
}

void append_character(std::string& out, char32_t code_point) {
  if (code_point <= 0xFF) {
    out += static_cast<char>(static_cast<unsigned char>(code_point));
    return;
  }
  out += "&#";
  out += std::to_string(static_cast<unsigned long>(code_point));
  out += ';';
}

}  // namespace kfo
