/*
 * Checks the worded form of dates by running GEDCOM text through parse_date, can_word,
 * about_kind_of and format_date_in_words in turn. One table gives the expected English and German
 * phrases for the same input, so the two wordings share a parse and differ just in their words.
 * Further tests cover a language with two month forms, values that can_word refuses, and the
 * choice of the about word.
 */
#include "date_in_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kfo {
namespace {

struct worded_case {
  const char* written;
  const char* english;
  const char* german;  // with the day mark and German words
};

// Every modifier, absent parts, and the marks the normalised form keeps.
const worded_case worded_cases[] = {
    {"5 MAR 1901", "5 March 1901", "5. M\xE4rz 1901"},
    {"MAR 1901", "March 1901", "M\xE4rz 1901"},
    {"1901", "1901", "1901"},
    {"950", "950", "950"},
    {"ABT 1850", "about 1850", "um 1850"},
    {"cal 1850", "calculated 1850", "errechnet 1850"},
    {"  EST 1850", "estimated 1850", "gesch\xE4tzt 1850"},
    {"BEF 3 MAR 1900", "before 3 March 1900", "vor 3. M\xE4rz 1900"},
    {"AFT 1900", "after 1900", "nach 1900"},
    {"BET 1890 AND 1895", "between 1890 and 1895", "zwischen 1890 und 1895"},
    {"BET 1890 AND", "between 1890", "zwischen 1890"},
    {"FROM 1890 TO DEC 1895", "from 1890 to December 1895", "von 1890 bis Dezember 1895"},
    {"FROM 1890", "from 1890", "von 1890"},
    {"TO 1895", "to 1895", "bis 1895"},
    {"11 FEB 1750/51", "11 February 1750/51", "11. Februar 1750/51"},
    {"44 BCE", "44 BCE", "44 BCE"},
};

date_wording german_words() {
  date_wording words = english_date_wording();
  // Bytes above 127 are written as Latin-1 escapes. A hex escape runs on as long as hex digits
  // follow, so the next letter matters: the r in M\xE4rz ends it.
  words.months = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  words.months_after_day = words.months;
  words.day_mark = ".";
  words.about = "um";
  words.calculated = "errechnet";
  words.estimated = "gesch\xE4tzt";
  words.before = "vor";
  words.after = "nach";
  words.between = "zwischen";
  words.and_word = "und";
  words.from = "von";
  words.to = "bis";
  return words;
}

TEST(DateInWords, EveryModifierInTwoLanguages) {
  const date_wording german = german_words();
  for (const worded_case& c : worded_cases) {
    SCOPED_TRACE(c.written);
    const std::optional<date_value> value = parse_date(c.written);
    // An assertion rather than an expectation, because the lines below dereference the value.
    ASSERT_TRUE(value.has_value());
    ASSERT_TRUE(can_word(*value));
    // The kind has to come from the text, since the parser gives ABT, CAL and EST the same
    // modifier. For the other modifiers the formatter ignores it.
    const about_kind kind = about_kind_of(c.written);
    EXPECT_EQ(format_date_in_words(*value, kind, english_date_wording()), c.english);
    EXPECT_EQ(format_date_in_words(*value, kind, german), c.german);
  }
}

// Languages that inflect the month after a day name it in two forms.
TEST(DateInWords, MonthAfterADayHasItsOwnForm) {
  date_wording finnish = english_date_wording();
  // Index 2 is March. The words from and to stay English, so the expected phrase mixes languages
  // on purpose.
  finnish.months[2] = "maaliskuu";
  finnish.months_after_day[2] = "maaliskuuta";
  finnish.day_mark = ".";
  const std::optional<date_value> value = parse_date("FROM MAR 1890 TO 5 MAR 1891");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(format_date_in_words(*value, about_kind::about, finnish), "from maaliskuu 1890 to 5. maaliskuuta 1891");
}

// Only Gregorian dates with some part are worded; the rest are left to
// the normalised form or the text as written.
TEST(DateInWords, OtherCalendarsAndEmptyValuesAreNotWorded) {
  // The parser accepts these four, and can_word refuses them for two reasons: a Julian or Hebrew
  // part, even beside a Gregorian one, or no part at all. JAN has no year, so its part is 0, like
  // that of the empty text.
  for (const char* written : {"JULIAN 12 FEB 1740", "BET 1700 AND HEBREW 5500", "", "JAN"}) {
    SCOPED_TRACE(written);
    const std::optional<date_value> value = parse_date(written);
    ASSERT_TRUE(value.has_value());
    EXPECT_FALSE(can_word(*value));
  }
}

TEST(DateInWords, AboutKindReadsTheFirstWordOnly) {
  EXPECT_EQ(about_kind_of("CAL 1850"), about_kind::calculated);
  EXPECT_EQ(about_kind_of("Est 1850"), about_kind::estimated);
  EXPECT_EQ(about_kind_of("ABT 1850"), about_kind::about);
  EXPECT_EQ(about_kind_of("CALX 1850"), about_kind::about);
  EXPECT_EQ(about_kind_of("CAL"), about_kind::calculated);
  EXPECT_EQ(about_kind_of(""), about_kind::about);
}

}  // namespace
}  // namespace kfo
