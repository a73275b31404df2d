// A parsed date written out in words of the reader's language: month names
// and the words for about, before, between ... that an output program
// supplies (the date qualifier WORDED reads them from its variables).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dates.h"

namespace kfo {

struct date_wording {
  // The months named alone (March 1901) and after a day (5 March 1901);
  // languages such as Finnish inflect the second.
  std::array<std::string_view, 12> months;
  std::array<std::string_view, 12> months_after_day;
  std::string_view day_mark;  // after the day's number: "." in German (5. März 1901)
  std::string_view about;
  std::string_view calculated;
  std::string_view estimated;
  std::string_view before;
  std::string_view after;
  std::string_view between;
  std::string_view and_word;
  std::string_view from;
  std::string_view to;
};

// The English words: January ... December, about, calculated, estimated,
// before, after, between, and, from, to; no day mark.
const date_wording& english_date_wording();

// Which word an about-date takes: GEDCOM's ABT, CAL and EST parse alike,
// so the first word of the value as written tells them apart.
enum class about_kind : std::uint8_t { about, calculated, estimated };
about_kind about_kind_of(std::string_view written);

// Whether the value can be written in words: some part is present and
// every present part is in the Gregorian calendar.
bool can_word(const date_value& value);

// "5 March 1901", "about 1850", "before 3 March 1900", "between 1890 and
// 1895", "from March 1890 to 1895": the day without a leading zero, the
// year as a number, a dual year and BCE as the normalised form shows them;
// an absent part is left out with its word, as in the normalised form.
std::string format_date_in_words(const date_value& value, about_kind kind, const date_wording& words);

}  // namespace kfo
