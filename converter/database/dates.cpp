// The DATE value grammar:
//
//   value        = blanks (simple-date | keyword-date | word-date) blanks
//   keyword-date = FROM d [TO d] | BEF d | AFT d | BET d [AND d]
//                | (ABT | CAL | EST) d | TO d
//   simple-date  = [calendar] [day] [month] year [epoch]
//
// The calendar words, BCE and extensions' own words (_ROMAN) are GEDCOM 7's; a 5.5.1 calendar escape
// (@#DJULIAN@) is still rejected. A year may be a dual year (1740/41),
// whose second year is kept beside the first.
//
// Keywords and month names match whole words without regard to ASCII case;
// only the space counts as a blank, and bytes above 127 are neither letters
// nor digits.
#include "dates.h"

#include <algorithm>
#include <array>

#include "bytes.h"
#include "date_words.h"

namespace kfo {

namespace {

enum class keyword_kind : std::uint8_t { from, before, after, between, about, to };

struct keyword {
  std::string_view word;
  keyword_kind kind;
};

constexpr std::array<keyword, 8> keywords{{
    {"FROM", keyword_kind::from},
    {"BEF", keyword_kind::before},
    {"AFT", keyword_kind::after},
    {"BET", keyword_kind::between},
    {"ABT", keyword_kind::about},
    {"CAL", keyword_kind::about},
    {"EST", keyword_kind::about},
    {"TO", keyword_kind::to},
}};

constexpr std::int16_t highest_day = 31;

// The four outcomes of reading a number. "bad" follows a B suffix that
// still leaves text behind: the number read is then no year.
enum class number_result : std::uint8_t { none, at_end, more, bad };

// Digits kept of the second year of a dual year.
constexpr std::uint8_t most_dual_digits = 4;

struct number_read {
  std::int16_t value;
  number_result result;
  std::uint16_t dual_year = 0;  // the digits after a slash, when the number is a year
  std::uint8_t dual_digits = 0;
};

bool is_word_byte(unsigned char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; }

class date_parser {
 public:
  explicit date_parser(std::string_view text) : text_(text) {}

  std::optional<date_value> parse() {
    skip_blanks();
    date_value value{DATE_EXACT, 0, 0};
    const unsigned char first = peek();
    if (is_ascii_digit(first)) {
      exact_date(value);
    } else if (first == '(' || first == '@') {
      return std::nullopt;  // a date phrase or a calendar escape
    } else {
      const std::size_t word_start = pos_;
      const word split = split_word();
      const keyword* found = find_keyword(split.text);
      if (found != nullptr) {
        if (!split.had_blank) return std::nullopt;
        keyword_date(found->kind, value);
      } else {
        pos_ = word_start;
        exact_date(value);
      }
    }
    skip_blanks();
    if (!used_up() || rejected_) return std::nullopt;
    return value;
  }

 private:
  struct word {
    std::string_view text;
    bool had_blank;  // the blank after the word was consumed with it
  };

  void exact_date(date_value& value) {
    value.start = value.end = simple_date(value.start_marks);
    value.end_marks = value.start_marks;
  }

  bool used_up() const { return pos_ >= text_.size(); }
  unsigned char peek() const { return used_up() ? '\0' : static_cast<unsigned char>(text_[pos_]); }
  void skip_blanks() {
    while (!used_up() && text_[pos_] == ' ') ++pos_;
  }

  word split_word() {
    const std::size_t start = pos_;
    while (!used_up() && text_[pos_] != ' ') ++pos_;
    word result{text_.substr(start, pos_ - start), !used_up()};
    if (result.had_blank) ++pos_;
    return result;
  }

  static const keyword* find_keyword(std::string_view text) {
    for (const keyword& k : keywords)
      if (equals_ignoring_case(text, k.word)) return &k;
    return nullptr;
  }

  // A lone TO keeps its date as the end of a period with no start, so that
  // it prints as "TO 1900" instead of as an exact value without a date.
  void keyword_date(keyword_kind kind, date_value& value) {
    switch (kind) {
      case keyword_kind::from:
        value.modifier = DATE_PERIOD;
        value.start = date_after_keyword(value.start_marks);
        if (!used_up() && equals_ignoring_case(split_word().text, "TO"))
          value.end = date_after_keyword(value.end_marks);
        break;
      case keyword_kind::before:
        value.modifier = DATE_BEFORE;
        value.end = date_after_keyword(value.end_marks);
        break;
      case keyword_kind::after:
        value.modifier = DATE_AFTER;
        value.start = date_after_keyword(value.start_marks);
        break;
      case keyword_kind::between:
        value.modifier = DATE_BETWEEN;
        value.start = date_after_keyword(value.start_marks);
        if (used_up()) {
          rejected_ = true;
          break;
        }
        if (equals_ignoring_case(split_word().text, "AND")) value.end = date_after_keyword(value.end_marks);
        break;
      case keyword_kind::about:
        value.modifier = DATE_ABOUT;
        value.start = value.end = date_after_keyword(value.start_marks);
        value.end_marks = value.start_marks;
        break;
      case keyword_kind::to:
        value.modifier = DATE_PERIOD;
        value.end = date_after_keyword(value.end_marks);
        break;
    }
  }

  // A calendar escape after a keyword rejects the value, also where the
  // word split after FROM or BET would otherwise swallow the escape.
  packed_date date_after_keyword(date_part_marks& marks) {
    skip_blanks();
    if (peek() == '@') {
      rejected_ = true;
      return 0;
    }
    return simple_date(marks);
  }

  // The one character after the digits is a separator of any kind; a slash
  // also takes the second half of a dual year (1750/51) and a B drops the
  // rest of its word (44BC).
  number_read read_number() {
    skip_blanks();
    if (!is_ascii_digit(peek())) return {0, number_result::none};
    std::uint32_t magnitude = 0;
    while (is_ascii_digit(peek())) {
      if (magnitude <= 0xFFFFu) magnitude = magnitude * 10 + (static_cast<unsigned char>(text_[pos_]) - '0');
      ++pos_;
    }
    // Beyond 16 bits the number would wrap to an unrelated day or year
    // (65548 JAN to 12 JAN); such a value is rejected instead.
    if (magnitude > 0xFFFFu) rejected_ = true;
    number_read read{wrap16(magnitude), number_result::at_end};
    if (used_up()) return read;
    const char separator = text_[pos_++];
    bool suffix_dropped = false;
    if (separator == '/') {
      while (is_ascii_digit(peek())) {
        if (read.dual_digits < most_dual_digits) {
          read.dual_year = static_cast<std::uint16_t>(read.dual_year * 10 + (text_[pos_] - '0'));
          ++read.dual_digits;
        }
        ++pos_;
      }
    } else if (separator == 'B') {
      while (!used_up() && text_[pos_] != ' ') ++pos_;
      suffix_dropped = true;
    }
    skip_blanks();
    if (!used_up()) read.result = suffix_dropped ? number_result::bad : number_result::more;
    return read;
  }

  // The run of word bytes (letters, digits, underscores) that starts here.
  std::string_view word_here() const {
    std::size_t end = pos_;
    while (end < text_.size() && is_word_byte(static_cast<unsigned char>(text_[end]))) ++end;
    return text_.substr(pos_, end - pos_);
  }

  // A calendar word here, taken with the blanks after it; Gregorian when
  // there is none.
  std::uint8_t calendar_here() {
    const std::string_view here = word_here();
    if (here.empty() || is_ascii_digit(static_cast<unsigned char>(here.front()))) return CALENDAR_GREGORIAN;
    std::uint8_t calendar = CALENDAR_EXTENSION;
    if (here.front() != '_') {
      const auto known = std::find_if(calendar_words.begin(), calendar_words.end(),
                                      [&](const calendar_word& c) { return equals_ignoring_case(here, c.word); });
      if (known == calendar_words.end()) return CALENDAR_GREGORIAN;
      calendar = known->calendar;
    }
    pos_ += here.size();
    skip_blanks();
    return calendar;
  }

  // BCE after a year, or an extension's own epoch (_EPOCH), taken when it
  // is a whole word, with the blanks after it (as a year's are).
  void epoch_here(date_part_marks& marks) {
    const std::string_view here = word_here();
    const bool bce = equals_ignoring_case(here, "BCE");
    if (!bce && !is_extension_word(here)) return;
    if (pos_ + here.size() < text_.size() && text_[pos_ + here.size()] != ' ') return;
    pos_ += here.size();
    skip_blanks();
    if (bce) {
      marks.before_common_era = true;
    } else {
      marks.calendar = CALENDAR_EXTENSION;
    }
  }

  static bool is_extension_word(std::string_view word) { return word.size() > 1 && word.front() == '_'; }

  static packed_date year_part(const number_read& year, int month, int day, date_part_marks& marks) {
    marks.dual_year = year.dual_year;
    marks.dual_digits = year.dual_digits;
    return make_packed_date(year.value, month, day);
  }

  struct month_found {
    int number;          // 1 to 13; 0 in an extension calendar
    std::size_t length;  // 0: no month here
  };

  // The month of the calendar whose code is the whole run of letters here.
  // An extension's own month (_MONTH) stands in any calendar, and in an
  // extension calendar so does the code of any calendar's month; such a
  // month counts as 0, and the part as one of an extension.
  month_found month_here(date_part_marks& marks) const {
    const std::string_view here = word_here();
    if (is_extension_word(here)) {
      marks.calendar = CALENDAR_EXTENSION;
      return {0, here.size()};
    }
    std::size_t end = pos_;
    while (end < text_.size() && is_ascii_letter(static_cast<unsigned char>(text_[end]))) ++end;
    const std::string_view run = text_.substr(pos_, end - pos_);
    auto number_in = [&](std::span<const std::string_view> codes) {
      for (std::size_t i = 0; i < codes.size(); ++i)
        if (equals_ignoring_case(run, codes[i])) return static_cast<int>(i + 1);
      return 0;
    };
    if (marks.calendar != CALENDAR_EXTENSION) {
      const int number = number_in(month_codes(marks.calendar));
      return {number, number != 0 ? run.size() : 0};
    }
    for (std::uint8_t calendar : {CALENDAR_GREGORIAN, CALENDAR_FRENCH, CALENDAR_HEBREW})
      if (number_in(month_codes(calendar)) != 0) return {0, run.size()};
    return {0, 0};
  }

  // [calendar] [day] [month] year [epoch]. The day is not checked against
  // the month's length.
  packed_date simple_date(date_part_marks& marks) {
    marks.calendar = calendar_here();
    const number_read first = read_number();
    if (first.result == number_result::at_end) return year_part(first, 0, 0, marks);
    skip_blanks();
    const month_found month = month_here(marks);
    if (month.length == 0) {
      if (first.result != number_result::more) return 0;
      epoch_here(marks);
      return year_part(first, 0, 0, marks);
    }
    // The month and the one separator after it; a month that ends the
    // value leaves no year to read, so the date is 0.
    pos_ = std::min(pos_ + month.length + 1, text_.size());
    skip_blanks();
    const std::int16_t day = first.result == number_result::none ? 0 : first.value;
    if (day < 0 || day > highest_day) return 0;
    const number_read year = read_number();
    if (year.result == number_result::none || year.result == number_result::bad) return 0;
    if (year.result == number_result::more) epoch_here(marks);
    return year_part(year, month.number, day, marks);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool rejected_ = false;
};

}  // namespace

std::optional<date_value> parse_date(std::string_view text) { return date_parser(text).parse(); }

bool has_normalised_form(const date_value& value) {
  if (value.start == 0 && value.end == 0) return false;
  return value.start_marks.calendar != CALENDAR_EXTENSION && value.end_marks.calendar != CALENDAR_EXTENSION;
}

int common_era_year(packed_date part, const date_part_marks& marks) {
  // The first years of the Hebrew and the French republican counts.
  constexpr int hebrew_offset = 3760;
  constexpr int french_offset = 1791;
  const int year = packed_year(part);
  if (part == 0 || marks.before_common_era) return 0;
  switch (marks.calendar) {
    case CALENDAR_GREGORIAN:
    case CALENDAR_JULIAN: return year;
    case CALENDAR_HEBREW: return std::max(year - hebrew_offset, 0);
    case CALENDAR_FRENCH: return year + french_offset;
    default: return 0;
  }
}

}  // namespace kfo
