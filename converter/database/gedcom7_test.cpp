// GEDCOM 7 files: what their header switches on for the rest of the file,
// shared notes, the null pointer, dates with calendars and phrases, and
// continuation lines under values (which every version may have, and
// which make a builder look at the line after a value early).
#include "database_fixture.h"

namespace kfo {
namespace {

// Surname ranges are byte offsets with the end left out: the surname starts at 11, and its six
// letters end at 17 when UTF-8 is decoded but at 18 when the two bytes of the accented letter stay
// apart. A letter outside the one-byte set becomes a reference such as &#321;. A null SOUR pointer
// still makes a citation, since PAGE needs a place, whereas null family, child and note pointers
// leave nothing. CONC joins directly and CONT with a blank, as in "England; page 4"; a CONC after
// another sub-line, as after FORM, is not joined.
const dump_case gedcom7_cases[] = {
    {"utf8_without_byte_order_mark_after_version_7",
     "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Charlotte /Bront\xC3\xAB/\n1 NAME \xC5\x81ukasz\n",
     "counts individuals=1 families=0 sources=0 notes=0 serial=0\n"
     "individual \"I1\"\n"
     "  names:\n"
     "    name \"Charlotte  BRONT\\xCB \" surname 11..17 \"BRONT\\xCB\" primary\n"
     "    name \"&#321;ukasz\" surname 0..0 \"\"\n"},
    {"a_5_5_1_file_keeps_the_plain_filter",
     "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 @I1@ INDI\n1 NAME Charlotte /Bront\xC3\xAB/\n",
     "counts individuals=1 families=0 sources=0 notes=0 serial=0\n"
     "individual \"I1\"\n"
     "  names:\n"
     "    name \"Charlotte  BRONT\\xC3\\xAB \" surname 11..18 \"BRONT\\xC3\\xAB\" primary\n"},
    {"double_at_is_an_escape_only_at_the_start_in_version_7",
     R"(0 HEAD
1 NOTE a@@b before the version
1 GEDC
2 VERS 7.0
1 NOTE a@@b after it
2 CONT @@me and @I
0 @N1@ SNOTE @@ one leading
)",
     R"(counts individuals=0 families=0 sources=0 notes=1 serial=0
header character_set=none
  NOTE:
    text NOTE "a@b before the version"
    text NOTE "a@@b after it"
      cont - "@me and @I"
note "N1" serial=1
  TEXT:
    text - "@ one leading"
)"},
    {"shared_notes_are_note_records_and_links",
     R"(0 HEAD
1 GEDC
2 VERS 7.0
1 SNOTE @N1@
0 @I1@ INDI
1 SNOTE @N1@
1 BIRT
2 SNOTE @N2@
0 @F1@ FAM
1 SNOTE @N2@
0 @N1@ SNOTE First
1 CONT second line
0 @N2@ SNOTE Second
)",
     R"(counts individuals=1 families=1 sources=0 notes=2 serial=0
individual "I1"
  NOTE:
    item: link note "N1" line 6 -> note "N1"
  events:
    event BIRT ""
      NOTE:
        item: link note "N2" line 8 -> note "N2"
family "F1"
  NOTE:
    item: link note "N2" line 10 -> note "N2"
note "N1" serial=1
  TEXT:
    text - "First"
      cont - "second line"
note "N2" serial=2
  TEXT:
    text - "Second"
)"},
    {"void_is_a_null_pointer",
     R"(0 HEAD
1 SUBM @VOID@
1 GEDC
2 VERS 7.0
0 @I1@ INDI
1 FAMC @VOID@
2 PEDI ADOPTED
1 FAMC @F1@
1 FAMS @VOID@
1 NOTE @VOID@
1 SOUR @VOID@
2 PAGE 4
0 @F1@ FAM
1 HUSB @VOID@
1 WIFE @I2@
1 CHIL @VOID@
1 CHIL @I1@
0 @I2@ INDI
1 SEX X
)",
     R"(counts individuals=2 families=1 sources=0 notes=0 serial=1
individual "I1"
  famc: link family "F1" line 8 -> family "F1"
  SOUR:
    citation 1
      source: link source -> empty
      PAGE:
        value PAGE "4"
individual "I2" sex=X
family "F1"
  wife: link individual "I2" line 15 -> individual "I2"
  CHIL:
    item: link individual "I1" line 17 -> individual "I1"
)"},
    {"dates_with_calendars_phrases_and_dual_years",
     R"(0 HEAD
1 GEDC
2 VERS 7.0
0 @I1@ INDI
1 BIRT
2 DATE JULIAN 8 MAR 1401 BCE
3 PHRASE 8 MAR 1401/8 B.C.
1 CHR
2 DATE _ROMAN 24 _MONTH 15
1 DEAT
2 DATE 12 FEB 1740/41
1 BURI
2 DATE
3 PHRASE Spring of the fl
4 CONC ood
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  events:
    event BIRT ""
      date "JULIAN 8 MAR 1401 BCE" = exact 1401.3.8:julian:bce 1401.3.8:julian:bce phrase "8 MAR 1401/8 B.C."
    event CHR ""
      date "_ROMAN 24 _MONTH 15" = exact 15.0.24:extension 15.0.24:extension
    event DEAT ""
      date "12 FEB 1740/41" = exact 1740.2.12/41 1740.2.12/41
    event BURI ""
      date "" = exact 0.0.0 0.0.0 phrase "Spring of the flood"
)"},
    {"continuations_under_values_join_into_one_line",
     R"(0 @I1@ INDI
1 OCCU Weaver an
2 CONC d dyer
2 DATE 1900
1 BIRT Born at
2 CONT home
2 PLAC Little
3 CONC ton
3 FORM town
3 CONC never joined
1 SOUR @S1@
2 PAGE Collections from: United Kin
3 CONC gdom, England;
4 _X child of the continuation
3 CONT page 4
2 QUAY 3
0 @S1@ SOUR
)",
     R"(counts individuals=1 families=0 sources=1 notes=0 serial=1
individual "I1"
  attributes:
    attribute OCCU "Weaver and dyer"
      detail
        date "1900" = exact 1900.0.0 1900.0.0
  events:
    event BIRT "Born at home"
      place "Littleton"
  SOUR:
    citation 1
      source: link source "S1" line 11 -> source "S1"
      PAGE:
        value PAGE "Collections from: United Kingdom, England; page 4"
      QUAY:
        value QUAY "3"
source "S1" serial=1
)"},
};

// Fixture for the tests that look at the header's effect step by step and so take no table entry
// as a parameter.
class GedcomSevenHeader : public DatabaseTest {};

// Looking for continuations reads the line after a value early; the line
// after CHAR must still come through the filter that CHAR chooses.
TEST_F(GedcomSevenHeader, TheLineAfterCharGoesThroughTheChosenFilter) {
  // In ANSEL the accent comes before its letter, so the bytes E2 and "e" become the single byte
  // E9. That result proves the COPR line was read after the filter changed. The literal is split
  // after \xE2 because a hex escape takes in every hex digit that follows, and "e" is one.
  EXPECT_EQ(build("0 HEAD\n1 CHAR ANSEL\n1 COPR \xE2"
                  "e\n"),
            "counts individuals=0 families=0 sources=0 notes=0 serial=0\n"
            "header character_set=\"ANSEL\"\n"
            "  CHAR:\n"
            "    value CHAR \"ANSEL\"\n"
            "  COPR:\n"
            "    value COPR \"\\xE9\"\n");
}

// Kept apart from GedcomSevenHeader because dump_test takes its case as a parameter, which plain
// TEST_F tests do not have.
class GedcomSevenDump : public dump_test {};

// Each entry brings its own header, so the version rules switched on by one case must not be
// relied on in another.
TEST_P(GedcomSevenDump, Builds) { check(); }

// The prefix Files tells these whole-file cases from the Cases of the other builder suites in the
// test output.
INSTANTIATE_TEST_SUITE_P(Files, GedcomSevenDump, ::testing::ValuesIn(gedcom7_cases), dump_case_name);

// A GEDCOM 7 header offers UTF-8 to CHARACTER_SET while nothing has chosen,
// and the file is read as UTF-8 even when something has.
TEST_F(GedcomSevenHeader, OffersUtf8AndReadsTheFileAsUtf8) {
  // Collects every value offered to CHARACTER_SET, over both reads, and is not cleared between
  // them.
  std::vector<std::string> offered;
  // Version 7.1 shows that any value starting with "7." switches the rules on, not just 7.0. The
  // callback only records the offer and chooses nothing.
  read("0 HEAD\n1 GEDC\n2 VERS 7.1\n0 @I1@ INDI\n1 NAME \xC3\xA9mile\n", "a.ged",
       [&](std::string_view value) { offered.emplace_back(value); });
  EXPECT_EQ(offered, std::vector<std::string>{"UTF-8"});
  // From here on a choice stands, so the version line of the second file must not offer UTF-8
  // again.
  choose_character_set("ANSEL");
  // CHAR comes before GEDC here, so the file first gets the ANSEL filter and must then be moved to
  // UTF-8 by the version line before the NAME is read.
  read("0 HEAD\n1 CHAR ANSEL\n1 GEDC\n2 VERS 7.0\n0 @I2@ INDI\n1 NAME \xC3\xA9mile\n", "b.ged",
       [&](std::string_view value) { offered.emplace_back(value); });
  // The one new entry comes from the CHAR line, which is offered even when a choice stands. A
  // third entry, "UTF-8", would mean that the version line had ignored the choice.
  EXPECT_EQ(offered, (std::vector<std::string>{"UTF-8", "ANSEL"}));
  // Both files go into the same database, so links are resolved once, after the last read, and a
  // single dump holds I1 and I2.
  resolve_links(db);
  const std::string dump = dump_database(db);
  // The bytes C3 A9 must have become the one byte E9. Only this part of the dump is searched for,
  // because the header and counts do not matter here; the dump is printed on failure.
  EXPECT_NE(dump.find("individual \"I1\"\n  names:\n    name \"\\xE9mile\""), std::string::npos) << dump;
  // The same result for the second file shows that its ANSEL header did not decide how the name
  // was decoded.
  EXPECT_NE(dump.find("individual \"I2\"\n  names:\n    name \"\\xE9mile\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace kfo
