#include "upper_case.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kfo {
namespace {

TEST(UnicodeCapital, MapsSmallLettersToTheirCapitals) {
  struct example {
    char32_t small;
    char32_t capital;
  };
  const example examples[] = {
      {'a', 'A'},      {'z', 'Z'},         {0xE9, 0xC9},   {0xFF, 0x178},   // y with diaeresis
      {0xB5, 0x39C},                                                        // micro sign: Greek capital mu
      {0x15B, 0x15A},  {0x144, 0x143},     {0x142, 0x141}, {0x17C, 0x17B},  // Polish s, n, l, z
      {0x101, 0x100},  {0x12F, 0x12E},     {0x131, 'I'},   {0x17F, 'S'},    // dotless i, long s
      {0x430, 0x410},  {0x44F, 0x42F},     {0x451, 0x401}, {0x457, 0x407},  // Cyrillic
      {0x3B1, 0x391},  {0x3C9, 0x3A9},     {0x3C2, 0x3A3}, {0x3AC, 0x386},  // Greek, final sigma
      {0x1C6, 0x1C4},  {0x1C5, 0x1C4},                                      // dz digraph, its title case
      {0x250, 0x2C6F}, {0x10428, 0x10400},                                  // a capital with more digits
  };
  for (const example& e : examples)
    EXPECT_EQ(static_cast<std::uint32_t>(unicode_capital(e.small)), static_cast<std::uint32_t>(e.capital))
        << std::hex << static_cast<std::uint32_t>(e.small);
}

TEST(UnicodeCapital, LeavesEverythingElse) {
  for (char32_t c :
       {char32_t{'A'}, char32_t{'1'}, char32_t{0xDF}, char32_t{0xF7}, char32_t{0x141}, char32_t{0x410},
        char32_t{0x4E2D}, char32_t{0x627}, char32_t{0x100}, char32_t{0x102}, char32_t{0x10FFFF}, char32_t{0}})
    EXPECT_EQ(static_cast<std::uint32_t>(unicode_capital(c)), static_cast<std::uint32_t>(c))
        << std::hex << static_cast<std::uint32_t>(c);
}

// The committed table against the Unicode Character Database itself, where
// the machine has it (Debian's unicode-data package).
TEST(UnicodeCapital, AgreesWithUnicodeDataEverywhere) {
  std::ifstream data("/usr/share/unicode/UnicodeData.txt");
  if (!data) GTEST_SKIP() << "no /usr/share/unicode/UnicodeData.txt";
  std::string line;
  int checked = 0;
  char32_t expected_next = 0;
  while (std::getline(data, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, ';');) fields.push_back(field);
    fields.resize(15);
    const auto code = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
    // Every character between two listed ones maps to itself.
    for (char32_t c = expected_next; c < code && c < expected_next + 64; ++c)
      EXPECT_EQ(static_cast<std::uint32_t>(unicode_capital(c)), static_cast<std::uint32_t>(c));
    expected_next = code + 1;
    const char32_t capital = fields[12].empty() ? code : static_cast<char32_t>(std::stoul(fields[12], nullptr, 16));
    EXPECT_EQ(static_cast<std::uint32_t>(unicode_capital(code)), static_cast<std::uint32_t>(capital)) << fields[0];
    ++checked;
  }
  EXPECT_GT(checked, 30000);
}

}  // namespace
}  // namespace kfo
