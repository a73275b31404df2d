#include "name_folding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "character_reference.h"

namespace kfo {
namespace {

// UTF-8 as the database keeps text: ISO 8859-1 bytes, references beyond.
std::string database_text(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    append_character(text, c);
    i += static_cast<std::size_t>(length);
  }
  return text;
}

// The table of cases is shared with the page script's test, so that both
// foldings are held to the same answers.
TEST(NameFolding, FoldsTheSharedCases) {
  const std::string here = __FILE__;
  std::ifstream cases(here.substr(0, here.rfind('/') + 1) + "name_folding_cases.txt");
  ASSERT_TRUE(cases) << "name_folding_cases.txt beside the test";
  std::string line;
  int checked = 0;
  while (std::getline(cases, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    EXPECT_EQ(fold_words(database_text(line.substr(0, tab))), line.substr(tab + 1)) << line;
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// References are read as the characters they name; other spellings of a
// reference are plain bytes, and the digits in them make words.
TEST(NameFolding, ReadsDecimalReferencesOnly) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Wi&#347;niewski", "wisniewski "},
      {"&#321;ukasz", "lukasz "},
      {"M\xFCller", "muller "},
      {"Wi&#x15B;niewski", "wi x15b niewski "},
      {"&#347", "347 "},
      {"", ""},
      {"&#1114111;", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fold_words(c.text), c.words) << c.text;
}

// Every character that is not a letter, digit or mark separates words;
// marks and apostrophes vanish inside a word.
TEST(NameFolding, SeparatesWordsAtAnythingButLettersAndDigits) {
  std::string out;
  for (char32_t c : {U'-', U'/', U',', U'.', U'(', U'"', U' ', U'\t', U'\x00A0', U'\x00BF', U'\x2014'}) {
    out.clear();
    append_folded(out, c);
    EXPECT_EQ(out, " ") << static_cast<unsigned>(c);
  }
  for (char32_t c : {U'\x0301', U'\x0327', U'\'', U'\x2019'}) {
    out.clear();
    append_folded(out, c);
    EXPECT_EQ(out, "") << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace kfo
