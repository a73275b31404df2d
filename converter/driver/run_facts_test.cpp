/*
 * Checks the date text and parsed value at fixed moments in UTC, and which names a recording
 * keeps.
 */
#include "run_facts.h"

#include <gtest/gtest.h>

#include <string>

#include "dates.h"

namespace kfo {
namespace {

TEST(RunDay, TheDayOfTheMomentAsAGedcomDate) {
  // 2001-09-09 01:46:40 UTC.
  const run_day day(1000000000, false);
  EXPECT_STREQ(day.record().string, "9 SEP 2001");
  ASSERT_NE(day.record().parsed, nullptr);
  EXPECT_EQ(day.record().parsed->modifier, DATE_EXACT);
  EXPECT_EQ(day.record().parsed->start, make_packed_date(2001, 9, 9));
  EXPECT_EQ(day.record().parsed->end, day.record().parsed->start);
  // The last second of a year and the first of the next.
  EXPECT_STREQ(run_day(1798761599, false).record().string, "31 DEC 2026");
  // One second after the line above, the year changes. The temporary run_day lives through the
  // comparison, so the borrowed text is still valid.
  EXPECT_STREQ(run_day(1798761600, false).record().string, "1 JAN 2027");
}

TEST(GivenSettings, NamesAssignedWhileRecordingEachOnce) {
  // Notes before start and after stop are dropped, a repeated name keeps its first place, and a
  // new start empties the list.
  given_settings given;
  given.note("JOBS");
  EXPECT_EQ(given.text(), "");
  given.start();
  given.note("INDEX_WIDTH");
  given.note("JOBS");
  given.note("INDEX_WIDTH");
  given.stop();
  given.note("FILES_PER_DIRECTORY");
  EXPECT_EQ(given.text(), " INDEX_WIDTH JOBS ");
  given.start();
  EXPECT_EQ(given.text(), "");
}

}  // namespace
}  // namespace kfo
