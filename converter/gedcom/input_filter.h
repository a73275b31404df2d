// The character-set input filters: the reader takes every byte
// of a GEDCOM file through next(), which turns the file's character set
// into ISO 8859-1 and every line end into one line feed.
//
// The filter is chosen by options().input_filter, read at every call, so a
// CHAR line of the header takes effect from the next byte. Two things
// beyond the three classic filters are decided per file by its first
// bytes (start_file): a UTF-8 byte-order mark is skipped (and chooses the
// UTF-8 filter while no character set has been chosen), and a UTF-16
// byte-order mark makes the whole file UTF-16 whatever the option says; so
// does a first line whose level digit comes paired with a zero byte. A
// GEDCOM 7 header makes the rest of its file UTF-8 (read_rest_of_file_as_utf8).
// UTF-8 and UTF-16 deliver a character up to U+00FF as its ISO 8859-1 byte
// and any other as the HTML character reference "&#N;".
//
// The pending string (the rest of an ANSEL replacement or of a character
// reference) survives from one call to the next, across lines and files.
#pragma once

#include <cstdint>

#include "byte_source.h"
#include "character_set.h"
#include "code_pages.h"
#include "option_store.h"

namespace kfo {

class input_filter {
 public:
  static constexpr int end_of_input = byte_source::end_of_input;

  input_filter() : options_(options()) {}

  // The byte-order-mark check at the start of a file; the file's bytes
  // that are not a mark stay in the source to be read.
  // A UTF-8 mark goes to `assign` as "UTF-8" while nothing has chosen.
  void start_file(byte_source& source, const character_set_assignment& assign = {});

  // The rest of the current file is UTF-8 whatever the chosen filter (a
  // GEDCOM 7 file has no other encoding); a UTF-16 file stays UTF-16.
  void read_rest_of_file_as_utf8() {
    if (file_encoding_ == encoding::as_chosen) file_encoding_ = encoding::utf8;
  }

  // The next character (0..255) of the current file, or end_of_input.
  int next(byte_source& source) {
    if (pending_position_ < pending_end_) return static_cast<unsigned char>(pending_[pending_position_++]);
    if (file_encoding_ == encoding::utf8) return next_utf8(source);
    if (file_encoding_ != encoding::as_chosen) return next_utf16(source);
    switch (options_.input_filter) {
      case input_filter_kind::plain: return next_plain(source);
      case input_filter_kind::ibm_pc: return next_ibm_pc(source);
      case input_filter_kind::ansel: return next_ansel(source);
      case input_filter_kind::utf8: return next_utf8(source);
    }
    return next_plain(source);
  }

  // Which bytes the current filter would deliver unchanged, with nothing
  // pending: the reader copies runs of them in bulk, up to a line end.
  enum class pass_through : std::uint8_t {
    none,          // every byte goes through next() (UTF-16, pending text)
    all_but_cr,    // the plain filter: everything but a carriage return
    translated,    // the IBM PC filter: everything but a carriage return, through code_page()
    ascii_but_cr,  // ANSEL and UTF-8: bytes below 128 but a carriage return
  };
  pass_through bytes_passed_through() const {
    if (pending_position_ != pending_end_) return pass_through::none;
    if (file_encoding_ == encoding::utf8) return pass_through::ascii_but_cr;
    if (file_encoding_ != encoding::as_chosen) return pass_through::none;
    switch (options_.input_filter) {
      case input_filter_kind::plain: return pass_through::all_but_cr;
      case input_filter_kind::ansel:
      case input_filter_kind::utf8: return pass_through::ascii_but_cr;
      case input_filter_kind::ibm_pc: return pass_through::translated;
    }
    return pass_through::none;
  }
  // The table of the IBM PC filter at this moment.
  const code_page_table& code_page() const { return code_page_for(options_.dos_code_page); }

 private:
  enum class encoding : std::uint8_t { as_chosen, utf8, utf16_little_endian, utf16_big_endian };

  // The line-end rule of every filter, after a carriage return: CR LF and a
  // lone CR (whose follower is read next) are one line feed.
  static int line_end_after_cr(byte_source& source) {
    int c = source.get();
    if (c != '\n') source.unget(c);
    return '\n';
  }

  static int next_plain(byte_source& source) {
    int c = source.get();
    return c == '\r' ? line_end_after_cr(source) : c;
  }

  int next_ibm_pc(byte_source& source) const {
    int c = source.get();
    if (c < 0) return c;
    if (c == '\r') return line_end_after_cr(source);
    return code_page()[static_cast<std::size_t>(c)];
  }

  int next_ansel(byte_source& source);
  int next_utf8(byte_source& source);
  int next_utf16(byte_source& source);

  // Delivers the first byte of `text` (length at least 1) and keeps the
  // rest pending.
  int deliver(const char* text, int length);
  // A decoded character: its ISO 8859-1 byte, or the start of "&#N;".
  int deliver_code_point(std::uint32_t code_point);

  const option_store& options_;
  encoding file_encoding_ = encoding::as_chosen;
  char pending_[16] = {};  // "&#1114111;" is the longest text
  std::uint8_t pending_position_ = 0;
  std::uint8_t pending_end_ = 0;
};

}  // namespace kfo
