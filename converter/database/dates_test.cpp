/*
 * Checks how GEDCOM date values are packed, parsed, printed, moved to common era years and
 * reported when rejected. Most tests walk a table of texts with expected results and attach the
 * text to each failure, so a broken row can be found at once. Printing is tested twice: on values
 * built by hand, then on the output of the parser, which ties the two directions together. The
 * reporting tests share a fixture that collects console and error file output in strings.
 */
#include "dates.h"

#include <gtest/gtest.h>

#include <string>

#include "reporter.h"

namespace kfo {
namespace {

// A month or day of 0 stands for an absent field, so ymd(1901, 1, 0) is what JAN 1901 should give.
constexpr packed_date ymd(int year, int month, int day) { return make_packed_date(year, month, day); }
constexpr packed_date year_only(int year) { return make_packed_date(year, 0, 0); }

// 40000 is above 32767, so the packed value has its top bit set and is negative as a 32-bit
// integer. The accessors must shift it as unsigned, or the year would come back sign-extended.
TEST(PackedDate, FieldsRoundTripIncludingYearsAboveSigned16Bits) {
  const packed_date date = ymd(40000, 12, 31);
  EXPECT_EQ(packed_year(date), 40000);
  EXPECT_EQ(packed_month(date), 12);
  EXPECT_EQ(packed_day(date), 31);
  // Pins the bit layout itself, which a round trip alone would not: 124583936 + 256 + 12 =
  // 124584204.
  EXPECT_EQ(ymd(1901, 1, 12), 1901 * 65536 + 1 * 256 + 12);
  // A year read as a negative 16-bit number keeps its bit pattern.
  EXPECT_EQ(packed_year(make_packed_date(-25536, 0, 0)), 40000);
}

// Only the modifier and the two packed dates are compared. The marks are not, so 1750/51 counts
// here simply as the year 1750; the second year is checked in CalendarsEpochsAndDualYears.
struct accepted_case {
  const char* text;
  std::int16_t modifier;
  packed_date start;
  packed_date end;
};

TEST(ParseDate, AcceptedValues) {
  // Near misses of these rows stand in the rejected table: 1901? passes but 1901 ? does not, and
  // BET 1890 AND passes but BET 1890 does not. 31 FEB is accepted because a day is not checked
  // against the length of its month. The \xE9 literal is split in two because a hex escape would
  // otherwise take the digits of 1901 as its own.
  const accepted_case cases[] = {
      {"1901", DATE_EXACT, year_only(1901), year_only(1901)},
      {"12 JAN 1901", DATE_EXACT, ymd(1901, 1, 12), ymd(1901, 1, 12)},
      {"12 jan 1901", DATE_EXACT, ymd(1901, 1, 12), ymd(1901, 1, 12)},
      {"12  JAN 1901", DATE_EXACT, ymd(1901, 1, 12), ymd(1901, 1, 12)},
      {"JAN 1901", DATE_EXACT, ymd(1901, 1, 0), ymd(1901, 1, 0)},
      {"12-Jan-1901", DATE_EXACT, ymd(1901, 1, 12), ymd(1901, 1, 12)},
      {"Jan. 1901", DATE_EXACT, ymd(1901, 1, 0), ymd(1901, 1, 0)},
      {"  7 dEc 1850  ", DATE_EXACT, ymd(1850, 12, 7), ymd(1850, 12, 7)},
      {"1750/51", DATE_EXACT, year_only(1750), year_only(1750)},
      {"1 MAR 1750/51", DATE_EXACT, ymd(1750, 3, 1), ymd(1750, 3, 1)},
      {"1901?", DATE_EXACT, year_only(1901), year_only(1901)},
      {"44BC", DATE_EXACT, year_only(44), year_only(44)},
      // After a slash the number is no year, but it still serves as the day.
      {"12/25 JAN 1900", DATE_EXACT, ymd(1900, 1, 12), ymd(1900, 1, 12)},
      // A dual year is a year wherever it stands; a B suffix with text
      // after it gives no date, so a period keeps only its end.
      {"FROM 1750/51 TO 1760", DATE_PERIOD, year_only(1750), year_only(1760)},
      {"BET 1 JAN 1750/51 AND 1760", DATE_BETWEEN, ymd(1750, 1, 1), year_only(1760)},
      {"FROM 44BC XYZ", DATE_PERIOD, 0, 0},
      // A byte above 127 just after the month is its one separator.
      {"12 JAN\xE9"
       "1901",
       DATE_EXACT, ymd(1901, 1, 12), ymd(1901, 1, 12)},
      {"31 FEB 1900", DATE_EXACT, ymd(1900, 2, 31), ymd(1900, 2, 31)},
      {"0 JAN 1900", DATE_EXACT, ymd(1900, 1, 0), ymd(1900, 1, 0)},
      {"65535", DATE_EXACT, year_only(65535), year_only(65535)},
      {"40000", DATE_EXACT, year_only(40000), year_only(40000)},
      {"ABT 1850", DATE_ABOUT, year_only(1850), year_only(1850)},
      {"cal 1850", DATE_ABOUT, year_only(1850), year_only(1850)},
      {"EST 1850", DATE_ABOUT, year_only(1850), year_only(1850)},
      {"BEF 3 MAR 1900", DATE_BEFORE, 0, ymd(1900, 3, 3)},
      {"BEF 1900", DATE_BEFORE, 0, year_only(1900)},
      {"AFT 1900", DATE_AFTER, year_only(1900), 0},
      {"aft  JUN 1900", DATE_AFTER, ymd(1900, 6, 0), 0},
      {"BET 1890 AND 1895", DATE_BETWEEN, year_only(1890), year_only(1895)},
      {"bet 2 JAN 1890 and 3 FEB 1895", DATE_BETWEEN, ymd(1890, 1, 2), ymd(1895, 2, 3)},
      {"FROM 1890 TO 1895", DATE_PERIOD, year_only(1890), year_only(1895)},
      {"From May 1890 To 1895", DATE_PERIOD, ymd(1890, 5, 0), year_only(1895)},
      // Missing second parts: the end stays 0.
      {"FROM 1900", DATE_PERIOD, year_only(1900), 0},
      {"FROM 1900 XYZ", DATE_PERIOD, year_only(1900), 0},
      {"BET 1890 AND", DATE_BETWEEN, year_only(1890), 0},
      {"BET 1890 OR", DATE_BETWEEN, year_only(1890), 0},
      // A lone TO is a period without a start.
      {"TO 1900", DATE_PERIOD, 0, year_only(1900)},
      // Accepted without a usable date.
      {"", DATE_EXACT, 0, 0},
      {"   ", DATE_EXACT, 0, 0},
      {"JAN", DATE_EXACT, 0, 0},
      {"12 JAN", DATE_EXACT, 0, 0},
      {"JAN ", DATE_EXACT, 0, 0},
      {"BEF ", DATE_BEFORE, 0, 0},
  };
  for (const accepted_case& c : cases) {
    const std::optional<date_value> parsed = parse_date(c.text);
    // ASSERT leaves the whole test on the first rejected text, because the lines below dereference
    // the optional. The quotes in the message make the empty and blank texts visible.
    ASSERT_TRUE(parsed.has_value()) << "'" << c.text << "'";
    EXPECT_EQ(parsed->modifier, c.modifier) << "'" << c.text << "'";
    EXPECT_EQ(parsed->start, c.start) << "'" << c.text << "'";
    EXPECT_EQ(parsed->end, c.end) << "'" << c.text << "'";
  }
}

TEST(ParseDate, RejectedValues) {
  // The large numbers show what wrapping would do: 65548 - 65536 = 12, so 65548 JAN 1900 would
  // pass as 12 JAN 1900, and 70000 would become the year 4464. 40000 JAN fits 16 bits but is no
  // day.
  const char* const cases[] = {
      "INT 1900",
      "(about 1900)",
      "  (about 1900)",
      "@#DJULIAN@ 1700",
      "1 JANUARY 1901",
      "JANUARY 1901",
      "12/25/1901",
      "1900 XYZ",
      "1901 ?",
      "44B C",
      "12JAN1901",
      "BET 1890",
      "BET 1890 ",
      "BET 1890 XYZ 1895",
      "FROM 1890 TO 1895 AND",
      "32 JAN 1900",
      "12 D\xC9"
      "C 1901",
      "1 F\xC9V 1900",
      // A keyword that ends the value.
      "BEF",
      "ABT",
      "FROM",
      "TO",
      "bet",
      // Calendar escapes after a keyword.
      "BEF @#DJULIAN@ 1700",
      "ABT @#DGREGORIAN@ 1850",
      "FROM @#DJULIAN@",
      "FROM @#DJULIAN@ 1700 TO 1710",
      "FROM 1700 TO @#DJULIAN@ 1710",
      "BET @#DJULIAN@",
      "BET 1700 AND @#DJULIAN@ 1710",
      // Numbers beyond 16 bits would wrap to an unrelated year or day.
      "65536",
      "70000",
      "1 JAN 70000",
      "65548 JAN 1900",
      "40000 JAN 1900",
      "ABT 99999999999999999999",
  };
  // Nothing is dereferenced here, so EXPECT is enough and the remaining texts are still tried
  // after a failure.
  for (const char* text : cases) EXPECT_FALSE(parse_date(text).has_value()) << "'" << text << "'";
}

// The rows give three fields of the value, which leaves both sets of marks at their defaults:
// Gregorian, common era, no dual year.
struct format_case {
  date_value value;
  const char* text;
};

TEST(FormatDate, NormalisedText) {
  // Years are padded to four digits and days to two. A part is dropped only when its whole packed
  // value is 0: year 0 with month 6 still prints as Jun 0000. The unknown modifier 17 prints the
  // start alone, without a keyword. The English month names hold only while the test program runs
  // in a C locale that has them.
  const format_case cases[] = {
      {{DATE_EXACT, ymd(1901, 1, 12), ymd(1901, 1, 12)}, "12 Jan 1901"},
      {{DATE_EXACT, ymd(1901, 3, 5), ymd(1901, 3, 5)}, "05 Mar 1901"},
      {{DATE_EXACT, ymd(1901, 1, 0), ymd(1901, 1, 0)}, "Jan 1901"},
      {{DATE_EXACT, year_only(1901), year_only(1901)}, "1901"},
      {{DATE_EXACT, year_only(950), year_only(950)}, "0950"},
      {{DATE_EXACT, ymd(44, 12, 1), ymd(44, 12, 1)}, "01 Dec 0044"},
      {{DATE_EXACT, ymd(0, 6, 0), ymd(0, 6, 0)}, "Jun 0000"},
      {{DATE_EXACT, year_only(40000), year_only(40000)}, "40000"},
      {{DATE_BEFORE, 0, ymd(1900, 3, 3)}, "BEF 03 Mar 1900"},
      {{DATE_AFTER, year_only(1900), 0}, "AFT 1900"},
      {{DATE_BETWEEN, year_only(1890), ymd(1895, 11, 0)}, "BET 1890 AND Nov 1895"},
      {{DATE_PERIOD, year_only(1890), year_only(1895)}, "FROM 1890 TO 1895"},
      {{DATE_ABOUT, year_only(1850), year_only(1850)}, "ABT 1850"},
      {{17, year_only(1850), year_only(1870)}, "1850"},
      // Absent parts are dropped with their keyword.
      {{DATE_PERIOD, year_only(1900), 0}, "FROM 1900"},
      {{DATE_PERIOD, 0, year_only(1900)}, "TO 1900"},
      {{DATE_PERIOD, 0, 0}, ""},
      {{DATE_BETWEEN, year_only(1890), 0}, "BET 1890"},
      {{DATE_BETWEEN, 0, year_only(1895)}, "AND 1895"},
      {{DATE_BETWEEN, 0, 0}, ""},
      {{DATE_EXACT, 0, 0}, ""},
      {{DATE_ABOUT, 0, 0}, ""},
      {{DATE_BEFORE, 0, 0}, ""},
      {{DATE_AFTER, 0, 0}, ""},
  };
  for (const format_case& c : cases) EXPECT_EQ(format_date(&c.value), c.text) << c.text;
  EXPECT_EQ(format_date(nullptr), "");
}

TEST(FormatDate, ParsedValuesPrintInOneForm) {
  // Different spellings meet in one text: CAL and EST both parse to DATE_ABOUT, which prints as
  // ABT. 12 JAN parses with both parts 0 and therefore prints as nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"12 jan 1901", "12 Jan 1901"},
      {"5-mar-1901", "05 Mar 1901"},
      {"ABT 1850", "ABT 1850"},
      {"CAL 1850", "ABT 1850"},
      {"est 1850", "ABT 1850"},
      {"TO 1900", "TO 1900"},
      {"FROM 1900", "FROM 1900"},
      {"BET 1890 AND", "BET 1890"},
      {"12 JAN", ""},
      {"950", "0950"},
  };
  for (const auto& [text, expected] : cases) {
    const std::optional<date_value> parsed = parse_date(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(format_date(&*parsed), expected) << text;
  }
}

// GEDCOM 7's calendar words and BCE, and dual years, as format_date shows
// them; extension calendars are accepted but have no normalised form.
TEST(ParseDate, CalendarsEpochsAndDualYears) {
  // GREGORIAN is the default and is left out of the output, while the other calendar words are
  // printed before the part they belong to. The second year keeps the width it was written with,
  // so 1701/03 does not turn into 1701/3.
  const std::pair<const char*, const char*> shown[] = {
      {"GREGORIAN 8 MAR 1401", "08 Mar 1401"},
      {"JULIAN 12 FEB 1740", "JULIAN 12 Feb 1740"},
      {"julian 1700", "JULIAN 1700"},
      {"1401 BCE", "1401 BCE"},
      {"12 AUG 1401 BCE", "12 Aug 1401 BCE"},
      {"JULIAN OCT 1401 BCE", "JULIAN Oct 1401 BCE"},
      {"FRENCH_R 27 THER 77", "FRENCH_R 27 THER 0077"},
      {"FRENCH_R VEND 33", "FRENCH_R VEND 0033"},
      {"HEBREW CSH 46", "HEBREW CSH 0046"},
      {"HEBREW 26 TVT 5780", "HEBREW 26 TVT 5780"},
      {"BET JULIAN 1401 AND GREGORIAN 1408", "BET JULIAN 1401 AND 1408"},
      {"FROM 1401 BCE TO 1408", "FROM 1401 BCE TO 1408"},
      {"ABT HEBREW 5700", "ABT HEBREW 5700"},
      {"JAN 1740/41", "Jan 1740/41"},
      {"1701/03", "1701/03"},
      {"8 JAN 1699/1700", "08 Jan 1699/1700"},
      {"FROM 1750/51 TO 1760", "FROM 1750/51 TO 1760"},
      {"BEF 1 MAR 1750/51", "BEF 01 Mar 1750/51"},
  };
  for (const auto& [text, expected] : shown) {
    const std::optional<date_value> parsed = parse_date(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_TRUE(has_normalised_form(*parsed)) << text;
    EXPECT_EQ(format_date(&*parsed), expected) << text;
  }
  // One extension part is enough to deny the normalised form, as in the BET row, whose first part
  // is an ordinary date.
  const char* const extension_calendars[] = {"_ROMAN 28", "_ROMAN _MONTH 88", "_ROMAN 24 _MONTH 15",
                                             "BET 12 OCT 1950 AND _UNKNOWN 20 _MONTH 67", "ABT _ROMAN 89 BCE"};
  for (const char* text : extension_calendars) {
    const std::optional<date_value> parsed = parse_date(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_FALSE(has_normalised_form(*parsed)) << text;
  }
  // A month must belong to the calendar named before it, so JAN fails under HEBREW and THER under
  // JULIAN. The epoch must be exactly BCE and follow the year, and ROMAN fails without the leading
  // underscore.
  const char* const rejected[] = {"HEBREW 12 JAN 1900", "JULIAN THER 1700", "1401 BC",        "1401 BCEX",
                                  "BCE 1401",           "ROMAN 28",         "@#DJULIAN@ 1700"};
  for (const char* text : rejected) EXPECT_FALSE(parse_date(text).has_value()) << text;
  // The fields behind the text.
  const std::optional<date_value> dual = parse_date("BET HEBREW 1 TSH 5700 AND 1 JAN 1740/041 BCE");
  ASSERT_TRUE(dual.has_value());
  // TSH is month 1 in the Hebrew count. The calendar word covers only its own part: JAN is
  // accepted after AND, though HEBREW 12 JAN 1900 is rejected.
  EXPECT_EQ(dual->start, ymd(5700, 1, 1));
  EXPECT_EQ(dual->start_marks.calendar, CALENDAR_HEBREW);
  EXPECT_EQ(dual->end, ymd(1740, 1, 1));
  EXPECT_EQ(dual->end_marks.dual_year, 41);
  // The value 41 alone would lose the leading zero of 041, so the digit count is kept beside it.
  EXPECT_EQ(dual->end_marks.dual_digits, 3);
  EXPECT_TRUE(dual->end_marks.before_common_era);
}

TEST(CommonEraYear, MovesOtherCalendarsNearTheirGregorianYear) {
  struct year_case {
    const char* text;
    int year;
  };
  // The expected shifts are 5780 - 3760 = 2020 for Hebrew and 12 + 1791 = 1803 for French years.
  // HEBREW 100 would land at -3660, and the result is 0 instead of a negative year.
  const year_case cases[] = {
      {"1901", 1901},        {"JULIAN 1700", 1700}, {"HEBREW 5780", 2020}, {"HEBREW 100", 0},
      {"FRENCH_R 12", 1803}, {"1950 BCE", 0},       {"_ROMAN 2700", 0},
  };
  for (const year_case& c : cases) {
    const std::optional<date_value> parsed = parse_date(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Checking the start is enough, since each text is an exact date with equal start and end.
    EXPECT_EQ(common_era_year(parsed->start, parsed->start_marks), c.year) << c.text;
  }
  // An absent part gives 0 too, the same answer as a BCE year, so a caller cannot tell the two
  // apart by the result.
  EXPECT_EQ(common_era_year(0, date_part_marks{}), 0);
}

// GoogleTest builds a new fixture for each test, so the rejection count starts at 0 and both
// strings start empty.
class RejectedDateReport : public ::testing::Test {
 protected:
  void SetUp() override { report().capture(&console_, &error_file_); }
  // The capture holds pointers to members of this fixture, so it must end before they are
  // destroyed. TearDown runs even when an ASSERT has left the test body early.
  void TearDown() override { report().stop_capture(); }
  rejected_dates dates_;
  std::string console_;
  std::string error_file_;
};

TEST_F(RejectedDateReport, ConsoleShowsFirstThenPointerErrorFileGetsAll) {
  dates_.report("INT 1900", 12);
  dates_.report("(about 1900)", 345);
  // The third report adds nothing to the console. Its line number does not fit 16 bits and must
  // still be printed whole.
  dates_.report("1900 XYZ", 2000000);
  EXPECT_EQ(console_,
            "Date missing or uninterpretable ('INT 1900') at GEDCOM line 12\n"
            "Additional missing or uninterpretable dates (see error file)\n");
  EXPECT_EQ(error_file_,
            "Date missing or uninterpretable ('INT 1900') at GEDCOM line 12\n"
            "Date missing or uninterpretable ('(about 1900)') at GEDCOM line 345\n"
            "Date missing or uninterpretable ('1900 XYZ') at GEDCOM line 2000000\n");
}

TEST_F(RejectedDateReport, ValueIsCopiedByteForByte) {
  // The %s must come out unchanged, which fails if the value is ever used as a format string, and
  // the byte \xC9 must not be converted. The literal is split because C is a hex digit and would
  // join the escape.
  dates_.report(
      "12 D\xC9"
      "C 1901 %s",
      7);
  EXPECT_EQ(console_,
            "Date missing or uninterpretable ('12 D\xC9"
            "C 1901 %s') at GEDCOM line 7\n");
  EXPECT_EQ(error_file_, console_);
}

TEST_F(RejectedDateReport, ConsoleStaysQuietPastTheSixteenBitRange) {
  // 70000 rounds take the count past 32767, the maximum of its type, and past 65536, where a
  // wrapped count would be 0 again.
  for (int i = 0; i < 70000; ++i) dates_.report("x", i);
  EXPECT_EQ(console_,
            "Date missing or uninterpretable ('x') at GEDCOM line 0\n"
            "Additional missing or uninterpretable dates (see error file)\n");
  const std::string last = "Date missing or uninterpretable ('x') at GEDCOM line 69999\n";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap to a huge
  // position and substr would throw.
  ASSERT_GE(error_file_.size(), last.size());
  EXPECT_EQ(error_file_.substr(error_file_.size() - last.size()), last);
}

}  // namespace
}  // namespace kfo
