// The index over databases made by the real builders: names as the name
// builder cuts them, from small GEDCOM texts and from the shared sample
// files when they are at hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "build_records.h"
#include "byte_source.h"
#include "index_shape.h"
#include "index_test_people.h"
#include "index_tree.h"
#include "line_reader.h"
#include "record_order.h"
#include "record_sorting.h"
#include "reporter.h"
#include "surname_index.h"
#include "tree_dump.h"
#include "xref_table.h"

namespace kfo {
namespace {

using index_fixtures::option_guard;
using index_fixtures::xrefs;

// Each test calls read() and then index(). The trees keep pointers to the records in db_, so db_
// is declared before them and is destroyed after them.
class IndexFromGedcom : public ::testing::Test {
 protected:
  void SetUp() override { report().capture(&console_, &error_file_); }
  // The reporter writes into strings of the fixture, so the capture must end before they are
  // destroyed.
  void TearDown() override { report().stop_capture(); }

  void read(byte_source& source, const std::string& name) {
    reader_.reset(source, name);
    build_records(reader_, db_);
    // A GEDCOM pointer may name a record further down the file, so links can be resolved only once
    // all records are built.
    resolve_links(db_);
  }

  void read(std::string_view gedcom) {
    byte_source source(gedcom);
    read(source, "test.ged");
  }

  // The driver's steps from the sort to the two trees.
  void index(std::int16_t index_width, std::int16_t surname_width) {
    // Sorting comes first because the serials and both trees follow the order of the chain.
    // Reordering it later would leave the trees' first and last pointers enclosing other persons.
    sort_index_order(db_);
    number_individuals(db_);
    number_families(db_);
    const std::int32_t n = db_.individual_count;
    build_index_tree(persons_, db_.individuals.first, n, index_width, index_depth(n, index_width));
    // The leaves of the surname tree refer to nodes of persons_, so that tree has to be complete
    // by now.
    build_surname_index(surnames_, db_.individuals.first, persons_, surname_width);
  }

  option_guard guard_;
  std::string console_;
  std::string error_file_;
  line_reader reader_;
  database db_;
  index_tree persons_;
  surname_tree surnames_;
};

TEST_F(IndexFromGedcom, NamesOrderThePersonsAndGroupTheSurnames) {
  read(
      "0 HEAD\n"
      "0 @I1@ INDI\n1 NAME Ann /Smith/\n"
      "0 @I2@ INDI\n1 NAME Bob /Adams/\n"
      "0 @I3@ INDI\n1 SEX F\n"
      "0 @I10@ INDI\n1 NAME John /Smith/\n"
      "0 @I9@ INDI\n1 NAME John /smith/\n"
      "0 @I4@ INDI\n1 NAME Mary Ann\n"
      "0 TRLR\n");
  index(28, 0);
  // I4 has a NAME without slashes and so an empty surname, which sorts first; I3 has no NAME at
  // all and comes last. I10 and I9 differ only in the case of the surname and share the leaf
  // SMITH.
  EXPECT_EQ(xrefs(db_.individuals.first), "I4 I2 I1 I10 I9 I3");
  EXPECT_EQ(dump_surname_tree(surnames_.root),
            "node 0 h1 I4..I3\n"
            "  leaf \"\" I4..I4 page 0\n"
            "  leaf \"ADAMS\" I2..I2 page 0\n"
            "  leaf \"SMITH\" I1..I9 page 0\n"
            "  leaf (no name) I3..I3 page 0\n");
}

TEST_F(IndexFromGedcom, SurnamesAsWrittenKeepTheirCaseApart) {
  // Set before read(), so that it is in force while the records are built as well as while they
  // are indexed.
  options().upper_case_surnames = 0;
  read(
      "0 @I1@ INDI\n1 NAME Ann /smith/\n"
      "0 @I2@ INDI\n1 NAME Bob /Smith/\n"
      "0 @I3@ INDI\n1 NAME Cy /Young/\n"
      "0 TRLR\n");
  index(28, 0);
  // Capitals have lower character codes than small letters (S, Y, s), so smith lands behind Young.
  EXPECT_EQ(xrefs(db_.individuals.first), "I2 I3 I1");
  EXPECT_EQ(dump_surname_tree(surnames_.root),
            "node 0 h1 I2..I1\n"
            "  leaf \"Smith\" I2..I2 page 0\n"
            "  leaf \"Young\" I3..I3 page 0\n"
            "  leaf \"smith\" I1..I1 page 0\n");
}

// Walks the persons index and checks that its leaves are the chain, in an
// order that compare_for_index never finds decreasing.
void check_index(const database& db, const index_tree& persons, const surname_tree& surnames) {
  std::int32_t count = 0;
  const individual_record* person = db.individuals.first;
  const individual_record* previous = nullptr;
  for (const index_node* leaf = first_index_leaf(persons); leaf != nullptr; leaf = succ(leaf)) {
    ASSERT_EQ(leaf->first, person);
    if (previous != nullptr) {
      ASSERT_LE(compare_for_index(*previous, *person), 0);
    }
    ASSERT_EQ(person->serial, count + 1);
    previous = person;
    person = person->next;
    ++count;
  }
  // The chain must end together with the leaves; a person left over here would have no leaf.
  EXPECT_EQ(person, nullptr);
  EXPECT_EQ(count, db.individual_count);
  // The persons tree has a root even when it is empty, the surname tree has none, and the descent
  // below would read through the null root.
  if (count == 0) {
    EXPECT_EQ(surnames.root, nullptr);
    return;
  }
  std::int32_t covered = 0;
  const surname_index_node* leaf = surnames.root;
  while (leaf->children != nullptr) leaf = leaf->children;
  for (; leaf != nullptr; leaf = succ(leaf)) {
    ASSERT_EQ(leaf->index->first, leaf->first);
    // The person in `last` belongs to the group, so it is counted before the loop stops.
    for (const individual_record* p = leaf->first;; p = p->next) {
      ++covered;
      if (p == leaf->last) break;
    }
  }
  EXPECT_EQ(covered, count);
}

TEST_F(IndexFromGedcom, SampleFilesFromOtherPrograms) {
  const std::filesystem::path folder = KFO_SHARED_TESTDATA;
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no shared test data";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    // The largest files add time under the sanitizers and no new case.
    if (entry.is_regular_file() && (ext == ".ged" || ext == ".GED") && entry.file_size() < 1000000)
      files.push_back(entry.path());
  }
  // A folder that exists but yields no file fails the test instead of passing with nothing
  // checked.
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    auto db = std::make_unique<database>();
    line_reader reader;
    byte_source source(stream);
    reader.reset(source, file.string());
    build_records(reader, *db);
    resolve_links(*db);
    // The source reads from the stream, so it stays open until the records are built.
    std::fclose(stream);
    sort_index_order(*db);
    number_individuals(*db);
    const std::int32_t n = db->individual_count;
    index_tree persons;
    build_index_tree(persons, db->individuals.first, n, 28, index_depth(n, 28));
    surname_tree surnames;
    build_surname_index(surnames, db->individuals.first, persons, 10);
    check_index(*db, persons, surnames);
  }
}

}  // namespace
}  // namespace kfo
