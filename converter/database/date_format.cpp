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

#include "dates.h"
#include "reporter.h"

namespace kfo {

namespace {

// One date part through strftime, so that month names follow the current
// C locale. The year goes into the pattern as literal digits: %Y does not
// pad years below 1000, and a GEDCOM year always shows four digits (0950).
std::string format_date_part(packed_date date) {
  const int year = packed_year(date);
  const int month = packed_month(date);
  const int day = packed_day(date);
  std::tm broken_down{};
  broken_down.tm_mday = day;
  broken_down.tm_mon = month - 1;
  broken_down.tm_year = year - 1900;
  std::string pattern = month != 0 && day != 0 ? "%d %b " : month != 0 ? "%b " : "";
  if (year >= 0 && year <= 9999) {
    // What "%04d" prints, without the formatting machinery: dates are
    // printed on every page of persons.
    for (int scale = 1000; scale >= 1; scale /= 10) pattern += static_cast<char>('0' + year / scale % 10);
  } else {
    pattern += format("%04d", year);
  }
  char buffer[64];
  const std::size_t length = std::strftime(buffer, sizeof buffer, pattern.c_str(), &broken_down);
  return std::string(buffer, length);
}

std::string keyed_part(const char* keyword, packed_date date) {
  if (date == 0) return std::string();
  return keyword + format_date_part(date);
}

std::string two_parts(const char* first_keyword, packed_date first, const char* second_keyword, packed_date second) {
  std::string text = keyed_part(first_keyword, first);
  const std::string rest = keyed_part(second_keyword, second);
  if (!text.empty() && !rest.empty()) text += ' ';
  return text + rest;
}

}  // namespace

std::string format_date(const date_value* value) {
  if (value == nullptr) return std::string();
  switch (value->modifier) {
    case DATE_BEFORE: return keyed_part("BEF ", value->end);
    case DATE_AFTER: return keyed_part("AFT ", value->start);
    case DATE_BETWEEN: return two_parts("BET ", value->start, "AND ", value->end);
    case DATE_PERIOD: return two_parts("FROM ", value->start, "TO ", value->end);
    case DATE_ABOUT: return keyed_part("ABT ", value->start);
    default: return keyed_part("", value->start);
  }
}

}  // namespace kfo
