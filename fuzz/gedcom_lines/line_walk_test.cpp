// Random bytes in every filter and encoding and very deep nesting, walked
// by the reader's fuzz entry as a builder would: the reader must neither
// crash nor stall nor recurse, and one file's reading must not steer the
// next.
#include <random>
#include <string>

#include "gedcom_fuzz.h"
#include "reader_test_support.h"

namespace kfo {
namespace {

using testing::gedcom_test;

class FuzzLineWalk : public gedcom_test {};

std::string random_bytes(std::mt19937& random, std::size_t size, const std::string& alphabet) {
  std::string out(size, '\0');
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (char& c : out) c = alphabet[pick(random)];
  return out;
}

TEST_F(FuzzLineWalk, RandomBytesInEveryFilterAndEncoding) {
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

TEST_F(FuzzLineWalk, DeepNestingIsWalkedWithoutRecursion) {
  std::string file;
  const int depth = 100000;
  for (int level = 0; level < depth; ++level) file += std::to_string(level) + " X\n";
  walk_counts counts = walk_all_lines(file);
  EXPECT_EQ(counts.lines_handed_out, 32768);  // levels 0..32767; deeper ones jump out of 16 bits
  EXPECT_EQ(counts.deepest_level, 32767);
}

TEST_F(FuzzLineWalk, FuzzEntryWalksEveryLineAndRestoresTheCharacterSet) {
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
