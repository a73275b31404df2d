// The normalised printing of a parsed date, used wherever the template
// prints a date value rather than the DATE text as written.
//
// A date part that is 0 is absent and is never printed (no "0000"): it is
// dropped together with its own keyword, so FROM 1900 without TO prints
// "FROM 1900", a lone TO prints "TO 1900", BET 1890 AND with nothing after
// AND prints "BET 1890", and a value whose parts are all absent prints as
// the empty string.
#include <cstdio>
#include <ctime>

#include "date_words.h"
#include "dates.h"
#include "reporter.h"

namespace kfo {

namespace {

// One date part through strftime, so that Gregorian and Julian month
// names follow the current C locale. The year goes into the pattern as
// literal digits: %Y does not pad years below 1000, and a GEDCOM year always
// shows four digits (0950). A dual year shows its second year as written
// (1740/41), a calendar other than the Gregorian its word in front, and a
// year before the common era BCE behind.
std::string format_date_part(packed_date date, const date_part_marks& marks) {
  const int year = packed_year(date);
  const int month = packed_month(date);
  const int day = packed_day(date);
  std::tm broken_down{};
  broken_down.tm_mday = day;
  broken_down.tm_mon = month - 1;
  broken_down.tm_year = year - 1900;
  std::string pattern(calendar_prefix(marks.calendar));
  if (!pattern.empty()) pattern += ' ';
  if (day != 0 && month != 0) pattern += "%d ";
  if (month != 0) {
    const std::span<const std::string_view> codes = month_codes(marks.calendar);
    if (marks.calendar == CALENDAR_GREGORIAN || marks.calendar == CALENDAR_JULIAN) {
      pattern += "%b ";
    } else if (static_cast<std::size_t>(month) <= codes.size()) {
      pattern += codes[static_cast<std::size_t>(month - 1)];
      pattern += ' ';
    }
  }
  if (year >= 0 && year <= 9999) {
    // What "%04d" prints, without the formatting machinery: dates are
    // printed on every page of persons.
    for (int scale = 1000; scale >= 1; scale /= 10) pattern += static_cast<char>('0' + year / scale % 10);
  } else {
    pattern += format("%04d", year);
  }
  if (marks.dual_digits != 0)
    pattern += format("/%0*u", static_cast<int>(marks.dual_digits), static_cast<unsigned>(marks.dual_year));
  if (marks.before_common_era) pattern += " BCE";
  char buffer[64];
  const std::size_t length = std::strftime(buffer, sizeof buffer, pattern.c_str(), &broken_down);
  return std::string(buffer, length);
}

std::string keyed_part(const char* keyword, packed_date date, const date_part_marks& marks) {
  if (date == 0) return std::string();
  return keyword + format_date_part(date, marks);
}

std::string two_parts(const char* first_keyword, const char* second_keyword, const date_value& value) {
  std::string text = keyed_part(first_keyword, value.start, value.start_marks);
  const std::string rest = keyed_part(second_keyword, value.end, value.end_marks);
  if (!text.empty() && !rest.empty()) text += ' ';
  return text + rest;
}

}  // namespace

std::string format_date(const date_value* value) {
  if (value == nullptr) return std::string();
  switch (value->modifier) {
    case DATE_BEFORE: return keyed_part("BEF ", value->end, value->end_marks);
    case DATE_AFTER: return keyed_part("AFT ", value->start, value->start_marks);
    case DATE_BETWEEN: return two_parts("BET ", "AND ", *value);
    case DATE_PERIOD: return two_parts("FROM ", "TO ", *value);
    case DATE_ABOUT: return keyed_part("ABT ", value->start, value->start_marks);
    default: return keyed_part("", value->start, value->start_marks);
  }
}

}  // namespace kfo
