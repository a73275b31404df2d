// Input no GEDCOM program should write: huge lines and levels, zero
// bytes. The reader must neither crash nor stall, and must say the right
// thing. Random bytes and deep nesting are walked by the fuzz entry's
// tests (fuzz/gedcom_lines).
#include <string>

#include "reader_test_support.h"

namespace kfo {
namespace {

using testing::gedcom_test;
using testing::walk_bytes;

class BadInputTest : public gedcom_test {};

TEST_F(BadInputTest, AMegabyteLineIsReadWholeAndItsStorageReturnedOnDiscard) {
  std::string value(1024 * 1024, 'x');
  std::string file = "0 HEAD\n1 NOTE " + value + "\n1 NOTE short\n";
  byte_source source(file);
  line_reader reader;
  reader.reset(source, "t.ged");
  ASSERT_NE(reader.next_sibling(), nullptr);
  const gedcom_node* note = reader.first_child();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->value_length, value.size());
  EXPECT_EQ(std::string(note->value), value);
  std::size_t with_line = reader.storage_reserved();
  reader.discard_line();
  EXPECT_LT(reader.storage_reserved() + value.size(), with_line + 1);
  const gedcom_node* next = reader.next_sibling();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(std::string(next->value), "short");
  EXPECT_EQ(console_, "");
}

TEST_F(BadInputTest, AMegabyteLineWithoutLineEndOrSpaces) {
  std::string file = "0 " + std::string(1024 * 1024, 'T');
  EXPECT_EQ(walk_bytes(file).size(), std::string("1: 0 - ? []\n").size());
  EXPECT_EQ(walk_bytes(std::string(1024 * 1024, '7')), "");
  EXPECT_EQ(console_, "t.ged: 1: Malformed GEDCOM line ignored\n");
}

// A line past the 64 MiB bound is reported with its number and skipped,
// whether it ends with a line feed, at the end of the file or in a run of
// zero bytes; the lines around it read as usual.
TEST_F(BadInputTest, ALineBeyond64MibIsReportedAndSkipped) {
  const std::size_t bound = std::size_t{64} << 20;
  const std::string at_bound = "1 NOTE " + std::string(bound - 8, 'x') + "\n";
  ASSERT_EQ(at_bound.size(), bound);
  const std::string beyond = "1 NOTE " + std::string(bound, 'x') + "\n";
  const std::string file =
      "0 HEAD\n" + beyond + "1 NOTE after\n" + at_bound + "0 TRLR\n" + std::string(bound + 1, '\0');
  const std::string walked = walk_bytes(file);
  const std::string head = "1: 0 - HEAD []\n3: 1 - NOTE [after]\n4: 1 - NOTE [xxx";
  EXPECT_EQ(walked.substr(0, head.size()), head);
  EXPECT_EQ(walked.size(), head.size() - 3 + bound - 8 + 2 + 15);
  EXPECT_EQ(walked.substr(walked.size() - 15), "5: 0 - TRLR []\n");
  EXPECT_EQ(console_,
            "t.ged: 2: Line longer than 64 MiB -- line ignored\n"
            "t.ged: 6: Line longer than 64 MiB -- line ignored\n");
}

TEST_F(BadInputTest, ZeroBytesEndTheLineText) {
  using namespace std::string_literals;
  std::string file = "0 HEAD\0\0\n\0\n0 @I1\0@ INDI\n1 NAME a\0b\n0\0 TRLR\n0 TRLR\n"s;
  EXPECT_EQ(walk_bytes(file), "1: 0 - HEAD []\n4: 1 - NAME [a]\n6: 0 - TRLR []\n");
  EXPECT_EQ(console_,
            "t.ged: 3: Non-terminated cross-reference -- line ignored\n"
            "t.ged: 5: Malformed GEDCOM line ignored\n");
}

TEST_F(BadInputTest, TwentyDigitLevelsAreWellFormedButTooDeep) {
  byte_source source(std::string_view("0 HEAD\n18446744073709551617 NAME x\n99999999999999999999999999999999 X\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  EXPECT_EQ(testing::walk(reader), "1: 0 - HEAD []\n");
  EXPECT_EQ(reader.valid_lines(), 3);
  EXPECT_EQ(console_,
            "t.ged: 2: Level number increased by more than one\n"
            "t.ged: 3: Level number increased by more than one\n");
}

}  // namespace
}  // namespace kfo
