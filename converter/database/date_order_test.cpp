/*
 * Checks sort keys made from GEDCOM text, first the day inside the key, then the rank among dates
 * of one day, and last the values that get no key. key_of joins parsing and key making, so the
 * first two tests read as plain comparisons.
 */
#include "date_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace kfo {
namespace {

// Rejected text and a date without a key both give an empty result here, which is why the last
// test calls parse_date itself.
std::optional<std::int64_t> key_of(const char* text) {
  const std::optional<date_value> parsed = parse_date(text);
  return parsed ? date_sort_key(*parsed) : std::nullopt;
}

// Days checked against the calendars' published tables: 1 January 2000,
// the Hebrew new year 5785 (3 October 2024), Passover 5785 (13 April
// 2025), the first day of the republic (22 September 1792) and of its year
// IV (23 September 1795, after the leap year III).
TEST(DateOrder, EarliestDayInEveryCalendar) {
  struct day_case {
    const char* text;
    std::int64_t day;
  };
  const day_case cases[] = {
      {"1 JAN 2000", 2451545},
      {"2000", 2451545},
      {"JAN 2000", 2451545},
      {"31 DEC 1999", 2451544},
      {"JULIAN 1 JAN 2000", 2451558},
      {"HEBREW 1 TSH 5785", 2460587},
      {"HEBREW 15 NSN 5785", 2460779},
      {"FRENCH_R 1 VEND 1", 2375840},
      {"FRENCH_R 1 VEND 4", 2376936},
      {"1 JAN 1 BCE", 1721060},
      {"1 JAN 1", 1721426},
      {"1 JAN 1740/41", 2356948},
      {"1 JAN 1741", 2356948},
      {"BET 1850 AND 1860", 2396759},
      {"FROM 1850 TO 1860", 2396759},
      {"TO 1850", 2396759},
      {"BEF 1850", 2396759},
      {"AFT 1850", 2396759},
  };
  for (const day_case& c : cases) {
    const std::optional<std::int64_t> key = key_of(c.text);
    ASSERT_TRUE(key.has_value()) << c.text;
    // Dividing by four drops the rank, so BEF 1850 and AFT 1850 share the day of 1850.
    EXPECT_EQ(*key / 4, c.day) << c.text;
  }
}

TEST(DateOrder, DatesOfOneDayRankBeforeExactAfter) {
  EXPECT_LT(key_of("BEF 1850"), key_of("1850"));
  EXPECT_LT(key_of("TO 1850"), key_of("ABT 1850"));
  EXPECT_EQ(key_of("1850"), key_of("ABT 1850"));
  EXPECT_EQ(key_of("1850"), key_of("BET 1850 AND 1900"));
  EXPECT_LT(key_of("1850"), key_of("AFT 1850"));
  // The key of AFT 1850 is its day times four plus 2, still below the next day's lowest key, which
  // is 4 higher than that day's.
  EXPECT_LT(key_of("AFT 1850"), key_of("2 JAN 1850"));
  EXPECT_LT(key_of("500 BCE"), key_of("400 BCE"));
  EXPECT_LT(key_of("400 BCE"), key_of("1 JAN 1"));
}

TEST(DateOrder, DatesWithoutAPlaceInTime) {
  // The first three have no year and so parts of 0; _ROMAN has a year but no known calendar.
  for (const char* text : {"", "JAN", "12 JAN", "_ROMAN 2700"}) {
    const std::optional<date_value> parsed = parse_date(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_FALSE(date_sort_key(*parsed).has_value()) << text;
  }
}

}  // namespace
}  // namespace kfo
