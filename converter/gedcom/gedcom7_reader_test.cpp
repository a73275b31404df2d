// The reader's part in GEDCOM 7: the rules a header switches on for the
// rest of its file, and the continuation lines a builder takes before the
// other sub-lines of a value.
#include <string>

#include "reader_test_support.h"

namespace kfo {
namespace {

class GedcomSevenReader : public testing::gedcom_test {};

// Reads up to the line after `until`, switches to the GEDCOM 7 rules and
// describes the rest of the file.
std::string rest_after_switch(std::string_view bytes, std::string_view until) {
  byte_source source(bytes);
  line_reader reader;
  reader.reset(source, "t.ged");
  std::string out;
  for (const gedcom_node* line = reader.next_sibling(); line != nullptr; line = reader.next_sibling()) {
    if (std::string_view(line->value, line->value_length) == until) {
      reader.use_gedcom7_rules();
      out += testing::walk(reader);
      break;
    }
    out += testing::describe(*line);
  }
  return out;
}

TEST_F(GedcomSevenReader, DoubleAtIsAnEscapeOnlyAtTheStartAfterTheSwitch) {
  EXPECT_EQ(
      rest_after_switch("0 NOTE a@@b\n0 NOTE switch\n0 NOTE a@@b\n0 NOTE @@@@x\n0 NOTE @@\n0 NOTE @x@\n", "switch"),
      "1: 0 - NOTE [a@b]\n"
      "3: 0 - NOTE [a@@b]\n"
      "4: 0 - NOTE [@@@x]\n"
      "5: 0 - NOTE [@]\n"
      "6: 0 - NOTE [@x@]\n");
}

TEST_F(GedcomSevenReader, SwitchReadsTheRestOfTheFileAsUtf8AndAResetEndsIt) {
  const std::string bytes = "0 NOTE \xC3\xA9\n0 NOTE switch\n0 NOTE \xC3\xA9 \xC5\x81\n";
  EXPECT_EQ(rest_after_switch(bytes, "switch"), "1: 0 - NOTE [\xC3\xA9]\n3: 0 - NOTE [\xE9 &#321;]\n");
  // The next file starts with the plain filter and the 5.5.1 rule again.
  EXPECT_EQ(testing::walk_bytes("0 NOTE \xC3\xA9 a@@b\n"), "1: 0 - NOTE [\xC3\xA9 a@b]\n");
}

// What a builder of a value does: take the continuations, then the other
// sub-lines.
std::string continued_walk(std::string_view bytes) {
  byte_source source(bytes);
  line_reader reader;
  reader.reset(source, "t.ged");
  std::string out;
  for (const gedcom_node* record = reader.next_sibling(); record != nullptr; record = reader.next_sibling()) {
    out += testing::describe(*record);
    for (const gedcom_node* line = reader.first_child(); line != nullptr; line = reader.next_sibling()) {
      out += testing::describe(*line);
      const std::int16_t level = line->level;
      while (const gedcom_node* more = reader.continuation_of(level)) out += "  + " + testing::describe(*more);
      out += testing::walk_children(reader);
    }
  }
  return out;
}

TEST_F(GedcomSevenReader, ContinuationsComeBeforeTheOtherSubLinesOfTheirLine) {
  EXPECT_EQ(continued_walk("0 INDI\n"
                           "1 PLAC Little\n"
                           "2 CONC ton\n"
                           "3 _X under the continuation\n"
                           "4 _Y deeper still\n"
                           "2 CONT Shire\n"
                           "2 FORM town\n"
                           "2 CONC not right below\n"
                           "1 NOTE none\n"
                           "2 FORM x\n"
                           "1 PAGE last\n"
                           "2 CONC line\n"
                           "0 TRLR\n"),
            "1: 0 - INDI []\n"
            "2: 1 - PLAC [Little]\n"
            "  + 3: 2 - CONC [ton]\n"
            "  + 6: 2 - CONT [Shire]\n"
            "7: 2 - FORM [town]\n"
            "8: 2 - CONC [not right below]\n"
            "9: 1 - NOTE [none]\n"
            "10: 2 - FORM [x]\n"
            "11: 1 - PAGE [last]\n"
            "  + 12: 2 - CONC [line]\n"
            "13: 0 - TRLR []\n");
  EXPECT_EQ(console_, "");
}

TEST_F(GedcomSevenReader, NoContinuationAtTheEndOfTheInputOrOfTheGroup) {
  byte_source source(std::string_view("0 INDI\n1 NAME x\n0 FAM\n"));
  line_reader reader;
  reader.reset(source, "t.ged");
  ASSERT_NE(reader.next_sibling(), nullptr);
  const gedcom_node* name = reader.first_child();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(reader.continuation_of(1), nullptr);
  EXPECT_EQ(reader.cursor_level(), 1);
  EXPECT_EQ(reader.first_child(), nullptr);
  EXPECT_EQ(reader.next_sibling(), nullptr);
  const gedcom_node* family = reader.next_sibling();
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(reader.continuation_of(0), nullptr);
  EXPECT_EQ(reader.next_sibling(), nullptr);
}

}  // namespace
}  // namespace kfo
