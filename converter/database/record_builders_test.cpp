// Sources, notes, repositories, submitters, multimedia objects and the
// header.
#include <vector>

#include "database_fixture.h"

namespace kfo {
namespace {

// A row holds a name, the input, the expected dump and, where the input is faulty, the expected
// messages. CONC and CONT at level 1 continue the record's own text even after other sub-lines: in
// the first row the final CONC turns "second line" into "second line!". A SOUR line without a
// value opens no text, so its continuation lines are lost, while a NOTE record has a text even
// when empty. In the object row the FILE line has no FORM or TITL below it and takes "jpeg" and
// "Photo" from the object.
const dump_case record_cases[] = {
    {"source_with_every_kind_of_sub_line",
     R"(0 @S1@ SOUR A history of X
1 CONT second line
1 TITL The tit
2 CONC le
1 ABBR Hist
1 RIN 5
1 AUTH Someone
1 PUBL Press
1 TEXT Quoted
1 REPO @R1@
2 CALN 123
2 NOTE repo note
1 DATA
2 EVEN BIRT
3 DATE 1900
2 DATE 1 JAN 1900
2 DATE 2 JAN 1900
2 AGNC Office
2 TEXT data text
1 REFN 7
1 CHAN
2 DATE 1 JAN 2000
1 NOTE @N1@
1 OBJE
2 FILE x
1 CONC !
0 @R1@ REPO
0 @N1@ NOTE
)",
     R"(counts individuals=0 families=0 sources=1 notes=1 serial=2
source "S1" serial=1
  SOUR:
    text SOUR "A history of X"
      cont - "second line!"
  TITL:
    text TITL "The title"
  ABBR:
    value ABBR "Hist"
  RIN:
    value RIN "5"
  AUTH:
    text AUTH "Someone"
  PUBL:
    text PUBL "Press"
  TEXT:
    text TEXT "Quoted"
  REPO:
    repository citation 1
      repository: link repository "R1" line 10 -> repository "R1"
      CALN:
        value CALN "123"
      NOTE:
        item: link note -> inline note 2
          TEXT:
            text - "repo note"
  DATA:
    data
      events:
        event EVEN "BIRT"
          date "1900" = exact 1900.0.0 1900.0.0
      DATE:
        date "1 JAN 1900" = exact 1900.1.1 1900.1.1
        date "2 JAN 1900" = exact 1900.1.2 1900.1.2
      AGNC:
        value AGNC "Office"
      TEXT:
        text TEXT "data text"
  REFN:
    reference "7"
  CHAN:
    change
      DATE:
        date "1 JAN 2000" = exact 2000.1.1 2000.1.1
  NOTE:
    item: link note "N1" line 23 -> note "N1"
  OBJE:
    item: link object -> inline object
      FILE:
        file "x" form=none title=none
note "N1" serial=1
  TEXT:
    text - ""
repository "R1"
)"},

    {"source_without_value_drops_continuation_lines",
     R"(0 @S1@ SOUR
1 CONT lost
1 CONC lost
1 TITL T
0 @S2@ SOUR
1 REPO R1
)",
     R"(counts individuals=0 families=0 sources=2 notes=0 serial=1
source "S1" serial=1
  TITL:
    text TITL "T"
source "S2" serial=2
  REPO:
    repository citation 1
      repository: link repository line 6 -> empty
)",
     "Missing/incorrect cross-reference ID in 'REPO' at GEDCOM line 6\n"},

    {"note_record_text_and_sub_lines",
     R"(0 @N1@ NOTE
1 CONT second
1 CONC !
1 SOUR @S1@
1 REFN 3
1 RIN 4
1 CHAN
1 NAME dropped
0 @S1@ SOUR
0 NOTE First line
1 CONC , same line
1 CONT next line
)",
     R"(counts individuals=0 families=0 sources=1 notes=2 serial=1
source "S1" serial=1
note "N1" serial=1
  TEXT:
    text - ""
      cont - "second!"
  SOUR:
    citation 1
      source: link source "S1" line 4 -> source "S1"
  REFN:
    reference "3"
  RIN:
    value RIN "4"
  CHAN:
    change
note - serial=2
  TEXT:
    text - "First line, same line"
      cont - "next line"
)"},

    {"repository_values_address_and_note",
     R"(0 @R1@ REPO
1 NAME Archive
1 PHON 1
1 PHON 2
1 PHON 3
1 ADDR 12 Main St
2 CONT Springfield
2 CITY Springfield
2 _X dropped
1 RIN 9
1 NOTE n
1 REFN 5
1 CHAN
1 EMAIL a@b
1 WWW b.org
1 _EMAIL x
)",
     R"(counts individuals=0 families=0 sources=0 notes=0 serial=1
repository "R1"
  NAME:
    value NAME "Archive"
  PHON:
    value PHON "1"
    value PHON "2"
    value PHON "3"
  ADDR:
    address
      TEXT:
        text ADDR "12 Main St"
          cont - "Springfield"
      CITY:
        value CITY "Springfield"
  RIN:
    value RIN "9"
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - "n"
  REFN:
    reference "5"
  CHAN:
    change
  EMAIL:
    value EMAIL "a@b"
  WWW:
    value WWW "b.org"
)"},

    {"submitter_values_and_address",
     R"(0 @U1@ SUBM
1 NAME Me
1 PHON 1
1 RFN 2
1 RIN 3
1 LANG English
1 ADDR Here
1 CHAN
1 OBJE
1 NOTE dropped
)",
     R"(counts individuals=0 families=0 sources=0 notes=0 serial=0
submitter "U1"
  NAME:
    value NAME "Me"
  PHON:
    value PHON "1"
  RFN:
    value RFN "2"
  RIN:
    value RIN "3"
  LANG:
    value LANG "English"
  ADDR:
    address
      TEXT:
        text ADDR "Here"
  CHAN:
    change
  OBJE:
    item: link object -> inline object
)"},

    {"object_is_defined_and_kept",
     R"(0 @O1@ OBJE
1 FORM jpeg
1 TITL Photo
1 FILE x.jpg
1 RIN 1
1 NOTE n
1 REFN 2
1 CHAN
0 @O1@ INDI
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=1
individual "O1"
object "O1"
  FORM:
    value FORM "jpeg"
  TITL:
    value TITL "Photo"
  FILE:
    file "x.jpg" form="jpeg" title="Photo"
  RIN:
    value RIN "1"
  NOTE:
    item: link note -> inline note 1
      TEXT:
        text - "n"
  REFN:
    reference "2"
  CHAN:
    change
)",
     "Multiply defined cross-reference ID: O1\n"},

    {"header_cells",
     R"(0 HEAD
1 SOUR Program
2 VERS 1
1 CHAR ANSEL
1 CHAR IBMPC
1 COPR (c) me
1 FILE x.ged
1 LANG English
1 DATE 1 JAN 2000
2 TIME 10:00
1 NOTE line one
2 CONT line two
1 SUBM @U1@
1 GEDC
2 VERS 5.5
0 @U1@ SUBM
0 TRLR
)",
     R"(counts individuals=0 families=0 sources=0 notes=0 serial=0
header character_set="IBMPC"
  CHAR:
    value CHAR "ANSEL"
    value CHAR "IBMPC"
  COPR:
    value COPR "(c) me"
  FILE:
    value FILE "x.ged"
  LANG:
    value LANG "English"
  DATE:
    date "1 JAN 2000" = exact 2000.1.1 2000.1.1
  NOTE:
    text NOTE "line one"
      cont - "line two"
  SUBM:
    item: link submitter "U1" line 13 -> submitter "U1"
submitter "U1"
)"},

    {"two_head_records_add_to_one_header",
     R"(0 HEAD
1 FILE a.ged
0 HEAD
1 FILE b.ged
1 CHAR ASCII
)",
     R"(counts individuals=0 families=0 sources=0 notes=0 serial=0
header character_set="ASCII"
  FILE:
    value FILE "a.ged"
    value FILE "b.ged"
  CHAR:
    value CHAR "ASCII"
)"},

    {"other_level_0_records_are_skipped_whole",
     R"(0 @X1@ SUBN
1 NAME x
0 @X2@ _PLAC
1 NAME y
0 TRLR
1 NOTE z
)",
     R"(counts individuals=0 families=0 sources=0 notes=0 serial=0
)"},
};

// Exists for its suite name, under which the rows above are instantiated apart from other tables
// of dump_case.
class RecordBuilders : public dump_test {};

TEST_P(RecordBuilders, BuildsTheRecords) { check(); }

// Test names are taken from the rows, so two rows must not share a name.
INSTANTIATE_TEST_SUITE_P(Cases, RecordBuilders, ::testing::ValuesIn(record_cases), dump_case_name);

// With a callback given, both CHAR values are handed to it in the order of the file, and the
// header still records the last of them.
TEST_F(DatabaseTest, HeaderCharLinesGoThroughTheCharacterSetAssignment) {
  std::vector<std::string> assigned;
  // The callback copies each value into a string, because a string_view does not own its
  // characters and the vector is examined after the read has ended.
  read("0 HEAD\n1 CHAR ANSEL\n1 CHAR IBMPC\n", "test.ged",
       [&](std::string_view value) { assigned.emplace_back(value); });
  EXPECT_EQ(assigned, (std::vector<std::string>{"ANSEL", "IBMPC"}));
  // The second CHAR line overwrites the first here, although the header's CHAR cell lists both, as
  // the row "header_cells" shows.
  EXPECT_STREQ(db.header.character_set, "IBMPC");
}

// The same header as in the test before, but read without a callback: now the reader picks the
// input filter itself.
TEST_F(DatabaseTest, WithoutTheTemplateLanguageTheFirstCharLineChoosesTheFilter) {
  read("0 HEAD\n1 CHAR ANSEL\n1 CHAR IBMPC\n");
  // ANSEL comes first and wins; the IBMPC line after it leaves the filter alone.
  EXPECT_EQ(options().input_filter, input_filter_kind::ansel);
  // The lock is what the first CHAR line leaves behind, so a change that lets later lines switch
  // the filter should fail in this test.
  EXPECT_TRUE(options().character_set_locked);
}

// Two reads into one database: numbering goes on where the first file stopped, so S3 gets 3 and N2
// gets 2. Sources and notes are counted apart, which is why S2 gets 2 although N1 stands between
// it and S1.
TEST_F(DatabaseTest, SourcesAndNotesAreNumberedAcrossFiles) {
  read("0 @S1@ SOUR\n0 @N1@ NOTE\n0 @S2@ SOUR\n", "one.ged");
  // The database is not cleared between the reads; starting again at 1 would give two sources the
  // same serial.
  read("0 @S3@ SOUR\n0 @N2@ NOTE\n", "two.ged");
  std::vector<int> source_serials;
  // The chain is walked from its first record, so the comparison below checks the order of the
  // records as well as their numbers.
  for (auto* s = db.sources.first; s != nullptr; s = s->next) source_serials.push_back(s->serial);
  std::vector<int> note_serials;
  for (auto* n = db.notes.first; n != nullptr; n = n->next) note_serials.push_back(n->serial);
  // Records of the second file follow those of the first in the chain.
  EXPECT_EQ(source_serials, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(note_serials, (std::vector<int>{1, 2}));
  // Each count equals the last serial handed out for its kind.
  EXPECT_EQ(db.source_count, 3);
  EXPECT_EQ(db.note_count, 2);
}

}  // namespace
}  // namespace kfo
