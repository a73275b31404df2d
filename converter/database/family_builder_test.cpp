/*
 * Puts GEDCOM texts with FAM records through the database builders and compares the resulting
 * dump, and in some cases the messages, with what a table expects. The records a family points to
 * stand after it in the text, so the expected links also show that pointers are resolved only once
 * the targets have been read.
 */
#include "database_fixture.h"

namespace kfo {
namespace {

const dump_case family_cases[] = {
    {"every_kind_of_family_line",
     R"(0 @F1@ FAM
1 HUSB @I1@
1 HUSB @I2@
1 WIFE @I3@
2 _X y
1 CHIL @I3@
1 CHIL @I1@
1 CHIL @I2@
1 MARR
2 DATE 1900
1 MARR Y
1 DIV
1 SLGS
2 TEMP X
1 NCHI 3
1 RIN 1
1 SUBM @U1@
1 REFN 8
1 CHAN
1 NOTE text
1 SOUR @S1@
1 OBJE
2 FILE x
1 OCCU never stored
1 NAME nor this
0 @I1@ INDI
0 @I2@ INDI
0 @I3@ INDI
0 @U1@ SUBM
0 @S1@ SOUR
)",
     R"(counts individuals=3 families=1 sources=1 notes=0 serial=2
individual "I1"
individual "I2"
individual "I3"
family "F1"
  husband: link individual "I2" line 3 -> individual "I2"
  wife: link individual "I3" line 4 -> individual "I3"
  CHIL:
    item: link individual "I3" line 6 -> individual "I3"
    item: link individual "I1" line 7 -> individual "I1"
    item: link individual "I2" line 8 -> individual "I2"
  events:
    event MARR ""
      date "1900" = exact 1900.0.0 1900.0.0
    event MARR "Y"
    event DIV ""
  ordinances:
    ordinance SLGS
      TEMP:
        value TEMP "X"
  NCHI:
    value NCHI "3"
  RIN:
    value RIN "1"
  SUBM:
    item: link submitter "U1" line 17 -> submitter "U1"
  REFN:
    reference "8"
  CHAN:
    change
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - "text"
  SOUR:
    citation 2
      source: link source "S1" line 21 -> source "S1"
  OBJE:
    item: link object -> inline object
      FILE:
        file "x" form=none title=none
source "S1" serial=1
submitter "U1"
)"},

    {"without_husband_the_link_is_absent_but_a_bad_one_is_kept",
     R"(0 @F1@ FAM
1 WIFE @I9@
0 FAM
1 HUSB
)",
     R"(counts individuals=0 families=2 sources=0 notes=0 serial=0
family "F1"
  wife: link individual "I9" line 2 -> empty
family -
  husband: link individual line 4 -> empty
)",
     "Missing/incorrect cross-reference ID in 'HUSB' at GEDCOM line 4\n"
     "Undefined cross-reference ID: 'I9' at GEDCOM line 2\n"},

    {"a_replaced_husband_link_is_still_resolved_and_reported",
     R"(0 @F1@ FAM
1 HUSB @X1@
1 HUSB @I1@
0 @I1@ INDI
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "I1"
family "F1"
  husband: link individual "I1" line 3 -> individual "I1"
)",
     "Undefined cross-reference ID: 'X1' at GEDCOM line 2\n"},
};

class FamilyBuilder : public dump_test {};

// One test for each table entry; a new kind of family line needs only a new entry or a longer
// first case.
TEST_P(FamilyBuilder, BuildsTheRecord) { check(); }

INSTANTIATE_TEST_SUITE_P(Cases, FamilyBuilder, ::testing::ValuesIn(family_cases), dump_case_name);

}  // namespace
}  // namespace kfo
