// The parsing of one GEDCOM file into lines: its bytes through the input
// filter, split at line ends, each line cut into level, identifier, tag and
// value, and checked. Lines that fail a check are reported and dropped. The
// line reader runs it on its own thread, or hands it to a thread that reads
// ahead (read_ahead.h); both see the same lines and the same messages.
#pragma once

#include <cstdint>

#include "byte_source.h"
#include "character_set.h"
#include "input_filter.h"
#include "line_reader.h"

namespace kfo {

// Where the parser's messages go, in the order of the lines.
class line_events {
 public:
  // One of the reader's messages about the line of that number; the text
  // goes behind "%s: %ld: " (file, line number).
  virtual void warn(std::int32_t line_number, const char* message) = 0;
  // Every thousandth line read, before the line itself is looked at.
  virtual void progress(std::int32_t lines_read) = 0;

 protected:
  ~line_events() = default;
};

class line_parser {
 public:
  line_parser();
  ~line_parser();
  line_parser(const line_parser&) = delete;
  line_parser& operator=(const line_parser&) = delete;

  // Starts a new file: line number 0, no line accepted yet, the classic
  // "@@" rule. The counts of lines read and valid lines run on.
  void start_file(byte_source& source, const character_set_assignment& assign);
  void use_gedcom7_rules();
  bool gedcom7_rules() const { return gedcom7_; }

  // Parses lines until one is accepted, or the input ends (level -1). The
  // node's texts stay in the parser's buffer until the next call.
  const gedcom_node& next(line_events& events);
  // The length of the accepted line's identifier.
  std::size_t xref_length() const { return xref_length_; }

  std::int32_t lines_read() const { return lines_read_; }
  std::int32_t valid_lines() const { return valid_lines_; }
  std::int32_t line_number() const { return line_number_; }
  // The level of the line last accepted in this file (0 before the
  // first): a line may go at most one level deeper.
  std::int16_t last_level() const { return last_level_; }
  void set_counts(std::int32_t lines_read, std::int32_t valid_lines) {
    lines_read_ = lines_read;
    valid_lines_ = valid_lines;
  }

 private:
  // One raw line through the input filter, its line feed included and a
  // zero behind it; 0 when there is none.
  std::size_t read_raw_line();
  void make_room(std::size_t length, std::size_t count);

  byte_source* source_ = nullptr;
  input_filter filter_;  // its pending string runs on across files
  // The raw-line buffer, never shrunk; the line is parsed in place.
  char* raw_ = nullptr;
  std::size_t raw_size_ = 0;
  // The raw line last read went past the longest line; its bytes beyond
  // the bound were dropped.
  bool line_too_long_ = false;
  // Where the raw line last read has its first zero byte, if anywhere.
  static constexpr std::size_t no_zero = ~std::size_t{0};
  std::size_t first_zero_ = no_zero;

  gedcom_node node_;
  std::size_t xref_length_ = 0;
  std::int32_t lines_read_ = 0;
  std::int32_t valid_lines_ = 0;
  std::int32_t line_number_ = 0;
  std::int16_t last_level_ = 0;
  bool gedcom7_ = false;
};

}  // namespace kfo
