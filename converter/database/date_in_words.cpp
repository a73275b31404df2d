/*
 * Turns a parsed date into a phrase whose words come from a date_wording table. The modifier
 * decides which part is read, following the parser: a BEF date sits in end, an AFT or ABT date in
 * start. Each part passes through worded_part, which gives an empty string for a part of 0, and
 * then append_part, which writes day, month and year. can_word has to be asked first, because the
 * month names are looked up without a glance at the calendar; about_kind_of supplies the kind from
 * the text as written.
 */
#include "date_in_words.h"

#include "bytes.h"
#include "reporter.h"

namespace kfo {

const date_wording& english_date_wording() {
  // Built once, on the first call. The views point at string literals, so copies of the table stay
  // valid too; day_mark keeps its empty default.
  static const date_wording english = [] {
    date_wording words{};
    words.months = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    words.months_after_day = words.months;
    words.about = "about";
    words.calculated = "calculated";
    words.estimated = "estimated";
    words.before = "before";
    words.after = "after";
    words.between = "between";
    words.and_word = "and";
    words.from = "from";
    words.to = "to";
    return words;
  }();
  return english;
}

about_kind about_kind_of(std::string_view written) {
  const std::size_t start = written.find_first_not_of(' ');
  if (start == std::string_view::npos) return about_kind::about;
  // Four bytes show whether a three-letter word ends there: CALX has a letter in fourth place and
  // counts as about, while CAL alone is three bytes long and passes.
  std::string_view word = written.substr(start, 4);
  if (word.size() == 4 && word[3] != ' ') return about_kind::about;
  word = word.substr(0, 3);
  if (equals_ignoring_case(word, "CAL")) return about_kind::calculated;
  if (equals_ignoring_case(word, "EST")) return about_kind::estimated;
  return about_kind::about;
}

bool can_word(const date_value& value) {
  if (value.start == 0 && value.end == 0) return false;
  // An absent part has no say: BEF 1900 has start 0, so the calendar of its end decides.
  const bool start_gregorian = value.start == 0 || value.start_marks.calendar == CALENDAR_GREGORIAN;
  const bool end_gregorian = value.end == 0 || value.end_marks.calendar == CALENDAR_GREGORIAN;
  return start_gregorian && end_gregorian;
}

namespace {

void append_part(std::string& text, packed_date date, const date_part_marks& marks, const date_wording& words) {
  const int day = packed_day(date);
  const int month = packed_month(date);
  // Keeps month - 1 inside the twelve names. A day without a named month is dropped, leaving the
  // year.
  const bool named_month = month >= 1 && month <= 12;
  if (day != 0 && named_month) {
    text += std::to_string(day);
    text += words.day_mark;
    text += ' ';
    text += words.months_after_day[static_cast<std::size_t>(month - 1)];
    text += ' ';
  } else if (named_month) {
    text += words.months[static_cast<std::size_t>(month - 1)];
    text += ' ';
  }
  text += std::to_string(packed_year(date));
  // The width is the number of digits written, so 1700/01, held as 1 with two digits, prints /01.
  if (marks.dual_digits != 0)
    text += format("/%0*u", static_cast<int>(marks.dual_digits), static_cast<unsigned>(marks.dual_year));
  if (marks.before_common_era) text += " BCE";
}

// A part with its word before it ("before 1900"); nothing when the part is
// absent.
std::string worded_part(std::string_view word, packed_date date, const date_part_marks& marks,
                        const date_wording& words) {
  std::string text;
  if (date == 0) return text;
  if (!word.empty()) {
    text += word;
    text += ' ';
  }
  append_part(text, date, marks, words);
  return text;
}

std::string two_parts(std::string_view first_word, std::string_view second_word, const date_value& value,
                      const date_wording& words) {
  std::string text = worded_part(first_word, value.start, value.start_marks, words);
  const std::string rest = worded_part(second_word, value.end, value.end_marks, words);
  // The blank joins two present parts; a lone TO 1895 gets none in front.
  if (!text.empty() && !rest.empty()) text += ' ';
  return text + rest;
}

std::string_view about_word(about_kind kind, const date_wording& words) {
  switch (kind) {
    case about_kind::calculated: return words.calculated;
    case about_kind::estimated: return words.estimated;
    default: return words.about;
  }
}

}  // namespace

std::string format_date_in_words(const date_value& value, about_kind kind, const date_wording& words) {
  switch (value.modifier) {
    case DATE_BEFORE: return worded_part(words.before, value.end, value.end_marks, words);
    case DATE_AFTER: return worded_part(words.after, value.start, value.start_marks, words);
    case DATE_BETWEEN: return two_parts(words.between, words.and_word, value, words);
    case DATE_PERIOD: return two_parts(words.from, words.to, value, words);
    case DATE_ABOUT: return worded_part(about_word(kind, words), value.start, value.start_marks, words);
    default: return worded_part("", value.start, value.start_marks, words);
  }
}

}  // namespace kfo
