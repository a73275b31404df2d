// The DATE value grammar:
//
//   value        = blanks (simple-date | keyword-date | word-date) blanks
//   keyword-date = FROM d [TO d] | BEF d | AFT d | BET d [AND d]
//                | (ABT | CAL | EST) d | TO d
//   simple-date  = [day] [month] year
//
// Keywords and month names match whole words without regard to ASCII case;
// only the space counts as a blank, and bytes above 127 are neither letters
// nor digits.
#include "dates.h"

#include <algorithm>
#include <array>

#include "bytes.h"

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

constexpr std::array<std::string_view, 12> month_names{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
};

constexpr std::int16_t highest_day = 31;

// The four outcomes of reading a number. "bad" follows a slash or a B
// suffix that still leaves text behind: the number read is then no year.
enum class number_result : std::uint8_t { none, at_end, more, bad };

struct number_read {
  std::int16_t value;
  number_result result;
};

class date_parser {
 public:
  explicit date_parser(std::string_view text) : text_(text) {}

  std::optional<date_value> parse() {
    skip_blanks();
    date_value value{DATE_EXACT, 0, 0};
    const unsigned char first = peek();
    if (is_ascii_digit(first)) {
      value.start = value.end = simple_date();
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
        value.start = value.end = simple_date();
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
        value.start = date_after_keyword();
        if (!used_up() && equals_ignoring_case(split_word().text, "TO")) value.end = date_after_keyword();
        break;
      case keyword_kind::before:
        value.modifier = DATE_BEFORE;
        value.end = date_after_keyword();
        break;
      case keyword_kind::after:
        value.modifier = DATE_AFTER;
        value.start = date_after_keyword();
        break;
      case keyword_kind::between:
        value.modifier = DATE_BETWEEN;
        value.start = date_after_keyword();
        if (used_up()) {
          rejected_ = true;
          break;
        }
        if (equals_ignoring_case(split_word().text, "AND")) value.end = date_after_keyword();
        break;
      case keyword_kind::about:
        value.modifier = DATE_ABOUT;
        value.start = value.end = date_after_keyword();
        break;
      case keyword_kind::to:
        value.modifier = DATE_PERIOD;
        value.end = date_after_keyword();
        break;
    }
  }

  // A calendar escape after a keyword rejects the value, also where the
  // word split after FROM or BET would otherwise swallow the escape.
  packed_date date_after_keyword() {
    skip_blanks();
    if (peek() == '@') {
      rejected_ = true;
      return 0;
    }
    return simple_date();
  }

  // The one character after the digits is a separator of any kind; a slash
  // also drops the second half of a double-dated year (1750/51) and a B
  // the rest of its word (44BC).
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
    const std::int16_t value = wrap16(magnitude);
    if (used_up()) return {value, number_result::at_end};
    const char separator = text_[pos_++];
    bool suffix_dropped = false;
    if (separator == '/') {
      while (is_ascii_digit(peek())) ++pos_;
      suffix_dropped = true;
    } else if (separator == 'B') {
      while (!used_up() && text_[pos_] != ' ') ++pos_;
      suffix_dropped = true;
    }
    skip_blanks();
    if (used_up()) return {value, number_result::at_end};
    return {value, suffix_dropped ? number_result::bad : number_result::more};
  }

  // The month whose three letters form the whole run of letters here; 0
  // when there is none.
  int month_here() const {
    std::size_t end = pos_;
    while (end < text_.size() && is_ascii_letter(static_cast<unsigned char>(text_[end]))) ++end;
    const std::string_view run = text_.substr(pos_, end - pos_);
    for (std::size_t i = 0; i < month_names.size(); ++i)
      if (equals_ignoring_case(run, month_names[i])) return static_cast<int>(i + 1);
    return 0;
  }

  // [day] [month] year. The day is not checked against the month's length.
  packed_date simple_date() {
    const number_read first = read_number();
    if (first.result == number_result::at_end) return make_packed_date(first.value, 0, 0);
    skip_blanks();
    const int month = month_here();
    if (month == 0) return first.result == number_result::more ? make_packed_date(first.value, 0, 0) : 0;
    // The month and the one separator after it; a month that ends the
    // value leaves no year to read, so the date is 0.
    pos_ = std::min(pos_ + 4, text_.size());
    skip_blanks();
    const std::int16_t day = first.result == number_result::none ? 0 : first.value;
    if (day < 0 || day > highest_day) return 0;
    const number_read year = read_number();
    if (year.result == number_result::none || year.result == number_result::bad) return 0;
    return make_packed_date(year.value, month, day);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool rejected_ = false;
};

}  // namespace

std::optional<date_value> parse_date(std::string_view text) { return date_parser(text).parse(); }

}  // namespace kfo
