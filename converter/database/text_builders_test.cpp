// Texts with CONC and CONT, inline and linked notes, and citations.
#include <string>

#include "database_fixture.h"

namespace kfo {
namespace {

// Each case holds a name, the GEDCOM input, the expected dump and, where messages are due, their
// text. In the CONC case, C joins the B of the CONT before it to give "BC", D starts a new
// element, the empty CONC adds nothing and DATE is ignored. Serials follow the input lines, not
// the dump: citation 1, note 2, citation 3 inside that note, then citation 4, although the dump
// lists 1 and 4 together. Under a linked note the citation still uses up serial 1 and its unknown
// S9 is reported, so the kept one is citation 2.
const dump_case text_cases[] = {
    {"inline_note_with_empty_first_line",
     R"(0 @I1@ INDI
1 NOTE
2 CONT second
2 CONT third
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=1
individual "I1"
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - ""
          cont - "second"
          cont - "third"
)"},

    {"conc_joins_the_last_line_cont_starts_one",
     R"(0 @S1@ SOUR
1 TEXT A
2 CONT B
2 CONC C
2 CONT D
2 CONC
2 DATE dropped
)",
     R"(counts individuals=0 families=0 sources=1 notes=0 serial=0
source "S1" serial=1
  TEXT:
    text TEXT "A"
      cont - "BC"
      cont - "D"
)"},

    {"inline_citation_description_with_conc_and_cont",
     R"(0 @I1@ INDI
1 SOUR Parish register
2 CONC s of X
2 CONT page 4
2 TEXT Baptised
3 CONT today
2 NOTE seen
2 PAGE dropped
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=2
individual "I1"
  SOUR:
    citation 1
      description - "Parish registers of X"
        cont - "page 4"
      TEXT:
        text TEXT "Baptised"
          cont - "today"
      NOTE:
        item: link note -> inline note 2
          TEXT:
            text - "seen"
)"},

    {"linked_citation_with_data",
     R"(0 @I1@ INDI
1 SOUR @S1@
2 PAGE 4
2 EVEN BIRT
2 QUAY 3
2 DATA
3 DATE 1900
3 TEXT Entry
2 NOTE about it
2 TEXT dropped
0 @S1@ SOUR
)",
     R"(counts individuals=1 families=0 sources=1 notes=0 serial=2
individual "I1"
  SOUR:
    citation 1
      source: link source "S1" line 2 -> source "S1"
      PAGE:
        value PAGE "4"
      EVEN:
        value EVEN "BIRT"
      QUAY:
        value QUAY "3"
      DATA:
        data
          DATE:
            date "1900" = exact 1900.0.0 1900.0.0
          TEXT:
            text TEXT "Entry"
      NOTE:
        item: link note -> inline note 2
          TEXT:
            text - "about it"
source "S1" serial=1
)"},

    {"serials_follow_creation_order",
     R"(0 @I1@ INDI
1 SOUR first
1 NOTE inline
2 SOUR inside
1 SOUR last
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=4
individual "I1"
  SOUR:
    citation 1
      description - "first"
    citation 4
      description - "last"
  NOTE:
    item: link note -> inline note 2
      TEXT:
        text - "inline"
      SOUR:
        citation 3
          description - "inside"
)"},

    {"citations_under_a_linked_note_are_checked_and_dropped",
     R"(0 @I1@ INDI
1 NOTE @N1@
2 SOUR @S9@
2 CONT dropped
1 SOUR kept
0 @N1@ NOTE
)",
     R"(counts individuals=1 families=0 sources=0 notes=1 serial=2
individual "I1"
  NOTE:
    item: link note "N1" line 2 -> note "N1"
  SOUR:
    citation 2
      description - "kept"
note "N1" serial=1
  TEXT:
    text - ""
)",
     "Undefined cross-reference ID: 'S9' at GEDCOM line 3\n"},
};

class TextBuilders : public dump_test {};

TEST_P(TextBuilders, BuildsTheTexts) { check(); }

INSTANTIATE_TEST_SUITE_P(Cases, TextBuilders, ::testing::ValuesIn(text_cases), dump_case_name);

// A note of many CONC lines must be joined in linear time and space, not
// by copying the text so far once per line.
TEST_F(DatabaseTest, ALongConcChainJoinsInPlace) {
  // The note starts with one character and gains ten per CONC line, so the joined text has 200001
  // characters.
  std::string text = "0 @N1@ NOTE x\n";
  std::string expected = "x";
  for (int i = 0; i < 20000; ++i) {
    text += "1 CONC 0123456789\n";
    expected += "0123456789";
  }
  read(text);
  // The string comparison also needs the joined text to end in a null character at the right
  // place, not merely to start with the expected bytes.
  EXPECT_STREQ(db.notes.first->groups->first_item<text_structure>()->text, expected.c_str());
  // The bound is about 400 KB for everything in the arena. A fresh copy for each of the 20000
  // lines would add up to about 2 GB, so this fails unless the text mostly grows where it stands.
  EXPECT_LT(db.memory.used(), 2 * expected.size());
}

}  // namespace
}  // namespace kfo
