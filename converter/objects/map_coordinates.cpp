/*
 * Turns a coordinate into signed decimal text by taking off one hemisphere letter or sign, then
 * copying the digits one by one. The output is built from the input's own characters, so "90.0"
 * keeps its zero; the double serves only for comparisons.
 */
#include "map_coordinates.h"

#include <charconv>

#include "bytes.h"

namespace kfo {

namespace {

// Strips spaces only: a tab stays and makes the digit loop refuse the value.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// +1 or -1 for a hemisphere letter of the axis, 0 for any other byte.
int hemisphere_sign(char c, coordinate_axis axis) {
  char letter = ascii_upper(c);
  if (axis == coordinate_axis::latitude) return letter == 'N' ? 1 : letter == 'S' ? -1 : 0;
  return letter == 'E' ? 1 : letter == 'W' ? -1 : 0;
}

}  // namespace

std::optional<std::string> decimal_degrees(std::string_view value, coordinate_axis axis) {
  std::string_view text = trimmed(value);
  int sign = 0;
  if (!text.empty() && hemisphere_sign(text.front(), axis) != 0) {
    sign = hemisphere_sign(text.front(), axis);
    text.remove_prefix(1);
  } else if (!text.empty() && hemisphere_sign(text.back(), axis) != 0) {
    sign = hemisphere_sign(text.back(), axis);
    text.remove_suffix(1);
  }
  text = trimmed(text);
  // A sign counts only without a letter, so the "-" of "N-5" reaches the digit loop and is
  // refused.
  if (sign == 0 && !text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  std::string number;
  bool point = false;
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
      number += c;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      number += '.';
    } else {
      return std::nullopt;
    }
  }
  // Catches "N" and "N.", which pass the loop without a digit.
  if (!digit) return std::nullopt;
  double degrees = 0;
  std::from_chars(number.data(), number.data() + number.size(), degrees);
  if (degrees > (axis == coordinate_axis::latitude ? 90.0 : 180.0)) return std::nullopt;
  // The zero test makes "S0" come out as "0", not "-0".
  if (sign < 0 && degrees != 0) number.insert(0, 1, '-');
  return number;
}

}  // namespace kfo
