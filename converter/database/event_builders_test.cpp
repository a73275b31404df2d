// Events, attributes and their details.
#include "database_fixture.h"

namespace kfo {
namespace {

const dump_case event_cases[] = {
    {"attribute_detail_exists_only_with_a_known_sub_line_tag",
     R"(0 @I1@ INDI
1 OCCU Farmer
1 OCCU Smith
2 DATE 1900
1 OCCU Weaver
2 _UID 12
1 OCCU Miller
2 SEX M
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  attributes:
    attribute OCCU "Farmer"
    attribute OCCU "Smith"
      detail
        date "1900" = exact 1900.0.0 1900.0.0
    attribute OCCU "Weaver"
    attribute OCCU "Miller"
      detail
)"},

    {"a_later_date_or_place_replaces_the_earlier",
     R"(0 @I1@ INDI
1 BIRT
2 DATE 1 JAN 1900
2 PLAC Here
3 FORM City
2 DATE 2 JAN 1900
2 PLAC There
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  events:
    event BIRT ""
      date "2 JAN 1900" = exact 1900.1.2 1900.1.2
      place "There"
)"},

    {"event_detail_lines",
     R"(0 @I1@ INDI
1 DEAT Y
2 AGE 80
2 AGNC Office
2 CAUS Fever
2 TYPE Sudden
2 ADDR Ward 3
3 CONC b
3 CITY Town
2 NOTE @N1@
2 SOUR @S1@
2 SEX dropped
2 _X dropped
0 @N1@ NOTE
0 @S1@ SOUR
)",
     R"(counts individuals=1 families=0 sources=1 notes=1 serial=1
individual "I1"
  events:
    event DEAT "Y"
      AGE:
        value AGE "80"
      AGNC:
        value AGNC "Office"
      CAUS:
        value CAUS "Fever"
      TYPE:
        value TYPE "Sudden"
      ADDR:
        address
          TEXT:
            text ADDR "Ward 3b"
          CITY:
            value CITY "Town"
      NOTE:
        item: link note "N1" line 10 -> note "N1"
      SOUR:
        citation 1
          source: link source "S1" line 11 -> source "S1"
source "S1" serial=1
note "N1" serial=1
  TEXT:
    text - ""
)"},

    {"adoption_under_famc_belongs_to_the_event",
     R"(0 @I1@ INDI
1 ADOP
2 FAMC @F1@
3 ADOP BOTH
3 PEDI adopted
0 @F1@ FAM
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "I1"
  events:
    event ADOP ""
      FAMC:
        item: link family "F1" line 3 -> family "F1"
      ADOP:
        value ADOP "BOTH"
family "F1"
)"},

    {"attribute_detail_holds_the_same_lines_as_an_event",
     R"(0 @I1@ INDI
1 RESI
2 PLAC Town
2 ADDR 1 Road
2 NOTE lived there
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=1
individual "I1"
  attributes:
    attribute RESI ""
      detail
        place "Town"
        ADDR:
          address
            TEXT:
              text ADDR "1 Road"
        NOTE:
          item: link note -> inline note 1
            TEXT:
              text - "lived there"
)"},

    {"rejected_dates_are_kept_as_written",
     R"(0 @I1@ INDI
1 BIRT
2 DATE INT 1900 guess
1 DEAT
2 DATE BEF 3 MAR 1950
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  events:
    event BIRT ""
      date "INT 1900 guess" rejected
    event DEAT ""
      date "BEF 3 MAR 1950" = before 0.0.0 1950.3.3
)",
     "Date missing or uninterpretable ('INT 1900 guess') at GEDCOM line 3\n"},
};

// Adds nothing to dump_test; a class of its own gives these cases their own suite, apart from the
// other builder tests.
class EventBuilders : public dump_test {};

// Runs once for each entry of event_cases, so a failure in one case does not keep the others from
// running.
TEST_P(EventBuilders, BuildsTheStructures) { check(); }

// GoogleTest needs the names made by dump_case_name to be unique within the suite, so a new case
// must not reuse a name from the table.
INSTANTIATE_TEST_SUITE_P(Cases, EventBuilders, ::testing::ValuesIn(event_cases), dump_case_name);

// Uses three different bad values, so that none of the reports can be explained by a repeated
// value.
TEST_F(DatabaseTest, EveryRejectedDateGoesToTheErrorFile) {
  build("0 @I1@ INDI\n1 BIRT\n2 DATE x\n1 DEAT\n2 DATE y\n1 BURI\n2 DATE z\n");
  // The console names only the first bad date. The second and third share one closing line that
  // points to the error file, so its length does not grow with the number of bad dates.
  EXPECT_EQ(console,
            "Date missing or uninterpretable ('x') at GEDCOM line 3\n"
            "Additional missing or uninterpretable dates (see error file)\n");
  EXPECT_EQ(error_file,
            "Date missing or uninterpretable ('x') at GEDCOM line 3\n"
            "Date missing or uninterpretable ('y') at GEDCOM line 5\n"
            "Date missing or uninterpretable ('z') at GEDCOM line 7\n");
}

// Equal date values are parsed once, but every line is its own report.
TEST_F(DatabaseTest, ARepeatedRejectedDateIsReportedForEveryLine) {
  // The third bad date sits under CHAN, which keeps its dates in a DATE cell and not in a date
  // field as events do. The same report is therefore checked on both paths, and the dump shows the
  // text "x" kept in all three places.
  EXPECT_EQ(build("0 @I1@ INDI\n1 BIRT\n2 DATE x\n1 DEAT\n2 DATE x\n1 CHAN\n2 DATE x\n"),
            R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  events:
    event BIRT ""
      date "x" rejected
    event DEAT ""
      date "x" rejected
  CHAN:
    change
      DATE:
        date "x" rejected
)");
  EXPECT_EQ(error_file,
            "Date missing or uninterpretable ('x') at GEDCOM line 3\n"
            "Date missing or uninterpretable ('x') at GEDCOM line 5\n"
            "Date missing or uninterpretable ('x') at GEDCOM line 7\n");
}

}  // namespace
}  // namespace kfo
