/*
 * Turns Windows Latin-1 bytes into UTF-8 one at a time by way of a code point, so each byte yields
 * one to three bytes and none is rejected.
 */
#include "output_sink.h"

#include <cstdint>

namespace kfo {

namespace {

// The code points of the bytes 0x80 to 0x9F in Windows Latin-1.
constexpr std::uint16_t windows_c1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::string output_sink::utf8_from_latin1(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    // Plain char may be signed: without the cast, bytes from 0x80 up could turn negative and miss
    // the table.
    const auto byte = static_cast<unsigned char>(c);
    const std::uint32_t code = byte >= 0x80 && byte < 0xA0 ? windows_c1[byte - 0x80] : byte;
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      // For example, 0xE9 becomes C3 A9.
      text.push_back(static_cast<char>(0xC0 | (code >> 6)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      // Only table entries get here, none above 0x2122, so three bytes suffice: 0x80 gives 0x20AC,
      // written E2 82 AC.
      text.push_back(static_cast<char>(0xE0 | (code >> 12)));
      text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return text;
}

}  // namespace kfo
