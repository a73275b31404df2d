#include "character_reference.h"

#include <gtest/gtest.h>

#include <string>

namespace kfo {
namespace {

TEST(CharacterReference, ReadsTheCharacterAtTheStartOfATextOrAPlainByte) {
  struct example {
    std::string_view text;
    char32_t code_point;
    std::size_t length;
  };
  const example examples[] = {
      {"&#321;ODZ", 321, 6},         // Polish L with stroke, as the input filters write it
      {"&#1048;", 1048, 7},          // Cyrillic I
      {"&#20013;", 20013, 8},        // CJK
      {"&#256;", 256, 6},            // the first character beyond ISO 8859-1
      {"&#1114111;", 0x10FFFF, 10},  // the last code point
      {"\xE9t\xE9", 0xE9, 1},        // ISO 8859-1 bytes are characters of their own value
      {"A", 'A', 1},
      {"&", '&', 1},
      {"&#", '&', 1},
      {"&#;", '&', 1},
      {"&#321", '&', 1},  // unterminated
      {"&#321 ;", '&', 1},
      {"&#3x21;", '&', 1},
      {"&#x141;", '&', 1},  // other spellings of a character are plain bytes
      {"&#X141;", '&', 1},
      {"&#x41;", '&', 1},
      {"&#0321;", '&', 1},
      {"&#255;", '&', 1},  // a character the database keeps as its byte
      {"&#65;", '&', 1},
      {"&#99999999;", '&', 1},  // past Unicode
      {"&#1114112;", '&', 1},
      {"&#11141110;", '&', 1},
      {"&#0;", '&', 1},
      {"&#55296;", '&', 1},  // a surrogate half, D800
      {"&#57343;", '&', 1},
      {"&amp;", '&', 1},
      {"&#-500;", '&', 1},
  };
  for (const example& e : examples) {
    text_character c = character_at(e.text);
    EXPECT_EQ(c.code_point, e.code_point) << e.text;
    EXPECT_EQ(c.length, e.length) << e.text;
    EXPECT_EQ(c.is_reference(), e.length > 1) << e.text;
  }
}

TEST(CharacterReference, CountsAReferenceAsOneCharacter) {
  struct example {
    std::string_view text;
    std::size_t count;
  };
  const example examples[] = {
      {"", 0},
      {"Jan  KOWALSKI", 13},
      {"Jan Wi&#347;niewski", 14},
      {"&#1048;&#1074;&#1072;&#1085;", 4},  // Ivan in Cyrillic
      {"&#20013;&#25991;", 2},
      {"Ren\xE9 &#321;", 6},
      {"Ren\xE9 &#x141;", 12},
      {"A &#; &#99999999; &#65", 22},  // malformed references count byte by byte
      {"&&#321;", 2},
      {"&#&#321;", 3},
  };
  for (const example& e : examples) EXPECT_EQ(character_count(e.text), e.count) << e.text;
}

TEST(CharacterReference, WritesCharactersAsTheDatabaseKeepsThemAndReadsThemBack) {
  const char32_t characters[] = {'A', 0xC9, 0xFF, 0x100, 0x141, 0x4E2D, last_code_point};
  std::string out;
  for (char32_t c : characters) append_character(out, c);
  EXPECT_EQ(out, "A\xC9\xFF&#256;&#321;&#20013;&#1114111;");
  std::size_t at = 0;
  for (char32_t c : characters) {
    ASSERT_LT(at, out.size());
    const text_character read = character_at(std::string_view(out).substr(at));
    EXPECT_EQ(read.code_point, c);
    at += read.length;
  }
  EXPECT_EQ(at, out.size());
}

}  // namespace
}  // namespace kfo
