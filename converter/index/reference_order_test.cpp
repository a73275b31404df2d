// The index order of names that hold characters beyond ISO 8859-1, kept as
// character references: after every ISO 8859-1 byte, by code point.
#include <gtest/gtest.h>

#include <string>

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
      {"&#x41;", "B", 1},           // a reference to an ISO 8859-1 letter is a reference
      {"&#321;", "&#321;", 0},
      {"&#321;A", "&#321;B", -1},
      {"&#321;", "&#321;A", -1},
      // The same character written twice over: the bytes decide, so only
      // equal bytes are equal.
      {"&#321;", "&#x141;", -1},
      {"&#x141;", "&#0321;", 1},
      // Malformed references are plain bytes; "&" comes before the letters.
      {"&#;", "&", 1},
      {"&#99999999;", "&#1;", -1},
      {"&#65", "A", -1},
      {"&amp;", "A", -1},
      {"&#55296;", "&#256;", -1},  // a surrogate half is no reference
      // Around the sixteen bytes a sort key carries inline.
      {"ABCDEFGHIJKLMNO&#321;", "ABCDEFGHIJKLMNOZ", 1},
      {"ABCDEFGHIJKLMNOP&#321;", "ABCDEFGHIJKLMNOPZ", 1},
      {"ABCDEFGHIJKLMNOPQ&#321;", "ABCDEFGHIJKLMNOPQ&#322;", -1},
      {"ABCDEFGHIJKLMN&#1000;", "ABCDEFGHIJKLMN&#999;", 1},
      {"ABCDEFGHIJKLM&#321;X", "ABCDEFGHIJKLM&#321;Y", -1},
      {"ABCDEFGHIJKLM&#321;", "ABCDEFGHIJKLM&#x141;", -1},
      {"ABCDEFGHIJKLM&#321;", "ABCDEFGHIJKLM&#321;", 0},
      {"&#321;&#321;&#321;&#321;A", "&#321;&#321;&#321;&#321;B", -1},
      {"&#321;&#321;&#321;&#321;", "&#321;&#321;&#321;&#321;", 0},
      {"ABCDEFGHIJKLMNOP&#321;Z", "ABCDEFGHIJKLMNOP&#321;Z", 0},
      {"ABCDEFGHIJKLMNO\xFF", "ABCDEFGHIJKLMNO\xFE", 1},
      {"ABCDEFGHIJKLMNO\xFF&#256;", "ABCDEFGHIJKLMNO\xFF\xFF", 1},
      {"ABCDEFGHIJKLMNOPQRS&amp;", "ABCDEFGHIJKLMNOPQRS&#38;", -1},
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

// One surname written in two ways is two surnames, each one run of
// persons, whatever their given names.
TEST(ReferenceOrder, OneSpellingOfASurnameStaysTogether) {
  people p;
  p.add("I1", "B  &#321;A ", "&#321;A");
  p.add("I2", "A  &#x141;A ", "&#x141;A");
  p.add("I3", "C  &#321;A ", "&#321;A");
  p.add("I4", "D  &#x141;A ", "&#x141;A");
  sort_index_order(p.db);
  EXPECT_EQ(xrefs(p.db.individuals.first), "I1 I3 I2 I4");
}

}  // namespace
}  // namespace kfo
