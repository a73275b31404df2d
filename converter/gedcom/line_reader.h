// The streaming GEDCOM line reader. It holds one parsed line of lookahead
// (the pending line) and a cursor level, and lets the builders walk the
// level structure with first_child and next_sibling; there is no line tree
// in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "byte_source.h"
#include "character_set.h"
#include "tag_table.h"

namespace kfo {

// One parsed GEDCOM line. A node handed out by first_child or
// next_sibling, with the text that xref and value point into, stays valid
// for the whole run unless discard_line is called for it.
struct gedcom_node {
  std::int32_t line_number = 0;
  std::int16_t level = -1;         // -1: end of input
  const char* xref = nullptr;      // identifier without the @ signs; nullptr: none
  const tag_entry* tag = nullptr;  // nullptr: not in the tag table
  const char* value = "";          // rest of the line behind the tag; never null
  std::size_t value_length = 0;
};

class line_reader {
 public:
  line_reader();
  ~line_reader();
  line_reader(const line_reader&) = delete;
  line_reader& operator=(const line_reader&) = delete;

  // With `wanted`, the files from the next reset on are parsed on a thread
  // of their own, ahead of the builders, wherever that gives the same
  // lines and messages (read_ahead.h). Off by default.
  void parse_ahead(bool wanted);

  // A look at a line read ahead, some lines before it is handed out: a
  // chance for the builders to bring into the cache what the line will
  // touch. The texts are valid during the call only. Nothing is previewed
  // while lines are parsed in turn.
  using line_preview = void (*)(void* context, const tag_entry* tag, std::string_view xref, std::string_view value);
  void preview_lines(line_preview preview, void* context) {
    preview_ = preview;
    preview_context_ = context;
  }

  // Starts a new file: no pending line, cursor level 0, line number 0.
  // The counts of lines read and valid lines run on across files. A UTF-8
  // byte-order mark at the start goes to `assign` (character_set.h).
  void reset(byte_source& source, std::string file_name, const character_set_assignment& assign = {});

  // The next line if it is one level below the cursor, else nullptr.
  const gedcom_node* first_child();
  // The next line at the cursor level, skipping deeper lines; nullptr
  // (and the cursor one level up) when a shallower line or the end comes.
  const gedcom_node* next_sibling();
  // Frees the storage of the line last handed out.
  void discard_line();

  // The next line when it is a CONC or CONT line one level below `level`,
  // the level of the line last handed out, with no other sub-line of that
  // line taken yet; nullptr otherwise. The cursor stays at `level` for
  // the line's other sub-lines; a continuation's own sub-lines are skipped.
  const gedcom_node* continuation_of(std::int16_t level);

  // From the next line on, the current file follows GEDCOM 7: it is read
  // as UTF-8 (unless it is UTF-16), and "@@" is an escape only at the
  // start of a value. Until then (and in every file after a reset) "@@"
  // anywhere in a value reads as "@".
  void use_gedcom7_rules();
  bool gedcom7_rules() const { return gedcom7_; }

  std::int32_t lines_read() const { return lines_read_; }
  std::int32_t valid_lines() const { return valid_lines_; }
  const std::string& file_name() const { return file_name_; }
  std::int32_t line_number() const { return line_number_; }
  std::int16_t cursor_level() const { return cursor_level_; }

  // Bytes of line storage held from the system (the arena), for tests and
  // benchmarks.
  std::size_t storage_reserved() const;

 private:
  // Parses lines until one is pending.
  void parse_until_pending();
  void stop_reading_ahead();
  void preview_ahead();

  struct impl;
  std::unique_ptr<impl> impl_;
  std::string file_name_;
  std::int32_t lines_read_ = 0;
  std::int32_t valid_lines_ = 0;
  std::int32_t line_number_ = 0;
  std::int16_t cursor_level_ = 0;
  bool gedcom7_ = false;
  line_preview preview_ = nullptr;
  void* preview_context_ = nullptr;
};

}  // namespace kfo
