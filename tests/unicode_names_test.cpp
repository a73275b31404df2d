// Names beyond ISO 8859-1 in a UTF-8 file, through the whole run: the
// database keeps their characters as references, and the surnames'
// capitals, the index order and the pedigree chart read each reference as
// one character.
#include <gtest/gtest.h>

#include <string>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

// Jan Kowalski's parents are Piotr Wisniewski (s with acute) and Ivan
// Petrov (in Cyrillic); beside them Wang Xiaoming (in Chinese), Anna Zych
// and Eva Aberg (A with ring, an ISO 8859-1 letter). No CHAR line: the
// byte-order mark says UTF-8.
const std::string utf8_family =
    "\xEF\xBB\xBF"
    "0 HEAD\n"
    "0 @I1@ INDI\n1 NAME Jan /Kowalski/\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Piotr /Wi\xC5\x9Bniewski/\n"
    "0 @I3@ INDI\n1 NAME \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2/\n"
    "0 @I4@ INDI\n1 NAME /\xE7\x8E\x8B/ \xE5\xB0\x8F\xE6\x98\x8E\n"
    "0 @I5@ INDI\n1 NAME Anna /Zych/\n"
    "0 @I6@ INDI\n1 NAME Eva /\xC3\x85"
    "berg/\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n"
    "0 TRLR\n";

TEST(UnicodeNames, CapitalsIndexOrderAndPedigreeReadReferencesAsCharacters) {
  kfo_sandbox box;
  box.write("family.ged", utf8_family);
  run_result r =
      box.run({"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "-D", "PEDIGREE_DEPTH=1", "family.ged"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(box.read("html/persons.htm")
                .find("<P>\n"
                      "<A NAME=\"I1\"></A>\n<A HREF=\"I1.htm\">Jan  KOWALSKI </A> (____ - ____)<BR>\n"
                      "<A NAME=\"I2\"></A>\n<A HREF=\"I2.htm\">Piotr  WI&#346;NIEWSKI </A> (____ - ____)<BR>\n"
                      "<A NAME=\"I5\"></A>\n<A HREF=\"I5.htm\">Anna  ZYCH </A> (____ - ____)<BR>\n"
                      "<A NAME=\"I6\"></A>\n<A HREF=\"I6.htm\">Eva  \xC5"
                      "BERG </A> (____ - ____)<BR>\n"
                      "<A NAME=\"I3\"></A>\n<A HREF=\"I3.htm\">&#1048;&#1074;&#1072;&#1085;  "
                      "&#1055;&#1045;&#1058;&#1056;&#1054;&#1042; </A> (____ - ____)<BR>\n"
                      "<A NAME=\"I4\"></A>\n<A HREF=\"I4.htm\"> &#29579;  &#23567;&#26126;</A> (____ - ____)<BR>\n"
                      "</P>\n"),
            std::string::npos)
      << box.read("html/persons.htm");
  // Both parents' cells are 19 columns: "Piotr WI&#346;NIEWSKI " is 17
  // characters.
  EXPECT_NE(box.read("html/I1.htm")
                .find("<PRE>\n"
                      " <A HREF=\"I2.htm\">_Piotr WI&#346;NIEWSKI _</A>\n"
                      "|\n"
                      "|--<A HREF=\"I1.htm\">Jan KOWALSKI </A>\n"
                      "|\n"
                      "|<A HREF=\"I3.htm\">_&#1048;&#1074;&#1072;&#1085; &#1055;&#1045;&#1058;&#1056;&#1054;&#1042; "
                      "______</A>\n"
                      "</PRE>\n"),
            std::string::npos)
      << box.read("html/I1.htm");
}

}  // namespace
}  // namespace kfo_test
