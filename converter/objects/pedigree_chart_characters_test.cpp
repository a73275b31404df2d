// Column widths of the pedigree chart for names that hold character
// references: each reference is one column, as a browser shows it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;

// Ewa Wisniewska (s with acute) has the parents Piotr Wisniewski and Olga
// Ivanova (in Cyrillic); Piotr's parents are Wang Xiaoming (in Chinese) and
// Zoe Luk (e with diaeresis a Latin-1 byte, L with stroke a reference);
// Olga's father's name holds what is no reference, byte by byte.
constexpr const char* ancestors_gedcom =
    "0 @I1@ INDI\n1 NAME Ewa /Wi&#347;niewska/\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Piotr /Wi&#347;niewski/\n1 FAMC @F2@\n"
    "0 @I3@ INDI\n1 NAME &#1054;&#1083;&#1100;&#1075;&#1072; /&#1048;&#1074;&#1072;&#1085;&#1086;&#1074;&#1072;/\n"
    "1 FAMC @F3@\n"
    "0 @I4@ INDI\n1 NAME /&#29579;/ &#23567;&#26126;\n"
    "0 @I5@ INDI\n1 NAME Zo\xEB /&#321;uk/\n"
    "0 @I6@ INDI\n1 NAME A&#; &#99999999; &#x141;\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n"
    "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n"
    "0 @F3@ FAM\n1 HUSB @I6@\n";

class PedigreeChartCharacters : public object_model_test {
 protected:
  void SetUp() override {
    object_model_test::SetUp();
    options().upper_case_surnames = 0;
    load(ancestors_gedcom);
  }

  std::string bare_chart(const template_value& person, std::int16_t depth) {
    options().pedigree_depth = depth;
    testing_support::run_result result = run_with(person, "pedigree x ;");
    EXPECT_EQ(result.console, "");
    static const std::regex markup(R"(<A HREF="[^"]*">|</A>)");
    return std::regex_replace(result.output, markup, "");
  }
};

// Level 1: "Piotr Wi&#347;niewski ", seventeen characters, is the longest:
// width 19. Level 2: "A&#; &#99999999; &#x141;", 24 bytes, gives width
// 26 over "Zo\xEB &#321;uk " (eight characters) and the five of the Chinese
// name. "&#;" is no reference: its "&" is written as text.
TEST_F(PedigreeChartCharacters, AReferenceIsOneColumn) {
  EXPECT_EQ(bare_chart(record("I1"), 2),
            "<PRE>\n"
            "                     _ &#29579; &#23567;&#26126;____________________\n"
            " _Piotr Wi&#347;niewski _|\n"
            "|                   |_Zo\xEB &#321;uk _________________\n"
            "|\n"
            "|--Ewa Wi&#347;niewska \n"
            "|\n"
            "|                    _A&amp;#; &#99999999; &#x141;_\n"
            "|_&#1054;&#1083;&#1100;&#1075;&#1072; &#1048;&#1074;&#1072;&#1085;&#1086;&#1074;&#1072; ____|\n"
            "                    |__________________________\n"
            "</PRE>\n");
}

}  // namespace
}  // namespace kfo
