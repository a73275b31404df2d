#include "template_scanner.h"

#include <array>

#include "bytes.h"
#include "reporter.h"

namespace kfo {

namespace {

struct keyword {
  std::string_view word;
  token_code code;
};

constexpr keyword keywords[] = {
    {"define", T_DEFINE},   {"print", T_PRINT}, {"debug", T_DEBUG},   {"set", T_SET},     {"to", T_TO}, {"if", T_IF},
    {"then", T_THEN},       {"else", T_ELSE},   {"elseif", T_ELSEIF}, {"while", T_WHILE}, {"do", T_DO}, {"end", T_END},
    {"include", T_INCLUDE}, {"for", T_FOR},     {"in", T_IN},         {"local", T_LOCAL},
};

struct punctuation {
  char mark;
  token_code code;
};

// The one-character tokens; '<' and '>' may also begin "<=" and ">=".
constexpr punctuation punctuations[] = {
    {'+', T_PLUS},   {'-', T_MINUS},  {'*', T_TIMES},  {'/', T_DIVIDE}, {'%', T_REMAINDER}, {'(', T_LPAREN},
    {')', T_RPAREN}, {'[', T_LBRACK}, {']', T_RBRACK}, {'{', T_LBRACE}, {'}', T_RBRACE},    {';', T_SEMI},
    {'.', T_DOT},    {',', T_COMMA},  {'^', T_CONCAT}, {'=', T_EQUALS}, {'<', T_LESS},      {'>', T_GREATER},
    {'&', T_AND},    {'|', T_OR},     {'~', T_NOT},
};

constexpr std::int16_t not_punctuation = -1;

constexpr std::array<std::int16_t, 256> punctuation_by_byte = [] {
  std::array<std::int16_t, 256> table{};
  table.fill(not_punctuation);
  for (const punctuation& p : punctuations) table[static_cast<unsigned char>(p.mark)] = p.code;
  return table;
}();

constexpr bool is_word_start(unsigned char c) { return is_ascii_letter(c) || c == '_'; }
constexpr bool is_word_part(unsigned char c) { return is_ascii_alnum(c) || c == '_'; }

}  // namespace

void template_scanner::next_token(token& out) {
  out.text.clear();
  out.number = 0;
  while (position_ < text_.size()) {
    unsigned char c = static_cast<unsigned char>(text_[position_]);
    if (is_ascii_digit(c)) {
      scan_number(out);
      return;
    }
    if (is_word_start(c)) {
      scan_word(out);
      return;
    }
    if (c == '"') {
      if (scan_string(out)) return;
      continue;
    }
    if (c == ' ' || c == '\t') {
      ++position_;
      continue;
    }
    if (c == '\n') {
      ++position_;
      count_newline();
      continue;
    }
    if (c == '#') {
      skip_comment();
      continue;
    }
    std::int16_t code = punctuation_by_byte[c];
    if (code == not_punctuation) {
      ++position_;
      unrecognized(c);
      continue;
    }
    ++position_;
    if ((c == '<' || c == '>') && position_ < text_.size() && text_[position_] == '=') {
      ++position_;
      code = c == '<' ? T_LESSEQ : T_GREATEQ;
    }
    out.code = static_cast<token_code>(code);
    return;
  }
  out.code = T_END_OF_INPUT;
}

void template_scanner::scan_number(token& out) {
  // The value wraps modulo 65536 as the digits come: 40000 is -25536.
  std::uint32_t value = 0;
  while (position_ < text_.size() && is_ascii_digit(static_cast<unsigned char>(text_[position_]))) {
    value = (value * 10u + static_cast<std::uint32_t>(text_[position_] - '0')) & 0xFFFFu;
    ++position_;
  }
  out.code = T_NUMBER;
  out.number = wrap16(value);
}

void template_scanner::scan_word(token& out) {
  std::size_t start = position_;
  while (position_ < text_.size() && is_word_part(static_cast<unsigned char>(text_[position_]))) ++position_;
  std::string_view word = text_.substr(start, position_ - start);
  for (const keyword& k : keywords) {
    if (k.word == word) {
      out.code = k.code;
      return;
    }
  }
  out.code = T_IDENTIFIER;
  out.text.assign(word.substr(0, max_literal_length));
}

// The literal runs to the farthest double quote on its line that every
// quote before it (after the opening one) allows: only a quote written
// right after a backslash can stand inside. The conversion then stops at
// the first quote that its own pairing of backslashes leaves unpaired, so
// "a\\" x "b" yields a and one backslash. Without a closing quote the
// opening one is an unrecognised character.
bool template_scanner::scan_string(token& out) {
  std::size_t open = position_;
  std::size_t close = std::string_view::npos;
  for (std::size_t i = open + 1; i < text_.size() && text_[i] != '\n'; ++i) {
    if (text_[i] != '"') continue;
    close = i;
    if (text_[i - 1] != '\\') break;
  }
  if (close == std::string_view::npos) {
    ++position_;
    unrecognized('"');
    return false;
  }
  position_ = close + 1;
  out.code = T_STRING;
  for (std::size_t i = open + 1; i < close && out.text.size() < max_literal_length; ++i) {
    char c = text_[i];
    if (c == '"') break;
    // A backslash just before the closing quote has nothing left to pair
    // with inside the token and stays an ordinary character.
    if (c == '\\' && i + 1 < close) {
      char escaped = text_[++i];
      switch (escaped) {
        case 'n': out.text.push_back('\n'); break;
        case 't': out.text.push_back('\t'); break;
        case 'f': out.text.push_back('\f'); break;
        case '"':
        case '\\': out.text.push_back(escaped); break;
        default:
          out.text.push_back('\\');
          if (out.text.size() < max_literal_length) out.text.push_back(escaped);
          break;
      }
      continue;
    }
    out.text.push_back(c);
  }
  return true;
}

// A comment needs its newline; on a last line without one the '#' is an
// unrecognised character and the rest of the line is scanned as tokens.
void template_scanner::skip_comment() {
  std::size_t newline = text_.find('\n', position_);
  if (newline == std::string_view::npos) {
    ++position_;
    unrecognized('#');
    return;
  }
  position_ = newline + 1;
  count_newline();
}

void template_scanner::count_newline() { line_ = wrap16(static_cast<std::int64_t>(line_) + 1); }

void template_scanner::unrecognized(unsigned char c) {
  report().note(format("Unrecognized character (%d) at template line %d\n",
                       static_cast<int>(static_cast<signed char>(c)), static_cast<int>(line_)));
}

}  // namespace kfo
