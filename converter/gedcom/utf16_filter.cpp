// The UTF-16 reading of a file that starts with a UTF-16 byte-order mark:
// code units in the mark's byte order, surrogate pairs combined into one
// character, delivered like UTF-8 (ISO 8859-1 byte or "&#N;"). An unpaired
// surrogate, and an odd byte at the end, become U+FFFD.
#include <cstdint>

#include "input_filter.h"

namespace kfo {

namespace {

constexpr std::uint32_t replacement_character = 0xFFFD;

// One code unit with the bytes it came from, for pushing it back.
struct code_unit {
  int value;  // 0..0xFFFF; end_of_input; or truncated (one byte, then the end)
  int first;
  int second;
};

constexpr int truncated = -2;

code_unit read_unit(byte_source& source, bool little_endian) {
  code_unit unit{byte_source::end_of_input, source.get(), -1};
  if (unit.first < 0) return unit;
  unit.second = source.get();
  if (unit.second < 0) {
    unit.value = truncated;
  } else {
    unit.value = little_endian ? unit.first | (unit.second << 8) : (unit.first << 8) | unit.second;
  }
  return unit;
}

void unread_unit(byte_source& source, const code_unit& unit) {
  source.unget(unit.second);
  source.unget(unit.first);
}

bool is_high_surrogate(int u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(int u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

int input_filter::next_utf16(byte_source& source) {
  bool little_endian = file_encoding_ == encoding::utf16_little_endian;
  code_unit unit = read_unit(source, little_endian);
  if (unit.value == byte_source::end_of_input) return end_of_input;
  if (unit.value == truncated) return deliver_code_point(replacement_character);
  if (unit.value == '\r') {
    code_unit next = read_unit(source, little_endian);
    if (next.value != '\n') unread_unit(source, next);
    return '\n';
  }
  if (is_high_surrogate(unit.value)) {
    code_unit next = read_unit(source, little_endian);
    if (is_low_surrogate(next.value)) {
      std::uint32_t high = static_cast<std::uint32_t>(unit.value - 0xD800);
      std::uint32_t low = static_cast<std::uint32_t>(next.value - 0xDC00);
      return deliver_code_point(0x10000 + (high << 10) + low);
    }
    unread_unit(source, next);
    return deliver_code_point(replacement_character);
  }
  if (is_low_surrogate(unit.value)) return deliver_code_point(replacement_character);
  return deliver_code_point(static_cast<std::uint32_t>(unit.value));
}

}  // namespace kfo
