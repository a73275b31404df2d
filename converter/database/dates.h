// GEDCOM dates: the parsed form of a DATE value, its normalised printing,
// and the warnings for values that do not follow the date grammar.
//
// A packed_date holds year << 16 | month << 8 | day. The year field is
// unsigned 16 bits (years read as negative 16-bit numbers keep their bit
// pattern); month and day are 0 when absent, and the whole value 0 means
// no date part at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kfo {

enum date_modifier : std::int16_t {
  DATE_EXACT = 0,
  DATE_BEFORE = 1,
  DATE_AFTER = 2,
  DATE_BETWEEN = 3,
  DATE_PERIOD = 4,
  DATE_ABOUT = 5,  // ABT, CAL and EST alike
};

using packed_date = std::int32_t;

constexpr packed_date make_packed_date(int year, int month, int day) {
  return static_cast<packed_date>((static_cast<std::uint32_t>(year) & 0xFFFFu) << 16 |
                                  (static_cast<std::uint32_t>(month) & 0xFFu) << 8 |
                                  (static_cast<std::uint32_t>(day) & 0xFFu));
}
constexpr int packed_year(packed_date date) {
  return static_cast<int>(static_cast<std::uint32_t>(date) >> 16 & 0xFFFFu);
}
constexpr int packed_month(packed_date date) { return static_cast<int>(static_cast<std::uint32_t>(date) >> 8 & 0xFFu); }
constexpr int packed_day(packed_date date) { return static_cast<int>(static_cast<std::uint32_t>(date) & 0xFFu); }

// The calendar of a date part: GEDCOM 7 names it by a word before the
// part (GREGORIAN, JULIAN, FRENCH_R, HEBREW). The month number counts in
// that calendar's own months (13 in the French and the Hebrew ones). A
// part with an extension's own calendar, month or epoch (_ROMAN, _MONTH,
// _EPOCH) is marked as an extension's, and its month is 0.
enum date_calendar : std::uint8_t {
  CALENDAR_GREGORIAN = 0,
  CALENDAR_JULIAN = 1,
  CALENDAR_FRENCH = 2,
  CALENDAR_HEBREW = 3,
  CALENDAR_EXTENSION = 4,
};

// What a date part says beyond its packed form.
struct date_part_marks {
  std::uint8_t calendar = CALENDAR_GREGORIAN;
  bool before_common_era = false;  // BCE after the year
  std::uint8_t dual_digits = 0;    // digits of the second year of 1740/41; 0: none
  std::uint16_t dual_year = 0;     // their value (41)
};

// before: start 0, end the date; after: start the date, end 0; exact and
// about: start == end; between and period: the two dates, either may be 0.
struct date_value {
  std::int16_t modifier;
  packed_date start;
  packed_date end;
  date_part_marks start_marks{};
  date_part_marks end_marks{};
};

// Whether format_date can print the value: some part is present and none
// is in an extension calendar (whose months and epochs it cannot name).
bool has_normalised_form(const date_value& value);

// The year of a part counted from the start of the common era, near
// enough to compare with a cut-off year: Julian years as they are, Hebrew
// and French republican years moved to the common era; 0 for BCE years and
// extension calendars, which lie long ago or are unknown.
int common_era_year(packed_date part, const date_part_marks& marks);

// The whole date grammar, with GEDCOM 7's calendar words and BCE; std::nullopt
// when the value is rejected. An empty value, JAN or 12 JAN are accepted
// with every part 0.
std::optional<date_value> parse_date(std::string_view text);

// The normalised text ("BEF 03 Mar 1900", "ABT 1850", "JULIAN 12 Feb 1740/41",
// "1401 BCE"); the empty string for nullptr. Month names of the Gregorian
// and Julian calendars come from the current C locale, the others are
// GEDCOM's own (THER, TSH ...).
std::string format_date(const date_value* value);

// The rejected DATE values of one database, over all its GEDCOM files.
class rejected_dates {
 public:
  // Reports one: in full on the console for the first, then once the
  // additional-dates line, then nothing; the error file gets every one in
  // full.
  void report(std::string_view text, std::int32_t line_number);

 private:
  // A 16-bit count that holds at its maximum: wrapping back to 0 would put
  // the full message on the console again after 65536 rejections.
  std::int16_t count_ = 0;
};

}  // namespace kfo
