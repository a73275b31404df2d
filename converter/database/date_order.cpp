/*
 * Maps dates of four calendars onto one count of days, so that they can be compared as integers.
 * date_sort_key picks the part that places the value, earliest_day fills in its missing month and
 * day and sends it to the arithmetic of its calendar, and the rank is added last. A part of 0 or
 * an extension calendar gives no day and therefore no key.
 */
#include "date_order.h"

#include <array>

namespace kfo {

namespace {

// Rounds down where C++ division rounds towards zero: -1 / 4 is 0, but the floor is -1. Leap-day
// counts need this for years before the start of a count.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t floor_mod(std::int64_t a, std::int64_t b) { return a - floor_div(a, b) * b; }

// The Julian day number of a day of the Gregorian or the Julian calendar,
// for any astronomical year.
std::int64_t western_day(std::int64_t year, int month, int day, bool julian) {
  // January and February count as months 10 and 11 of the year before, so that a leap day falls at
  // the year's end. For January a is 1 and m is 10; for March they are 0 and 0.
  const std::int64_t a = (14 - month) / 12;
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  const std::int64_t days = day + (153 * m + 2) / 5 + 365 * y + floor_div(y, 4);
  if (julian) return days - 32083;
  return days - floor_div(y, 100) + floor_div(y, 400) - 32045;
}

// The French republican calendar: twelve months of thirty days and the
// complementary days as a thirteenth, from 22 September 1792.
std::int64_t french_day(std::int64_t year, int month, int day) {
  constexpr std::int64_t first_day = 2375840;
  // floor_div(year, 4) adds a day from year 4 on, which makes year 3 the first leap year: year 4
  // starts 3 * 365 + 1 = 1096 days after first_day.
  return first_day + (year - 1) * 365 + floor_div(year, 4) + (month - 1) * 30 + (day - 1);
}

// The Hebrew calendar, counted from the mean conjunction of Tishri of
// year 1 with the four postponements of the new year.
std::int64_t hebrew_elapsed_days(std::int64_t year) {
  const std::int64_t months = floor_div(235 * year - 234, 19);
  const std::int64_t parts = 12084 + 13753 * months;
  const std::int64_t days = 29 * months + floor_div(parts, 25920);
  // Moves the new year off Sunday, Wednesday and Friday. Day 0 is a Monday, so remainders 2, 4 and
  // 6 go on by one day.
  return floor_mod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

std::int64_t hebrew_new_year(std::int64_t year) {
  constexpr std::int64_t epoch = 347998;
  const std::int64_t before = hebrew_elapsed_days(year - 1);
  const std::int64_t now = hebrew_elapsed_days(year);
  const std::int64_t after = hebrew_elapsed_days(year + 1);
  std::int64_t delay = 0;
  // No Hebrew year has 356 or 382 days. Two days' delay shortens the first to 354, and one day's
  // delay stretches the preceding year to 383.
  if (after - now == 356) {
    delay = 2;
  } else if (now - before == 382) {
    delay = 1;
  }
  return epoch + now + delay;
}

// Months in GEDCOM's order, Tishri first; ADR is Adar I in a leap year.
std::int64_t hebrew_day(std::int64_t year, int month, int day) {
  const std::int64_t start = hebrew_new_year(year);
  const std::int64_t length = hebrew_new_year(year + 1) - start;
  // Ordinary years have 353 to 355 days and leap years 383 to 385, so the last digit tells which
  // of the second and third months gains or loses a day.
  const bool leap = length > 355;
  const std::array<int, 13> month_days = {30,
                                          length % 10 == 5 ? 30 : 29,
                                          length % 10 == 3 ? 29 : 30,
                                          29,
                                          30,
                                          leap ? 30 : 29,
                                          leap ? 29 : 0,
                                          30,
                                          29,
                                          30,
                                          29,
                                          30,
                                          29};
  std::int64_t days = start;
  // ADS has no days in an ordinary year, so NSN is month 8 in both kinds of year.
  for (int m = 1; m < month && m <= 13; ++m) days += month_days[static_cast<std::size_t>(m - 1)];
  return days + (day - 1);
}

}  // namespace

std::optional<std::int64_t> earliest_day(packed_date part, const date_part_marks& marks) {
  if (part == 0) return std::nullopt;
  std::int64_t year = packed_year(part);
  const int month = packed_month(part) != 0 ? packed_month(part) : 1;
  const int day = packed_day(part) != 0 ? packed_day(part) : 1;
  if (marks.dual_digits != 0) ++year;
  switch (marks.calendar) {
    case CALENDAR_GREGORIAN:
    case CALENDAR_JULIAN:
      // 1 BCE becomes year 0, directly before year 1.
      if (marks.before_common_era) year = 1 - year;
      return western_day(year, month, day, marks.calendar == CALENDAR_JULIAN);
    case CALENDAR_FRENCH: return french_day(year, month, day);
    case CALENDAR_HEBREW: return hebrew_day(year, month, day);
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> date_sort_key(const date_value& value) {
  const bool before = value.modifier == DATE_BEFORE || (value.modifier == DATE_PERIOD && value.start == 0);
  const int rank = before ? 0 : value.modifier == DATE_AFTER ? 2 : 1;
  const std::optional<std::int64_t> day =
      value.start != 0 ? earliest_day(value.start, value.start_marks) : earliest_day(value.end, value.end_marks);
  if (!day) return std::nullopt;
  // Four leaves room for ranks 0 to 2, so a later day outweighs any rank.
  return *day * 4 + rank;
}

}  // namespace kfo
