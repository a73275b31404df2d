// The UTF-8 filter: a well-formed sequence becomes its character (ISO
// 8859-1 byte or "&#N;"); a byte that does not begin one (a stray
// continuation byte, C0, C1, F5..FF, or the lead of an overlong, surrogate,
// out-of-range or truncated sequence) is delivered as itself, and the bytes
// behind it are read again on their own.
#include <cstdint>

#include "input_filter.h"

namespace kfo {

int input_filter::next_utf8(byte_source& source) {
  int lead = source.get();
  if (lead < 0x80) return lead == '\r' ? line_end_after_cr(source) : lead;  // end_of_input too

  int continuation_count;
  std::uint32_t code_point;
  // The range of the first continuation byte excludes overlong forms,
  // surrogates and code points above U+10FFFF.
  int low = 0x80;
  int high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation_count = 1;
    code_point = static_cast<std::uint32_t>(lead & 0x1F);
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation_count = 2;
    code_point = static_cast<std::uint32_t>(lead & 0x0F);
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation_count = 3;
    code_point = static_cast<std::uint32_t>(lead & 0x07);
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return lead;
  }

  int taken[3];
  for (int i = 0; i < continuation_count; ++i) {
    int c = source.get();
    if (c < low || c > high) {
      // Put back what followed the lead, to come out in file order.
      source.unget(c);
      while (i > 0) source.unget(taken[--i]);
      return lead;
    }
    taken[i] = c;
    code_point = (code_point << 6) | static_cast<std::uint32_t>(c & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return deliver_code_point(code_point);
}

}  // namespace kfo
