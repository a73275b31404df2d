// The ANSEL filter. ANSEL writes an accented letter as a
// combining diacritic (224..254) in front of its base letter; the
// combinations that ISO 8859-1 has become its one byte, any other drops the
// diacritic. The special characters 161..207 become their ISO 8859-1
// character, a letter or two, or nothing.
#include <cstdint>
#include <cstring>

#include "input_filter.h"

namespace kfo {

namespace {

constexpr int dotless_i = 184;

struct ansel_combination {
  std::uint8_t diacritic;
  std::uint8_t base;
  std::uint8_t delivered;  // ISO 8859-1
};

// Delivered bytes are ISO 8859-1 codes, written in hexadecimal.
constexpr ansel_combination combinations[] = {
    // 225 grave
    {225, 'A', 0xC0},
    {225, 'E', 0xC8},
    {225, 'I', 0xCC},
    {225, 'O', 0xD2},
    {225, 'U', 0xD9},
    {225, 'a', 0xE0},
    {225, 'e', 0xE8},
    {225, 'i', 0xEC},
    {225, 'o', 0xF2},
    {225, 'u', 0xF9},
    {225, dotless_i, 0xEC},
    // 226 acute
    {226, 'A', 0xC1},
    {226, 'E', 0xC9},
    {226, 'I', 0xCD},
    {226, 'O', 0xD3},
    {226, 'U', 0xDA},
    {226, 'Y', 0xDD},
    {226, 'a', 0xE1},
    {226, 'e', 0xE9},
    {226, 'i', 0xED},
    {226, 'o', 0xF3},
    {226, 'u', 0xFA},
    {226, 'y', 0xFD},
    {226, dotless_i, 0xED},
    // 227 circumflex
    {227, 'A', 0xC2},
    {227, 'E', 0xCA},
    {227, 'I', 0xCE},
    {227, 'O', 0xD4},
    {227, 'U', 0xDB},
    {227, 'a', 0xE2},
    {227, 'e', 0xEA},
    {227, 'i', 0xEE},
    {227, 'o', 0xF4},
    {227, 'u', 0xFB},
    {227, dotless_i, 0xEE},
    // 228 tilde
    {228, 'A', 0xC3},
    {228, 'N', 0xD1},
    {228, 'O', 0xD5},
    {228, 'a', 0xE3},
    {228, 'n', 0xF1},
    {228, 'o', 0xF5},
    // 232 umlaut (diaeresis)
    {232, 'A', 0xC4},
    {232, 'E', 0xCB},
    {232, 'I', 0xCF},
    {232, 'O', 0xD6},
    {232, 'U', 0xDC},
    {232, 'a', 0xE4},
    {232, 'e', 0xEB},
    {232, 'i', 0xEF},
    {232, 'o', 0xF6},
    {232, 'u', 0xFC},
    {232, 'y', 0xFF},
    {232, dotless_i, 0xEF},
    // 234 ring above
    {234, 'A', 0xC5},
    {234, 'a', 0xE5},
    // 240 cedilla
    {240, 'C', 0xC7},
    {240, 'c', 0xE7},
};

// The replacement of each special character 161..207; "" makes it vanish.
constexpr const char* special_characters[207 - 161 + 1] = {
    "L",     // 161 L with stroke
    "\xD8",  // 162 O with stroke
    "D",     // 163 D with stroke
    "\xDE",  // 164 thorn
    "\xC6",  // 165 AE
    "OE",    // 166 OE
    "",      // 167 soft sign
    "\xB7",  // 168 middle dot
    "",      // 169 musical flat
    "",      // 170 registered sign
    "\xB1",  // 171 plus-minus
    "O",     // 172 O with horn
    "U",     // 173 U with horn
    "",      // 174 alif
    "",      // 175 (unassigned)
    "",      // 176 ayn
    "l",     // 177 l with stroke
    "\xF8",  // 178 o with stroke
    "d",     // 179 d with stroke
    "\xFE",  // 180 thorn
    "\xE6",  // 181 ae
    "oe",    // 182 oe
    "",      // 183 hard sign
    "i",     // 184 dotless i
    "\xA3",  // 185 pound sign
    "\xF0",  // 186 eth
    "",      // 187 (unassigned)
    "o",     // 188 o with horn
    "u",     // 189 u with horn
    "",      // 190 (unassigned)
    "",      // 191 (unassigned)
    "\xB0",  // 192 degree sign
    "l",     // 193 script l
    "",      // 194 sound recording copyright
    "\xA9",  // 195 copyright sign
    "",      // 196 musical sharp
    "\xBF",  // 197 inverted question mark
    "\xA1",  // 198 inverted exclamation mark
    "",      // 199 (unassigned or not kept)
    "",      // 200
    "",      // 201
    "",      // 202
    "",      // 203
    "",      // 204
    "e",     // 205 midline e
    "o",     // 206 midline o
    "\xDF",  // 207 sharp s
};

// The ISO 8859-1 byte for a diacritic and its base, or -1.
int combine(int diacritic, int base) {
  for (const ansel_combination& entry : combinations)
    if (entry.diacritic == diacritic && entry.base == base) return entry.delivered;
  return -1;
}

}  // namespace

int input_filter::next_ansel(byte_source& source) {
  for (;;) {
    int b = source.get();
    if (b < 0) return end_of_input;
    // A diacritic that combines with nothing leaves its follower to be
    // judged on its own, which may be another diacritic.
    for (;;) {
      if (b == '\r') return line_end_after_cr(source);
      if (b < 128) return b;
      if (b < 224 || b == 255) break;
      int base = source.get();
      if (base < 0) return end_of_input;
      int combined = combine(b, base);
      if (combined >= 0) return combined;
      b = base;
    }
    if (b >= 161 && b <= 207) {
      const char* replacement = special_characters[b - 161];
      if (replacement[0] != '\0') return deliver(replacement, static_cast<int>(std::strlen(replacement)));
    }
    // Bytes 128..160, 208..223 and 255, and the vanishing specials.
  }
}

}  // namespace kfo
