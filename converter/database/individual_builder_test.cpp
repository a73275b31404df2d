/*
 * Checks how INDI records are built, from names and events to ordinances and family links, by
 * comparing a dump of the database with the expected text. Each table entry holds a small complete
 * input, including any records its pointers need, so the cases do not depend on each other. The
 * dump groups a person's structures by kind, not by line: alternating SOUR and NOTE lines end up
 * in one SOUR group and one NOTE group, each in file order. Because the living rule runs at the
 * end of each person, a case with a restriction also shows the note that the rule adds.
 */
#include "database_fixture.h"

namespace kfo {
namespace {

// In "John  SMITH " both slashes have become blanks, so the surname runs from byte 6 up to, but
// not including, 11. Where lines repeat, the rule depends on the kind: the last SEX, the last TYPE
// under REFN and the last DATE and PLAC of an ordinance win, while RIN values and the dates under
// CHAN are all kept. Structure serials are shared by inline notes, citations and living notes: the
// note under CHAN takes 1, so the citation under ASSO is 2. Source and note records count
// separately. RESN locked brings in the living note without any birth date.
const dump_case individual_cases[] = {
    {"two_names_first_is_primary",
     R"(0 @I1@ INDI
1 NAME John /Smith/
1 NAME Johnny /Smith/
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  names:
    name "John  SMITH " surname 6..11 "SMITH" primary
    name "Johnny  SMITH " surname 8..13 "SMITH"
)"},

    {"events_and_attributes_in_their_own_categories",
     R"(0 @I1@ INDI
1 BIRT
2 DATE 12 JAN 1901
2 PLAC Boston
1 OCCU Farmer
1 DEAT Y
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  events:
    event BIRT ""
      date "12 JAN 1901" = exact 1901.1.12 1901.1.12
      place "Boston"
    event DEAT "Y"
  attributes:
    attribute OCCU "Farmer"
)"},

    {"sex_is_the_first_byte_of_the_last_sex_line",
     R"(0 @I1@ INDI
1 SEX F
0 @I2@ INDI
1 SEX M
1 SEX female
0 @I3@ INDI
1 SEX
)",
     R"(counts individuals=3 families=0 sources=0 notes=0 serial=0
individual "I1" sex=F
individual "I2" sex=f
individual "I3"
)"},

    {"famc_and_fams_links_in_their_chains",
     R"(0 @I1@ INDI
1 FAMC @F1@
2 PEDI birth
1 FAMS @F2@
1 FAMS @F3@
0 @F1@ FAM
0 @F2@ FAM
0 @F3@ FAM
)",
     R"(counts individuals=1 families=3 sources=0 notes=0 serial=0
individual "I1"
  famc: link family "F1" line 2 -> family "F1"
  fams: link family "F2" line 4 -> family "F2"
  fams: link family "F3" line 5 -> family "F3"
family "F1"
family "F2"
family "F3"
)"},

    {"alternating_sour_and_note_share_their_cells",
     R"(0 @I1@ INDI
1 SOUR @S1@
1 NOTE @N1@
1 SOUR @S1@
2 PAGE 12
0 @S1@ SOUR
0 @N1@ NOTE
)",
     R"(counts individuals=1 families=0 sources=1 notes=1 serial=2
individual "I1"
  SOUR:
    citation 1
      source: link source "S1" line 2 -> source "S1"
    citation 2
      source: link source "S1" line 4 -> source "S1"
      PAGE:
        value PAGE "12"
  NOTE:
    item: link note "N1" line 3 -> note "N1"
source "S1" serial=1
note "N1" serial=1
  TEXT:
    text - ""
)"},

    {"records_without_identifier_or_sub_lines",
     R"(0 INDI
0 @I2@ INDI
)",
     R"(counts individuals=2 families=0 sources=0 notes=0 serial=0
individual -
individual "I2"
)"},

    {"lines_not_taken_are_dropped_with_their_sub_lines",
     R"(0 @I1@ INDI
1 _UID 123
2 NAME Hidden /X/
1 CONC stray
1 CONT stray
1 TEXT stray
1 NAME A /B/
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  names:
    name "A  B " surname 3..4 "B" primary
)"},

    {"multimedia_and_restriction",
     R"(0 @I1@ INDI
1 OBJE
2 FILE x.jpg
3 FORM jpg
2 TITL Portrait
1 OBJE @O1@
2 TITL not kept
1 RESN locked
0 @O1@ OBJE
1 FILE y.png
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=1
individual "I1"
  living: note 1
    TEXT:
      text - "This person is presumed living."
  OBJE:
    item: link object -> inline object
      FILE:
        file "x.jpg" form="jpg" title="Portrait"
      TITL:
        value TITL "Portrait"
    item: link object "O1" line 6 -> object "O1"
  RESN:
    value RESN "locked"
object "O1"
  FILE:
    file "y.png" form=none title=none
)"},

    {"links_values_and_references",
     R"(0 @I1@ INDI
1 ALIA @I2@
1 ANCI @U1@
1 DESI @U1@
1 SUBM @U1@
1 AFN 12
1 RFN 34
1 RIN 56
1 RIN 78
1 REFN 99
2 TYPE user
2 TYPE other
0 @I2@ INDI
0 @U1@ SUBM
)",
     R"(counts individuals=2 families=0 sources=0 notes=0 serial=0
individual "I1"
  ALIA:
    item: link individual "I2" line 2 -> individual "I2"
  ANCI:
    item: link submitter "U1" line 3 -> submitter "U1"
  DESI:
    item: link submitter "U1" line 4 -> submitter "U1"
  SUBM:
    item: link submitter "U1" line 5 -> submitter "U1"
  AFN:
    value AFN "12"
  RFN:
    value RFN "34"
  RIN:
    value RIN "56"
    value RIN "78"
  REFN:
    reference "99" type="other"
individual "I2"
submitter "U1"
)"},

    {"change_and_association",
     R"(0 @I1@ INDI
1 CHAN
2 DATE 1 JAN 2000
3 TIME 12:00
2 DATE 2 JAN 2000
2 NOTE changed
2 TYPE dropped
1 ASSO @I1@
2 TYPE INDI
2 RELA godfather
2 SOUR inline
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=2
individual "I1"
  CHAN:
    change
      DATE:
        date "1 JAN 2000" = exact 2000.1.1 2000.1.1
        date "2 JAN 2000" = exact 2000.1.2 2000.1.2
      NOTE:
        item: link note -> inline note 1
          TEXT:
            text - "changed"
  ASSO:
    association
      individual: link individual "I1" line 8 -> individual "I1"
      TYPE:
        value TYPE "INDI"
      SOUR:
        citation 2
          description - "inline"
)"},

    {"ordinances_keep_the_last_date_and_place",
     R"(0 @I1@ INDI
1 BAPL
2 DATE 1 JAN 1900
2 DATE 2 JAN 1900
2 PLAC First
2 PLAC Second
2 TEMP SLAKE
2 STAT COMPLETED
2 FAMC @F1@
3 PEDI x
2 NOTE @N1@
2 SOUR @S1@
2 NAME ignored
1 SLGC ignored value
0 @F1@ FAM
0 @N1@ NOTE
0 @S1@ SOUR
)",
     R"(counts individuals=1 families=1 sources=1 notes=1 serial=1
individual "I1"
  ordinances:
    ordinance BAPL
      date "2 JAN 1900" = exact 1900.1.2 1900.1.2
      place "Second"
      TEMP:
        value TEMP "SLAKE"
      STAT:
        value STAT "COMPLETED"
      FAMC:
        item: link family "F1" line 9 -> family "F1"
      NOTE:
        item: link note "N1" line 11 -> note "N1"
      SOUR:
        citation 1
          source: link source "S1" line 12 -> source "S1"
    ordinance SLGC
family "F1"
source "S1" serial=1
note "N1" serial=1
  TEXT:
    text - ""
)"},

    {"famc_without_identifier_leads_nowhere",
     R"(0 @I1@ INDI
1 FAMC F12
1 FAMS
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  famc: link family line 2 -> empty
  fams: link family line 3 -> empty
)",
     "Missing/incorrect cross-reference ID in 'FAMC' at GEDCOM line 2\n"
     "Missing/incorrect cross-reference ID in 'FAMS' at GEDCOM line 3\n"},
};

// An empty class is enough, since the input, the expected dump and the messages all come from the
// table; it only gives the person cases a suite name of their own.
class IndividualBuilder : public dump_test {};

// The inherited check works on the current entry. A change in the dump's layout therefore shows up
// in many cases at once, while a change in one builder fails only the cases that use its lines.
TEST_P(IndividualBuilder, BuildsTheRecord) { check(); }

// ValuesIn copies the entries when the tests are registered, so the table must be complete by
// then, which a constant array at namespace scope in the same file is. The name function makes a
// failing case show up by name and not by its index, which would shift whenever an entry is put in
// the middle.
INSTANTIATE_TEST_SUITE_P(Cases, IndividualBuilder, ::testing::ValuesIn(individual_cases), dump_case_name);

}  // namespace
}  // namespace kfo
