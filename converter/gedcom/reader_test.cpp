// The GEDCOM line reader: line syntax, the level rule, the
// navigation calls, line counting and the messages.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "line_reader.h"
#include "reader_test_support.h"

namespace kfo {
namespace {

using testing::describe;
using testing::gedcom_test;
using testing::walk;
using testing::walk_bytes;

class ReaderTest : public gedcom_test {};

// One line under test, as line 4 of a file that opens levels 0 to 2 before
// it and ends with "0 TRLR" on line 5 (which shows that the line counted).
struct single_line_case {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // A std::string, unlike its neighbours, because some cases hold a zero byte; those give their
  // length explicitly, or the text would end at the zero.
  std::string line;
  const char* result;   // its description, or "" when it is not handed out
  const char* message;  // behind "t.ged: 4: ", or ""
};

const single_line_case single_line_cases[] = {
    {"record", "0 HEAD", "4: 0 - HEAD []", ""},
    {"identifier", "0 @I12@ INDI", "4: 0 @I12@ INDI []", ""},
    {"identifier_without_space", "0 @I12@INDI", "4: 0 @I12@ INDI []", ""},
    {"value", "1 NAME John /Smith/", "4: 1 - NAME [John /Smith/]", ""},
    {"spaces_behind_tag_dropped_trailing_kept", "2 CONC  text  ", "4: 2 - CONC [text  ]", ""},
    {"double_at_in_value", "1 NOTE Mail a@@b", "4: 1 - NOTE [Mail a@b]", ""},
    {"three_at_signs", "1 NOTE a@@@b", "4: 1 - NOTE [a@@b]", ""},
    {"leading_spaces", "   1 SEX M", "4: 1 - SEX [M]", ""},
    {"level_alone", "1", "", "Malformed GEDCOM line ignored\n"},
    {"level_and_space", "1 ", "", "Malformed GEDCOM line ignored\n"},
    {"no_level", "HEAD", "", "Malformed GEDCOM line ignored\n"},
    {"tab_is_no_separator", "1\tNAME x", "", "Malformed GEDCOM line ignored\n"},
    {"digits_then_letter", "1A NAME x", "", "Malformed GEDCOM line ignored\n"},
    {"no_tag", "1 @X@", "", "Ignored GEDCOM line with no tag\n"},
    {"no_tag_behind_spaces", "1 @X@   ", "", "Ignored GEDCOM line with no tag\n"},
    {"non_terminated_identifier", "0 @I1 INDI", "", "Non-terminated cross-reference -- line ignored\n"},
    {"empty_line", "", "", ""},
    {"spaces_only", "    ", "", ""},
    {"unknown_tag", "1 _UID x", "4: 1 - ? [x]", ""},
    {"tab_inside_tag", "2 DATE\t1900", "4: 2 - ? []", ""},
    {"empty_identifier", "1 @@ NOTE x", "4: 1 @@ NOTE [x]", ""},
    {"leading_zeros", "001 NAME x", "4: 1 - NAME [x]", ""},
    {"spaces_behind_tag_only", "0 HEAD   ", "4: 0 - HEAD []", ""},
    {"text_ends_at_zero_byte", std::string("1 NAME x\0junk", 13), "4: 1 - NAME [x]", ""},
    {"zero_byte_first", std::string("\0 1 NAME x", 10), "", ""},
    {"level_jump", "4 NAME x", "", "Level number increased by more than one\n"},
    {"twenty_digit_level", "99999999999999999999 NAME x", "", "Level number increased by more than one\n"},
    {"level_beyond_16_bits", "32768 NAME x", "", "Level number increased by more than one\n"},
};

class SingleLineTest : public ReaderTest, public ::testing::WithParamInterface<single_line_case> {};

TEST_P(SingleLineTest, ReadsTheLineAsTheTableSays) {
  const single_line_case& c = GetParam();
  std::string file = "0 X\n1 X\n2 X\n" + c.line + "\n0 TRLR\n";
  std::string expected = "1: 0 - ? []\n2: 1 - ? []\n3: 2 - ? []\n";
  if (*c.result != '\0') expected += std::string(c.result) + "\n";
  expected += "5: 0 - TRLR []\n";
  EXPECT_EQ(walk_bytes(file), expected);
  std::string message = *c.message != '\0' ? std::string("t.ged: 4: ") + c.message : "";
  EXPECT_EQ(console_, message);
  EXPECT_EQ(errors_, message);
}

INSTANTIATE_TEST_SUITE_P(Table, SingleLineTest, ::testing::ValuesIn(single_line_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(ReaderTest, LinesTooDeepAreDroppedAndTheNextFittingLineIsTheChild) {
  EXPECT_EQ(walk_bytes("0 INDI\n2 DATE x\n3 X y\n1 NAME z\n"), "1: 0 - INDI []\n4: 1 - NAME [z]\n");
  EXPECT_EQ(console_,
            "t.ged: 2: Level number increased by more than one\n"
            "t.ged: 3: Level number increased by more than one\n");
  EXPECT_EQ(errors_, console_);
}

// A fresh reader has cursor level 0, so level 1 is within the limit and gives no message;
// next_sibling then passes over such lines as deeper ones.
TEST_F(ReaderTest, LevelOneLinesBeforeTheFirstRecordAreSkippedSilently) {
  EXPECT_EQ(walk_bytes("1 SOUR x\n1 NOTE y\n0 HEAD\n"), "3: 0 - HEAD []\n");
  EXPECT_EQ(console_, "");
}

// Level 2 is more than one above the starting cursor level of 0, unlike the level 1 lines of the
// test before.
TEST_F(ReaderTest, AFirstLineOfLevelTwoIsALevelJump) {
  EXPECT_EQ(walk_bytes("2 SOUR x\n0 HEAD\n"), "2: 0 - HEAD []\n");
  EXPECT_EQ(console_, "t.ged: 1: Level number increased by more than one\n");
}

TEST_F(ReaderTest, LastLineWithoutLineFeedIsANormalLine) {
  EXPECT_EQ(walk_bytes("0 HEAD\n0 TRLR"), "1: 0 - HEAD []\n2: 0 - TRLR []\n");
  // The space at the very end of the file belongs to the value and must survive the missing line
  // feed.
  EXPECT_EQ(walk_bytes("0 HEAD\n1 NOTE x "), "1: 0 - HEAD []\n2: 1 - NOTE [x ]\n");
  EXPECT_EQ(console_, "");
}

// The look-ahead of the byte-order-mark check, of the line-end rule and of
// the decoders may meet the end of the file while the bytes it read are
// still pushed back: those bytes are the file's last line all the same.
TEST_F(ReaderTest, BytesPushedBackAtTheEndOfTheFileAreStillRead) {
  const std::string malformed_line_1 = "t.ged: 1: Malformed GEDCOM line ignored\n";
  const std::string utf16_odd_byte = std::string(
                                         "\xFF\xFE"
                                         "0\0 \0H\0\r\0",
                                         10) +
                                     "x";
  // The short files are a lone digit, one byte of a UTF-16 mark, one and two bytes of the
  // three-byte UTF-8 mark, and a zero byte. Each must count as one line; the zero byte ends its
  // line's text at once, so that line is blank and gives no message.
  const struct {
    std::string file;
    std::string lines;
    std::string messages;
    std::int32_t lines_read;
  } cases[] = {
      {"0", "", malformed_line_1, 1},
      {"\xFF", "", malformed_line_1, 1},
      {"\xEF", "", malformed_line_1, 1},
      {"\xEF\xBB", "", malformed_line_1, 1},
      {std::string("\0", 1), "", "", 1},
      {utf16_odd_byte, "1: 0 - ? []\n", "t.ged: 2: Malformed GEDCOM line ignored\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.file));
    // The captured text grows for the whole test, so it is emptied to compare each case's messages
    // alone.
    console_.clear();
    byte_source source(c.file);
    line_reader reader;
    reader.reset(source, "t.ged");
    EXPECT_EQ(walk(reader), c.lines);
    EXPECT_EQ(console_, c.messages);
    EXPECT_EQ(reader.lines_read(), c.lines_read);
  }
}

TEST_F(ReaderTest, CrlfCrAndLfLineEndsGiveTheSameLines) {
  const std::string expected = "1: 0 - HEAD []\n2: 1 - NOTE [a b]\n4: 0 - TRLR []\n";
  EXPECT_EQ(walk_bytes("0 HEAD\r\n1 NOTE a b\r\n\r\n0 TRLR\r\n"), expected);
  EXPECT_EQ(walk_bytes("0 HEAD\r1 NOTE a b\r\r0 TRLR\r"), expected);
  EXPECT_EQ(walk_bytes("0 HEAD\n1 NOTE a b\n\n0 TRLR\n"), expected);
}

TEST_F(ReaderTest, BlankLinesCountInLineNumbersAndLinesRead) {
  byte_source source(std::string_view("0 HEAD\n\n   \n0 TRLR\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  EXPECT_EQ(walk(reader), "1: 0 - HEAD []\n4: 0 - TRLR []\n");
  EXPECT_EQ(reader.lines_read(), 4);
  EXPECT_EQ(reader.valid_lines(), 2);
  EXPECT_EQ(console_, "");
}

TEST_F(ReaderTest, ValidLinesCountWellFormedLevelsEvenOfRejectedLines) {
  byte_source source(std::string_view("0 HEAD\n1 \n1 @X@\nX\n0 @I1 INDI\n5 X\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  walk(reader);
  EXPECT_EQ(reader.lines_read(), 6);
  EXPECT_EQ(reader.valid_lines(), 5);  // all but "X"
}

// The first file gives 2 lines, both valid, and the second 3 lines, of which the blank one is not
// valid: 5 read and 4 valid in total. The cursor, left at -1 by the end of the first file, must be
// back at 0 after the reset, or the second file's records could not be reached.
TEST_F(ReaderTest, TwoFilesInARowRestartLineNumbersAndAddUpCounts) {
  line_reader reader;
  byte_source first(std::string_view("0 HEAD\n0 TRLR"));
  reader.reset(first, "a.ged");
  EXPECT_EQ(walk(reader), "1: 0 - HEAD []\n2: 0 - TRLR []\n");
  EXPECT_EQ(reader.cursor_level(), -1);
  byte_source second(std::string_view("\n0 HEAD\n1 X\n"));
  reader.reset(second, "b.ged");
  EXPECT_EQ(reader.cursor_level(), 0);
  EXPECT_EQ(reader.line_number(), 0);
  EXPECT_EQ(walk(reader), "2: 0 - HEAD []\n3: 1 - ? []\n");
  EXPECT_EQ(reader.file_name(), "b.ged");
  EXPECT_EQ(reader.lines_read(), 5);
  EXPECT_EQ(reader.valid_lines(), 4);
}

// The folder, the space and the capitals must come through unchanged.
TEST_F(ReaderTest, MessagesNameTheFileAsGiven) {
  walk_bytes("0 HEAD\nbad\n", "dir/My File.GED");
  EXPECT_EQ(console_, "dir/My File.GED: 2: Malformed GEDCOM line ignored\n");
}

TEST_F(ReaderTest, ProgressMessageAtEveryThousandthLineAcrossFiles) {
  line_reader reader;
  std::string file;
  for (int i = 0; i < 1500; ++i) file += "0 NOTE x\n";
  byte_source first(file);
  reader.reset(first, "a.ged");
  walk(reader);
  EXPECT_EQ(console_, "Read 1000 GEDCOM lines\n");
  byte_source second(file);
  reader.reset(second, "b.ged");
  walk(reader);
  EXPECT_EQ(console_, "Read 1000 GEDCOM lines\nRead 2000 GEDCOM lines\nRead 3000 GEDCOM lines\n");
  EXPECT_EQ(errors_, "");
}

// The navigation calls as a builder uses them.
TEST_F(ReaderTest, ADeclinedLineIsSkippedWithItsSubtree) {
  byte_source source(std::string_view("0 HEAD\n1 _UID x\n2 FOO y\n3 BAR z\n1 SOUR s\n0 TRLR\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  const gedcom_node* head = reader.next_sibling();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(describe(*head), "1: 0 - HEAD []\n");
  const gedcom_node* uid = reader.first_child();
  ASSERT_NE(uid, nullptr);
  EXPECT_EQ(uid->tag, nullptr);
  const gedcom_node* sour = reader.next_sibling();
  ASSERT_NE(sour, nullptr);
  EXPECT_EQ(describe(*sour), "5: 1 - SOUR [s]\n");
  // The trailer is shallower than level 1, so the call only closes the group. The line stays
  // pending, and the next call at level 0 hands it out.
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.cursor_level(), 0);
  const gedcom_node* trlr = reader.next_sibling();
  ASSERT_NE(trlr, nullptr);
  EXPECT_EQ(describe(*trlr), "6: 0 - TRLR []\n");
  EXPECT_EQ(reader.first_child(), nullptr);
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.cursor_level(), -1);
  // Calls past the end must stay harmless and keep giving nullptr.
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.first_child(), nullptr);
  EXPECT_EQ(console_, "");
}

TEST_F(ReaderTest, ASkippedSubtreeKeepsItsOwnStructure) {
  // D is read while the cursor stands at the skipped C, so it is no jump.
  byte_source source(std::string_view("0 A\n1 B\n2 C\n3 D\n1 E\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  ASSERT_NE(reader.next_sibling(), nullptr);
  ASSERT_NE(reader.first_child(), nullptr);
  const gedcom_node* e = reader.next_sibling();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(describe(*e), "5: 1 - ? []\n");
  // Measured from B, the line last handed out at level 1, D at level 3 would have caused a
  // message.
  EXPECT_EQ(console_, "");
}

TEST_F(ReaderTest, FirstChildLeavesALineThatIsNoChildPending) {
  byte_source source(std::string_view("0 A\n0 B\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  ASSERT_NE(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.first_child(), nullptr);
  EXPECT_EQ(reader.cursor_level(), 0);
  // The repeated call shows that a failed first_child neither consumes the pending line nor moves
  // the cursor, so B is still there for next_sibling.
  EXPECT_EQ(reader.first_child(), nullptr);
  const gedcom_node* b = reader.next_sibling();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->line_number, 2);
}

TEST_F(ReaderTest, EndOfInputEndsEveryOpenGroupOneCallAtATime) {
  byte_source source(std::string_view("0 A\n1 B\n2 C\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  reader.next_sibling();
  reader.first_child();
  reader.first_child();
  EXPECT_EQ(reader.cursor_level(), 2);
  // At the end of the input, too, first_child leaves the cursor alone; only next_sibling moves it
  // up, here from 2 to 1, 0 and -1.
  EXPECT_EQ(reader.first_child(), nullptr);
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.cursor_level(), 1);
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.cursor_level(), 0);
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(reader.cursor_level(), -1);
}

TEST_F(ReaderTest, KeptLinesStayValidWhileDiscardedStorageIsReused) {
  std::string file;
  for (int i = 0; i < 20000; ++i)
    file += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person " + std::to_string(i) + "\n";
  byte_source source(file);
  line_reader reader;
  reader.reset(source, "t.ged");
  std::vector<const gedcom_node*> kept;
  while (const gedcom_node* record = reader.next_sibling()) {
    kept.push_back(record);
    const gedcom_node* name = reader.first_child();
    ASSERT_NE(name, nullptr);
    // Applies to the NAME line, the last one handed out; the record's own line is kept.
    reader.discard_line();
    // This call is needed as well as checked: it brings the cursor back from level 1 to 0, where
    // the loop's next call finds the following record.
    EXPECT_EQ(reader.next_sibling(), nullptr);
  }
  ASSERT_EQ(kept.size(), 20000u);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(std::string(kept[i]->xref), "I" + std::to_string(i));
    ASSERT_EQ(kept[i]->line_number, static_cast<std::int32_t>(2 * i + 1));
  }
}

TEST_F(ReaderTest, DiscardingEveryLineKeepsStorageAtItsFirstChunks) {
  std::string file;
  for (int i = 0; i < 100000; ++i) file += "0 @I1@ INDI\n1 NAME John /Smith/\n2 GIVN John\n";
  byte_source source(file);
  line_reader reader;
  reader.reset(source, "t.ged");
  while (reader.next_sibling() != nullptr) {
    reader.discard_line();
    while (reader.first_child() != nullptr) reader.discard_line();
  }
  EXPECT_LE(reader.storage_reserved(), 2u * 1024u * 1024u);  // one chunk of nodes, one of text
}

TEST_F(ReaderTest, ReadErrorIsReportedWithTheLastLineNumber) {
  // Reading a stream opened for writing fails.
  std::filesystem::path path = std::filesystem::temp_directory_path() / "kfo_reader_test_write_only.ged";
  std::FILE* stream = std::fopen(path.c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  byte_source source(stream);
  line_reader reader;
  reader.reset(source, "w.ged");
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_TRUE(source.failed());
  // No line was read before the error, so the message carries line number 0.
  EXPECT_EQ(console_, "w.ged: 0: Error reading GEDCOM file\n");
  EXPECT_EQ(errors_, console_);
  // A second call must give nullptr again without repeating the message.
  EXPECT_EQ(reader.next_sibling(), nullptr);
  EXPECT_EQ(console_, "w.ged: 0: Error reading GEDCOM file\n");
  std::fclose(stream);
  std::filesystem::remove(path);
}

TEST_F(ReaderTest, FileStreamReadsAcrossBlockBoundaries) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "kfo_reader_test_blocks.ged";
  std::string file;
  // The lines are 13 to 17 bytes long, depending on the digits of the number, so block ends fall
  // at varying places within a line, including between CR and LF.
  for (int i = 0; i < 40000; ++i) file += "0 @I" + std::to_string(i) + "@ INDI\r\n";
  {
    // Binary mode keeps the CR LF pairs exactly as built.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
  }
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  byte_source source(stream);
  line_reader reader;
  reader.reset(source, "b.ged");
  int count = 0;
  while (const gedcom_node* line = reader.next_sibling()) {
    // The running number shows at once a line lost, doubled or cut at a block boundary.
    ASSERT_EQ(std::string(line->xref), "I" + std::to_string(count));
    ++count;
    reader.discard_line();
  }
  EXPECT_EQ(count, 40000);
  // Both are checked because a read error would also end the loop with nullptr.
  EXPECT_TRUE(source.at_end());
  EXPECT_FALSE(source.failed());
  std::fclose(stream);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace kfo
