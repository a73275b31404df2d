// The record loop: counting, progress, files in sequence, and nesting
// deeper than the builders follow.
#include <string>

#include "builders.h"
#include "database_fixture.h"

namespace kfo {
namespace {

std::string records(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "0 INDI\n";
  return text;
}

// One line per record here, so the reader's own progress lines fall
// just before ours.
TEST_F(DatabaseTest, ProgressEveryThousandRecordsOfAFile) {
  // Records of every tag count, the skipped ones too.
  std::string text;
  for (int i = 0; i < 2500; ++i) text += i % 5 == 0 ? "0 @X@ _PLAC\n" : i % 5 == 1 ? "0 TRLR\n" : "0 INDI\n";
  read(text, "one.ged");
  EXPECT_EQ(console,
            "Read 1000 GEDCOM lines\nProcessed 1000 records.\n"
            "Read 2000 GEDCOM lines\nProcessed 2000 records.\n");
  EXPECT_EQ(db.individual_count, 1500);
}

TEST_F(DatabaseTest, ProgressCountStartsAgainWithEachFile) {
  read(records(1500), "one.ged");
  read(records(600), "two.ged");
  // The reader counts lines across files; records are counted per file.
  EXPECT_EQ(console, "Read 1000 GEDCOM lines\nProcessed 1000 records.\nRead 2000 GEDCOM lines\n");
  EXPECT_EQ(db.individual_count, 2100);
}

TEST_F(DatabaseTest, SecondFileContinuesTheChainsAndCounts) {
  read("0 @I1@ INDI\n0 @F1@ FAM\n0 @S1@ SOUR\n0 @N1@ NOTE\n", "one.ged");
  read("0 @I2@ INDI\n0 @F2@ FAM\n0 @S2@ SOUR\n0 @N2@ NOTE\n0 @R1@ REPO\n", "two.ged");
  resolve_links(db);
  EXPECT_EQ(dump_database(db), R"(counts individuals=2 families=2 sources=2 notes=2 serial=0
individual "I1"
individual "I2"
family "F1"
family "F2"
source "S1" serial=1
source "S2" serial=2
note "N1" serial=1
  TEXT:
    text - ""
note "N2" serial=2
  TEXT:
    text - ""
repository "R1"
)");
}

TEST_F(DatabaseTest, RecordsAfterAFileWithoutThemAreCounted) {
  read("0 HEAD\n1 CHAR ASCII\n0 TRLR\n");
  EXPECT_EQ(db.individual_count, 0);
  read("0 INDI\n0 FAM\n");
  EXPECT_EQ(db.individual_count, 1);
  EXPECT_EQ(db.family_count, 1);
}

// Citations and notes may nest inside each other without end; thirty
// thousand levels must neither overflow the stack nor lose the records
// that follow.
TEST_F(DatabaseTest, StructuresNestedThirtyThousandDeep) {
  std::string text = "0 @I1@ INDI\n";
  constexpr int depth = 30000;
  for (int level = 1; level <= depth; ++level)
    text += std::to_string(level) + (level % 2 == 1 ? " SOUR s" : " NOTE n") + std::to_string(level) + "\n";
  text += "0 @I2@ INDI\n1 NAME After /Deep/\n";
  read(text, "deep.ged");
  resolve_links(db);
  // Line 1 is the INDI line, so the first line past the limit is line 202.
  std::string expected = "deep.ged: 202: Structure nested too deeply -- line ignored\n";
  EXPECT_EQ(error_file, expected);
  for (int lines = 1000; lines <= depth; lines += 1000) expected += format("Read %d GEDCOM lines\n", lines);
  EXPECT_EQ(console, expected);
  EXPECT_EQ(db.structure_serial, max_nesting_level);
  EXPECT_EQ(db.individual_count, 2);
  ASSERT_NE(db.individuals.last->primary_name, nullptr);
  EXPECT_STREQ(db.individuals.last->primary_name->surname, "DEEP");
  // The deepest structure kept is the note at the limit, with its text.
  std::string dump = dump_database(db);
  EXPECT_NE(dump.find("inline note 200\n"), std::string::npos);
  EXPECT_NE(dump.find("text - \"n200\"\n"), std::string::npos);
  EXPECT_EQ(dump.find("s201"), std::string::npos);
}

TEST_F(DatabaseTest, EveryTooDeepLineIsReportedOnceWithItsSubtree) {
  std::string text = "0 @I1@ INDI\n";
  for (int level = 1; level <= max_nesting_level; ++level)
    text += std::to_string(level) + (level % 2 == 1 ? " SOUR s\n" : " NOTE n\n");
  std::string deeper = std::to_string(max_nesting_level + 1);
  text += deeper + " SOUR a\n" + std::to_string(max_nesting_level + 2) + " NOTE b\n" + deeper + " SOUR c\n";
  read(text, "deep.ged");
  EXPECT_EQ(console,
            "deep.ged: 202: Structure nested too deeply -- line ignored\n"
            "deep.ged: 204: Structure nested too deeply -- line ignored\n");
}

}  // namespace
}  // namespace kfo
