// Input no GEDCOM program should write: random bytes, huge lines and
// levels, zero bytes, deep nesting. The reader must neither crash nor
// stall, and must say the right thing.
#include <random>
#include <string>

#include "gedcom_fuzz.h"
#include "reader_test_support.h"

namespace kfo {
namespace {

using testing::gedcom_test;
using testing::walk_bytes;

class bad_input_test : public gedcom_test {};

std::string random_bytes(std::mt19937& random, std::size_t size, const std::string& alphabet) {
  std::string out(size, '\0');
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (char& c : out) c = alphabet[pick(random)];
  return out;
}

TEST_F(bad_input_test, random_bytes_in_every_filter_and_encoding) {
  std::mt19937 random(20240101);
  std::string any_byte;
  for (int b = 0; b < 256; ++b) any_byte += static_cast<char>(b);
  // Mostly line syntax, so that the deeper paths are reached too.
  const std::string gedcom_like = "0123 @@\n\r\n  @ABCDE\xE2\xC3\xA9\xF0\x9F\xA6";
  const char* prefixes[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  for (input_filter_kind kind :
       {input_filter_kind::plain, input_filter_kind::ibm_pc, input_filter_kind::ansel, input_filter_kind::utf8}) {
    for (const char* prefix : prefixes) {
      for (int round = 0; round < 20; ++round) {
        options().input_filter = kind;
        options().character_set_locked = false;
        std::size_t size = static_cast<std::size_t>(round) * 97 + 1;
        const std::string bytes = prefix + random_bytes(random, size, round % 2 == 0 ? any_byte : gedcom_like);
        console_.clear();
        const walk_counts first = walk_all_lines(bytes);
        const std::string first_console = console_;
        console_.clear();
        const walk_counts second = walk_all_lines(bytes);
        SCOPED_TRACE(::testing::Message() << static_cast<int>(kind) << " " << round);
        // Nothing of one file's reading leaks into the next.
        EXPECT_EQ(second.lines_handed_out, first.lines_handed_out);
        EXPECT_EQ(second.bytes_seen, first.bytes_seen);
        EXPECT_EQ(console_, first_console);
        // Handed-out lines form a tree from level 0: a line of level k
        // comes after its k ancestors.
        if (first.lines_handed_out > 0) {
          EXPECT_LT(first.deepest_level, first.lines_handed_out);
        }
        // Every message is one of the reader's or the character-set choice's.
        std::size_t start = 0;
        while (start < first_console.size()) {
          std::size_t end = first_console.find('\n', start);
          ASSERT_NE(end, std::string::npos);
          const std::string line = first_console.substr(start, end - start);
          start = end + 1;
          const bool progress = line.rfind("Read ", 0) == 0 && line.find(" GEDCOM lines") != std::string::npos;
          const bool known =
              progress || (line.rfind("fuzz: ", 0) == 0 &&
                           (line.find(": Malformed GEDCOM line ignored") != std::string::npos ||
                            line.find(": Non-terminated cross-reference -- line ignored") != std::string::npos ||
                            line.find(": Ignored GEDCOM line with no tag") != std::string::npos ||
                            line.find(": Level number increased by more than one") != std::string::npos));
          EXPECT_TRUE(known) << line;
        }
      }
    }
  }
}

TEST_F(bad_input_test, a_megabyte_line_is_read_whole_and_its_storage_returned_on_discard) {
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

TEST_F(bad_input_test, a_megabyte_line_without_line_end_or_spaces) {
  std::string file = "0 " + std::string(1024 * 1024, 'T');
  EXPECT_EQ(walk_bytes(file).size(), std::string("1: 0 - ? []\n").size());
  EXPECT_EQ(walk_bytes(std::string(1024 * 1024, '7')), "");
  EXPECT_EQ(console_, "t.ged: 1: Malformed GEDCOM line ignored\n");
}

// A line past the 64 MiB bound is reported with its number and skipped,
// whether it ends with a line feed, at the end of the file or in a run of
// zero bytes; the lines around it read as usual.
TEST_F(bad_input_test, a_line_beyond_64_mib_is_reported_and_skipped) {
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

TEST_F(bad_input_test, zero_bytes_end_the_line_text) {
  using namespace std::string_literals;
  std::string file = "0 HEAD\0\0\n\0\n0 @I1\0@ INDI\n1 NAME a\0b\n0\0 TRLR\n0 TRLR\n"s;
  EXPECT_EQ(walk_bytes(file), "1: 0 - HEAD []\n4: 1 - NAME [a]\n6: 0 - TRLR []\n");
  EXPECT_EQ(console_,
            "t.ged: 3: Non-terminated cross-reference -- line ignored\n"
            "t.ged: 5: Malformed GEDCOM line ignored\n");
}

TEST_F(bad_input_test, twenty_digit_levels_are_well_formed_but_too_deep) {
  byte_source source(std::string_view("0 HEAD\n18446744073709551617 NAME x\n99999999999999999999999999999999 X\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  EXPECT_EQ(testing::walk(reader), "1: 0 - HEAD []\n");
  EXPECT_EQ(reader.valid_lines(), 3);
  EXPECT_EQ(console_,
            "t.ged: 2: Level number increased by more than one\n"
            "t.ged: 3: Level number increased by more than one\n");
}

TEST_F(bad_input_test, deep_nesting_is_walked_without_recursion) {
  std::string file;
  const int depth = 100000;
  for (int level = 0; level < depth; ++level) file += std::to_string(level) + " X\n";
  walk_counts counts = walk_all_lines(file);
  EXPECT_EQ(counts.lines_handed_out, 32768);  // levels 0..32767; deeper ones jump out of 16 bits
  EXPECT_EQ(counts.deepest_level, 32767);
}

TEST_F(bad_input_test, fuzz_entry_walks_every_line_and_restores_the_character_set) {
  walk_counts counts = walk_all_lines(
      "\xEF\xBB\xBF"
      "0 HEAD\n1 CHAR UTF-8\n2 X y\n1 NOTE @@\n0 TRLR\n");
  EXPECT_EQ(counts.lines_handed_out, 5);
  EXPECT_EQ(counts.deepest_level, 2);
  EXPECT_FALSE(options().character_set_locked);
  EXPECT_EQ(options().input_filter, input_filter_kind::plain);
}

}  // namespace
}  // namespace kfo
