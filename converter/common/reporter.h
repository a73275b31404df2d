// One reporter for the whole converter. Code deep inside never prints: it
// hands its text here, and the reporter decides where it goes.
//
//   note()      console-only messages                   -> standard error
//   progress()  counts that follow the run's progress    -> standard error
//   warn()      data problems and template errors       -> standard error and error file
//   fatal()     the run cannot go on                    -> standard error, then exit(1)
//
// On a terminal a progress message overwrites the one before it on the same
// line (a carriage return), so that a person can follow a long run instead
// of a scroll of thousands of lines; the next other message begins a line
// of its own. Anywhere else (a file, a pipe) a progress message is a line
// of its own, exactly as note() would write it.
//
// Every output file of the converter is a C stdio stream, so std::exit
// flushes pages already written and they stay whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kfo {

// What fatal() throws in place of ending the process while
// throw_on_fatal() is on: a process that takes many inputs one after the
// other (the fuzz entries and their replay) ends one input there and goes
// on with the next.
struct fatal_end {};

class reporter {
 public:
  // Console-only message (progress, the summary line, fatal texts).
  void note(std::string_view text);
  // A progress message, given without its line end.
  void progress(std::string_view text);
  // The page count that a terminal shows behind each progress message,
  // " (page 3 of 12)"; a total of 0 shows none.
  void count_pages(std::int32_t page, std::int32_t total);
  // Whether standard error is a terminal (asked once). Tests set it.
  bool console_is_terminal();
  void set_console_is_terminal(bool terminal);
  // A warning or error copied to the error file when one is open.
  void warn(std::string_view text);
  // Text for the error file alone (the rejected-date copies).
  void error_file_only(std::string_view text);
  // Prints text on the console and ends the run with status 1.
  [[noreturn]] void fatal(std::string_view text);
  // While on, fatal() prints its text and throws fatal_end.
  void throw_on_fatal(bool on) { throw_on_fatal_ = on; }

  // Creates (empties) the error file; false when it cannot be created.
  // While error-file text is captured, the capture stands for the file and
  // none is created.
  bool open_error_file(const std::string& path);
  // Closes the error file; a write that failed on the way counts as lost
  // output (told on the console, since the error file cannot hold it).
  void close_error_file();

  // Closes an output file (a page, mustra.txt, a dump) and checks that
  // every write reached it. A file that lost output is reported, on the
  // console and in the error file, and makes the run end with status 1.
  void close_output_file(std::FILE* file, std::string_view name);
  // Whether any output file lost what was written to it, or could not be
  // created at all.
  bool output_lost() const { return output_lost_; }
  // An output file that could not be created (its caller said so): the
  // run ends with status 1, as for a file that lost output.
  void output_not_created();

  // Test seam: collect console and error-file text in strings instead
  // (as if standard error were no terminal, until set otherwise).
  void capture(std::string* console, std::string* error_file);
  void stop_capture();

  // Worker seam: while `events` is set, everything this reporter would
  // show or write (console and error-file text, page counts, lost output)
  // is appended to it instead, in order; replay() later makes the same
  // calls in another process, so that its console and error file read as
  // if the work had been done there.
  void record_into(std::string* events) { events_ = events; }
  std::string* recording() const { return events_; }
  void replay(std::string_view events);

  // Runs `say` (which reports) only the first time the run meets `key`.
  // While recording, what `say` reports is recorded as a block marked with
  // the key, and replay() drops the block when its process met the key
  // already: work that several worker processes share (a media file that
  // pages of two workers name) is then told once, at the first page that
  // names it in page order, as in a run without workers. A worker skips
  // the keys it met itself, since its pages come in page order.
  void once(std::string_view key, const std::function<void()>& say);

  // What fatal() does after its message: throws fatal_end while
  // throw_on_fatal() is on, else flushes every stream and exits with 1.
  [[noreturn]] void end_fatally();

  // Ends an open progress line on a terminal; it writes one byte and
  // allocates nothing, so the out-of-memory message may use it.
  void end_progress_line();

 private:
  void console(std::string_view text);
  // Appends one event to the record; false when none is being made.
  bool recorded(char kind, std::string_view text);
  void report_lost_output(std::string_view name, bool in_error_file);

  std::FILE* error_file_ = nullptr;
  std::string error_file_name_;
  bool output_lost_ = false;
  // -1 until asked, then 0 or 1.
  int console_is_terminal_ = -1;
  // The length of the progress message on the terminal's current line, or
  // none (the cursor is at the start of a line).
  std::size_t progress_length_ = 0;
  bool progress_open_ = false;
  std::int32_t page_ = 0;
  std::int32_t pages_ = 0;
  std::string* console_capture_ = nullptr;
  std::string* error_capture_ = nullptr;
  bool throw_on_fatal_ = false;
  std::string* events_ = nullptr;
  std::unordered_set<std::string> once_keys_;
};

reporter& report();

// printf-style formatting into a std::string; every message with a
// number or a name in it is built through this.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The one answer to a failed allocation anywhere in the converter.
[[noreturn]] void out_of_memory();

// Installs out_of_memory() as the operator-new failure handler.
void install_out_of_memory_handler();

}  // namespace kfo
