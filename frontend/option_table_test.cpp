// The option table: slots in order, kinds, removal, the 100-slot limit and
// the summary.
#include "option_table.h"

#include <gtest/gtest.h>

namespace kinfolio {
namespace {

// Wraps a literal as a present string. The view borrows the characters, which works because
// literals live as long as the program. text("") is still a present, empty string, unlike nullopt,
// which removes an option.
std::optional<std::string_view> text(const char* s) { return std::string_view(s); }

TEST(OptionTable, AnOptionIsFoundOnlyWithItsOwnKind) {
  option_table table;
  table.set_option("INDEX_WIDTH", 28);
  table.set_option("LANGUAGE", text("French"));
  EXPECT_EQ(table.get_integer("INDEX_WIDTH"), 28);
  EXPECT_EQ(table.get_string("INDEX_WIDTH"), std::nullopt);
  EXPECT_EQ(table.get_string("LANGUAGE"), "French");
  EXPECT_EQ(table.get_integer("LANGUAGE"), std::nullopt);
  EXPECT_EQ(table.get_string("language"), std::nullopt) << "names are case-sensitive";

  // Setting a name again with the other kind replaces the kind along with the value, so the
  // integer 28 is gone and "28" is not converted back to a number.
  table.set_option("INDEX_WIDTH", text("28"));
  EXPECT_EQ(table.get_integer("INDEX_WIDTH"), std::nullopt);
  EXPECT_EQ(table.get_string("INDEX_WIDTH"), "28");
  table.set_option("INDEX_WIDTH", 30);
  EXPECT_EQ(table.get_integer("INDEX_WIDTH"), 30);
}

TEST(OptionTable, SlotsKeepTheirPlaceAndAFreedSlotIsReusedFirst) {
  option_table table;
  table.set_option("A", 1);
  table.set_option("B", text("b"));
  table.set_option("C", 3);
  table.set_option("A", 10);  // replaced in place
  EXPECT_EQ(table.options_summary(), "-D A=10 -D B=b -D C=3 ");

  table.set_option("B", std::nullopt);
  EXPECT_EQ(table.get_string("B"), std::nullopt);
  EXPECT_EQ(table.options_summary(), "-D A=10 -D C=3 ");
  // B sat in slot 1 and left a gap between A in slot 0 and C in slot 2. D fills that gap and is
  // therefore listed before C.
  table.set_option("D", text("d"));
  EXPECT_EQ(table.options_summary(), "-D A=10 -D D=d -D C=3 ");

  // Removing a name that was never stored must not take a slot or disturb the others.
  table.set_option("NEVER_SET", std::nullopt);
  EXPECT_EQ(table.options_summary(), "-D A=10 -D D=d -D C=3 ");
  table.set_option("A", std::nullopt);  // an integer is removed by "no string" too
  EXPECT_EQ(table.options_summary(), "-D D=d -D C=3 ");

  table.clear_options();
  EXPECT_EQ(table.options_summary(), "");
  for (const auto& slot : table.slot_list()) EXPECT_FALSE(slot.has_value());
}

TEST(OptionTable, TheHundredAndFirstOptionIsDropped) {
  option_table table;
  // N0 to N99 fill slots 0 to 99 exactly, so EXTRA finds no free slot.
  for (int i = 0; i < 100; ++i) table.set_option("N" + std::to_string(i), i);
  table.set_option("EXTRA", 1);
  EXPECT_EQ(table.get_integer("EXTRA"), std::nullopt);
  EXPECT_EQ(table.get_integer("N99"), 99);
  // A full table still takes new values for the names it holds, and a
  // removal makes room again.
  table.set_option("N5", text("five"));
  EXPECT_EQ(table.get_string("N5"), "five");
  table.set_option("N0", std::nullopt);
  table.set_option("EXTRA", 1);
  EXPECT_EQ(table.get_integer("EXTRA"), 1);
  EXPECT_TRUE(table.slot_list()[0].has_value());
  EXPECT_EQ(table.slot_list()[0]->name, "EXTRA");
}

TEST(OptionTable, TheSummaryLeavesOutTheMainDialogsOwnOptions) {
  option_table table;
  table.set_option("GEDCOM_FILE", text("family.ged"));
  table.set_option("FAMILY_GROUPS", 1);
  table.set_option("OPTIONS_FILE", text("my.ini"));
  table.set_option("ADDITIONAL_OPTIONS", text("-D X=1"));
  table.set_option("MAILTO", text("a\"b"));
  table.set_option("INDEX_WIDTH", -5);
  table.set_option("HOMEPAGE", text(""));
  // The quote in MAILTO comes out unescaped, and an empty string still prints its name and equals
  // sign. Each entry ends in a blank, the last one too.
  EXPECT_EQ(table.options_summary(), "-D FAMILY_GROUPS=1 -D MAILTO=a\"b -D INDEX_WIDTH=-5 -D HOMEPAGE= ");
}

}  // namespace
}  // namespace kinfolio
