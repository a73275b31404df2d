// The index order of names that hold characters beyond ISO 8859-1, kept as
// character references: after every ISO 8859-1 byte, by code point.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "character_reference.h"

#include "index_test_people.h"
#include "record_order.h"
#include "record_sorting.h"

namespace kfo {
namespace {

using index_fixtures::people;
using index_fixtures::xrefs;

struct surname_pair {
  const char* a;
  const char* b;
  int sign;  // of compare_for_index(a, b), the full names being equal
};

TEST(ReferenceOrder, ReferencesFollowEveryLatin1ByteByCodePoint) {
  const surname_pair cases[] = {
      {"Z", "&#379;", -1},     // Z before Z with dot
      {"\xFE", "\xFF", -1},    // ISO 8859-1 bytes keep their order
      {"\xFF", "&#256;", -1},  // y with diaeresis before the first reference
      {"\xFF", "\xFF", 0},
      {"ABC\xFF", "ABC&#256;", -1},
      {"A", "&#1040;", -1},  // Latin A before Cyrillic A
      {"\xE9", "&#1040;", -1},
      {"&#1040;", "&#1041;", -1},
      {"&#999;", "&#1000;", -1},    // by code point, not by the digits
      {"&#1575;", "&#20013;", -1},  // Arabic before Chinese
      {"&#321;", "&#321;", 0},
      {"&#321;A", "&#321;B", -1},
      {"&#321;", "&#321;A", -1},
      // Other spellings and malformed references are plain bytes, "&"
      // before the letters and the references.
      {"&#321;", "&#x141;", 1},
      {"&#x141;", "&#0321;", 1},
      {"&#x41;", "B", -1},
      {"&#233;", "&#256;", -1},
      {"&#;", "&", 1},
      {"&#99999999;", "&#256;", -1},
      {"&#65", "A", -1},
      {"&amp;", "A", -1},
      {"&#55296;", "&#256;", -1},  // a surrogate half is no reference
      // Around the sixteen bytes a sort key carries inline.
      {"ABCDEFGHIJKLMNO&#321;", "ABCDEFGHIJKLMNOZ", 1},
      {"ABCDEFGHIJKLMNOP&#321;", "ABCDEFGHIJKLMNOPZ", 1},
      {"ABCDEFGHIJKLMNOPQ&#321;", "ABCDEFGHIJKLMNOPQ&#322;", -1},
      {"ABCDEFGHIJKLMN&#1000;", "ABCDEFGHIJKLMN&#999;", 1},
      {"ABCDEFGHIJKLM&#321;X", "ABCDEFGHIJKLM&#321;Y", -1},
      {"ABCDEFGHIJKLM&#321;", "ABCDEFGHIJKLM&#x141;", 1},
      {"ABCDEFGHIJKLM&#321;", "ABCDEFGHIJKLM&#321;", 0},
      {"&#321;&#321;&#321;&#321;A", "&#321;&#321;&#321;&#321;B", -1},
      {"&#321;&#321;&#321;&#321;", "&#321;&#321;&#321;&#321;", 0},
      {"ABCDEFGHIJKLMNOP&#321;Z", "ABCDEFGHIJKLMNOP&#321;Z", 0},
      // Past the head, references whose digits differ late: the bytes would
      // put the shorter number first.
      {"ABCDEFGHIJKLMNOP&#100000;", "ABCDEFGHIJKLMNOP&#10000;", 1},
      {"ABCDEFGHIJKLMNOP&#1000000;", "ABCDEFGHIJKLMNOP&#100000;", 1},
      {"ABCDEFGHIJKLMNOP&#321;ABCDEFGHIJ1", "ABCDEFGHIJKLMNOP&#321;ABCDEFGHIJ2", -1},
      {"&#1000000;", "&#100000;", 1},
      {"ABCDEFGHIJKLMNO\xFF", "ABCDEFGHIJKLMNO\xFE", 1},
      {"ABCDEFGHIJKLMNO\xFF&#256;", "ABCDEFGHIJKLMNO\xFF\xFF", 1},
      {"ABCDEFGHIJKLMNOPQRS&amp;", "ABCDEFGHIJKLMNOPQRS&#38;", 1},
  };
  people p;
  for (const surname_pair& c : cases) {
    const std::string full_a = std::string("X  ") + c.a + " ";
    const std::string full_b = std::string("X  ") + c.b + " ";
    individual_record* a = p.add("I1", full_a.c_str(), c.a);
    individual_record* b = p.add("I1", full_b.c_str(), c.b);
    const int result = compare_for_index(*a, *b);
    const int reverse = compare_for_index(*b, *a);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.a << " / " << c.b;
  }
}

// The order read off the characters one by one, against the sort keys
// with their inline heads, on texts made of pieces that meet at every
// offset around the head's sixteen bytes.
std::vector<std::uint32_t> ranks_of(std::string_view text) {
  std::vector<std::uint32_t> ranks;
  for (std::size_t at = 0; at < text.size();) {
    const text_character c = character_at(text.substr(at));
    ranks.push_back(c.is_reference() ? 0x100 + c.code_point : c.code_point);
    at += c.length;
  }
  return ranks;
}

int sign_of(int n) { return (n > 0) - (n < 0); }

TEST(ReferenceOrder, AgreesWithTheOrderOfCharactersOnManyTexts) {
  const char* const pieces[] = {"A",       "z",       "\xE9",        "\xFF",      "&",
                                "#",       ";",       "1",           "&#",        "&#256;",
                                "&#321;",  "&#1000;", "&#999;",      "&#100000;", "&#1114111;",
                                "&#0321;", "&#x141;", "&#99999999;", "&amp;",     "ABCDEFGHIJKLMNO"};
  std::mt19937 random(18);
  auto text = [&] {
    std::string t;
    for (std::uint32_t n = random() % 8; n > 0; --n) t += pieces[random() % std::size(pieces)];
    return t;
  };
  people p;
  for (int round = 0; round < 20000; ++round) {
    const std::string a = text();
    // Often the same text but for its end, so that long prefixes are shared.
    const std::string b = random() % 2 == 0 ? text() : a.substr(0, random() % (a.size() + 1)) + text();
    const std::string full_a = "X  " + a + " ";
    const std::string full_b = "X  " + b + " ";
    const std::vector<std::uint32_t> ra = ranks_of(a);
    const std::vector<std::uint32_t> rb = ranks_of(b);
    const int expected = ra < rb ? -1 : (rb < ra ? 1 : 0);
    const int result =
        compare_for_index(*p.add("I1", full_a.c_str(), a.c_str()), *p.add("I1", full_b.c_str(), b.c_str()));
    ASSERT_EQ(sign_of(result), expected) << a << " / " << b;
    // Equal characters are equal bytes.
    ASSERT_EQ(expected == 0, a == b) << a << " / " << b;
  }
}

TEST(ReferenceOrder, FullNamesOfOneSurnameFollowTheSameRule) {
  people p;
  individual_record* cyrillic = p.add("I1", "&#1040;  &#321; ", "&#321;");
  individual_record* latin = p.add("I2", "Anna  &#321; ", "&#321;");
  EXPECT_GT(compare_for_index(*cyrillic, *latin), 0);
  EXPECT_LT(compare_for_index(*latin, *cyrillic), 0);
}

TEST(ReferenceOrder, SortsScriptsAfterTheLatin1Letters) {
  people p;
  p.add("I1", "Jan  KOWALSKI ", "KOWALSKI");
  p.add("I2", "&#1048;&#1074;&#1072;&#1085;  &#1055;&#1045;&#1058;&#1056;&#1054;&#1042; ",
        "&#1055;&#1045;&#1058;&#1056;&#1054;&#1042;");
  p.add("I3", "&#1605;&#1581;&#1605;&#1583;  &#1581;&#1587;&#1606; ", "&#1581;&#1587;&#1606;");
  p.add("I4", " &#29579;  &#23567;&#26126;", "&#29579;");
  p.add("I5", "Ignacy  &#321;UKASIEWICZ ", "&#321;UKASIEWICZ");
  p.add("I6",
        "Eva  \xC5"
        "BERG ",
        "\xC5"
        "BERG");
  p.add("I7", "Anna  ZYCH ", "ZYCH");
  p.add("I8", "Ole  \xFFSTAD ", "\xFFSTAD");
  p.add("I9", "&#1040;  &#1040;&#1041; ", "&#1040;&#1041;");
  p.add("I10", "Mary Ann", "");
  sort_index_order(p.db);
  EXPECT_EQ(xrefs(p.db.individuals.first), "I10 I1 I7 I6 I8 I5 I9 I2 I3 I4");
}

// Two spellings of a surname are two surnames, each one run of persons,
// whatever their given names.
TEST(ReferenceOrder, OneSpellingOfASurnameStaysTogether) {
  people p;
  p.add("I1", "B  &#321;A ", "&#321;A");
  p.add("I2", "A  &#x141;A ", "&#x141;A");
  p.add("I3", "C  &#321;A ", "&#321;A");
  p.add("I4", "D  &#x141;A ", "&#x141;A");
  sort_index_order(p.db);
  EXPECT_EQ(xrefs(p.db.individuals.first), "I2 I4 I1 I3");
}

}  // namespace
}  // namespace kfo
