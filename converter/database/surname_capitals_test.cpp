// Surnames in capitals when they hold characters beyond ISO 8859-1, kept as
// character references: each reference becomes its capital's reference.
#include <string>

#include "database_fixture.h"
#include "surname_capitals.h"

namespace kfo {
namespace {

struct capitals_case {
  const char* test_name;
  std::string value;
  std::string full_name;
  int surname_start;
  int surname_end;
  std::string surname;
};

const capitals_case capitals_cases[] = {
    {"polish_s_acute", "Jan /Wi&#347;niewski/", "Jan  WI&#346;NIEWSKI ", 5, 20, "WI&#346;NIEWSKI"},
    {"polish_n_acute", "Anna /Zieli&#324;ska/", "Anna  ZIELI&#323;SKA ", 6, 20, "ZIELI&#323;SKA"},
    {"polish_l_stroke", "Piotr /Koz&#322;owski/", "Piotr  KOZ&#321;OWSKI ", 7, 21, "KOZ&#321;OWSKI"},
    // The given names stay as written.
    {"cyrillic", "&#1048;&#1074;&#1072;&#1085; /&#1055;&#1077;&#1090;&#1088;&#1086;&#1074;/",
     "&#1048;&#1074;&#1072;&#1085;  &#1055;&#1045;&#1058;&#1056;&#1054;&#1042; ", 30, 72,
     "&#1055;&#1045;&#1058;&#1056;&#1054;&#1042;"},
    // Final sigma has the capital sigma too.
    {"greek", "/&#964;&#963;&#953;&#960;&#961;&#945;&#962;/", " &#932;&#931;&#921;&#928;&#929;&#913;&#931; ", 1, 43,
     "&#932;&#931;&#921;&#928;&#929;&#913;&#931;"},
    {"cjk_has_no_capitals", "/&#29579;/ &#23567;&#26126;", " &#29579;  &#23567;&#26126;", 1, 9, "&#29579;"},
    {"reference_only_in_the_given_name", "&#321;ukasz /Nowak/", "&#321;ukasz  NOWAK ", 13, 18, "NOWAK"},
    {"mixed_with_latin1", "Jos\xE9 /M\xFC&#322;ler-d\xE9/", "Jos\xE9  M\xDC&#321;LER-D\xC9 ", 6, 20,
     "M\xDC&#321;LER-D\xC9"},
    // Other spellings are plain bytes, the letters among them capitals.
    {"other_spellings_are_plain_bytes", "/&#x15b;a&#0347;&#233;/", " &#X15B;A&#0347;&#233; ", 1, 22,
     "&#X15B;A&#0347;&#233;"},
    // The surname shrinks (long s is S, a capital in ISO 8859-1 is written as
    // its byte) or grows (turned a has a capital of five digits), and the
    // surname's end moves with it.
    {"capital_shorter", "/&#383;mith/ Jr", " SMITH  Jr", 1, 6, "SMITH"},
    {"capital_longer", "/&#592;bc/ d", " &#11375;BC  d", 1, 11, "&#11375;BC"},
    {"dotless_i_in_every_locale", "/Y&#305;lmaz/", " YILMAZ ", 1, 7, "YILMAZ"},
    // The micro sign and y with diaeresis have capitals only beyond ISO
    // 8859-1; as bytes they keep the byte rule beside a reference.
    {"bytes_keep_the_byte_rule", "/\xB5\xFF&#347;/", " \xB5\xFF&#346; ", 1, 9, "\xB5\xFF&#346;"},
    // n preceded by apostrophe has a capital of two characters only.
    {"no_simple_capital", "/&#329;a/", " &#329;A ", 1, 8, "&#329;A"},
    // Malformed references are plain bytes, their letters capitals.
    {"malformed_references", "/a&#;b &#99999999;c &#65e &#x;f/", " A&#;B &#99999999;C &#65E &#X;F ", 1, 31,
     "A&#;B &#99999999;C &#65E &#X;F"},
    {"malformed_and_valid", "/&#;a&#347;b/", " &#;A&#346;B ", 1, 12, "&#;A&#346;B"},
};

void PrintTo(const capitals_case& c, std::ostream* out) { *out << c.test_name; }

class SurnameCapitals : public DatabaseTest, public ::testing::WithParamInterface<capitals_case> {};

TEST_P(SurnameCapitals, CapitaliseReferencesByTheirCharacters) {
  const capitals_case& c = GetParam();
  read("0 @I1@ INDI\n1 NAME " + c.value + "\n");
  const name_structure* name = db.individuals.first->primary_name;
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::string(name->full_name), c.full_name);
  EXPECT_EQ(name->surname_start, c.surname_start);
  EXPECT_EQ(name->surname_end, c.surname_end);
  EXPECT_EQ(std::string(name->surname), c.surname);
  EXPECT_EQ(
      std::string(name->full_name)
          .substr(static_cast<std::size_t>(c.surname_start), static_cast<std::size_t>(c.surname_end - c.surname_start)),
      c.surname);
}

INSTANTIATE_TEST_SUITE_P(Cases, SurnameCapitals, ::testing::ValuesIn(capitals_cases),
                         [](const auto& test_case) { return std::string(test_case.param.test_name); });

class SurnameCapitalsRead : public DatabaseTest {};

TEST_F(SurnameCapitalsRead, FromAUtf8File) {
  // s with acute is C5 9B in UTF-8; the filter keeps it as "&#347;".
  read(
      "\xEF\xBB\xBF"
      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Wi\xC5\x9Bniewski/\n");
  EXPECT_EQ(std::string(db.individuals.first->primary_name->full_name), "Jan  WI&#346;NIEWSKI ");
}

TEST_F(SurnameCapitalsRead, OffKeepsReferencesAsWritten) {
  options().upper_case_surnames = 0;
  read("0 @I1@ INDI\n1 NAME Jan /Wi&#347;niewski/\n");
  EXPECT_EQ(std::string(db.individuals.first->primary_name->full_name), "Jan  Wi&#347;niewski ");
  EXPECT_EQ(db.individuals.first->primary_name->surname_end, 20);
}

// A surname whose capitals would end past the 16-bit positions is left as
// it was written, rather than given a wrapped end.
TEST_F(SurnameCapitalsRead, ThatWouldPassTheLastPositionStayAsWritten) {
  std::string surname;
  for (int i = 0; i < 5000; ++i) surname += "&#592;";  // each capital two bytes longer
  read("0 @I1@ INDI\n1 NAME A /" + surname + "/\n");
  const name_structure* name = db.individuals.first->primary_name;
  EXPECT_EQ(std::string(name->surname), surname);
  EXPECT_EQ(name->surname_end, 3 + 30000);
}

TEST(SurnameCapitalsInPlace, OnlyTextsWithoutReferences) {
  std::string plain = "m\xFC&amp;ller &#;";
  EXPECT_TRUE(capitalise_latin1_in_place(plain.data(), plain.size()));
  EXPECT_EQ(plain, "M\xDC&AMP;LLER &#;");
  std::string with_reference = "wi&#347;";
  EXPECT_FALSE(capitalise_latin1_in_place(with_reference.data(), with_reference.size()));
  EXPECT_EQ(with_reference, "wi&#347;");
}

}  // namespace
}  // namespace kfo
