// The lexical level of the template language: longest match over the text
// of a template source, keywords before identifiers, 16-bit number
// literals, string literals with their escapes, comments, and the line
// counter that syntax and run-time messages show.
#pragma once

#include <cstdint>
#include <string_view>

#include "template_tokens.h"

namespace kfo {

class template_scanner {
 public:
  // The text must outlive the scanner. The line counter starts at 1.
  explicit template_scanner(std::string_view text) : text_(text) {}

  // Stores the next token in `out`; at the end of the text, and on every
  // call after it, T_END_OF_INPUT. Unrecognised characters are reported on
  // the console and skipped.
  void next_token(token& out);

  // 16 bits wide, wrapping after 32767, as the line of every message.
  std::int16_t line() const { return line_; }

 private:
  bool scan_string(token& out);
  void scan_word(token& out);
  void scan_number(token& out);
  void skip_comment();
  void count_newline();
  void unrecognized(unsigned char c);

  std::string_view text_;
  std::size_t position_ = 0;
  std::int16_t line_ = 1;
};

}  // namespace kfo
