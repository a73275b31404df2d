// Where a template's characters come from: a template file, the built-in
// output program's lines, or a string in memory (tests, fuzzing). The
// scanner sees the whole text at once, so that a string literal can look
// ahead to the end of its line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kfo {

class template_source {
 public:
  // A template file opened for reading, read from its current position to
  // its end when the parse starts. The stream stays owned by the caller. It
  // is read as text: a carriage return before a line feed disappears, so
  // files with either line end scan alike.
  static template_source from_file(std::FILE* file);
  // A list of lines closed by a null entry, each line ending with its
  // newline, read in order as one text. The lines must outlive the source.
  static template_source from_lines(const char* const* lines);
  // Bytes in memory, scanned as they are. They must outlive the source.
  static template_source from_text(std::string_view text);

  // The text of the whole source.
  std::string_view text();

 private:
  template_source() = default;
  void load_file();

  std::FILE* file_ = nullptr;
  bool loaded_ = false;
  // The text is storage_ (file, lines) or the caller's bytes in text_; a
  // view is never kept into storage_, which moves with the source.
  bool owns_text_ = false;
  std::string storage_;
  std::string_view text_;
};

}  // namespace kfo
