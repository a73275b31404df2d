// One reporter for the whole converter. Code deep inside never prints: it
// hands its text here, and the reporter decides where it goes.
//
//   note()    progress and console-only messages      -> standard error
//   warn()    data problems and template errors       -> standard error and error file
//   fatal()   the run cannot go on                    -> standard error, then exit(1)
//
// Every output file of the converter is a C stdio stream, so std::exit
// flushes pages already written and they stay whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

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
  // A warning or error copied to the error file when one is open.
  void warn(std::string_view text);
  // Text for the error file alone (the rejected-date copies).
  void error_file_only(std::string_view text);
  // Prints text on the console and ends the run with status 1.
  [[noreturn]] void fatal(std::string_view text);
  // While on, fatal() prints its text and throws fatal_end.
  void throw_on_fatal(bool on) { throw_on_fatal_ = on; }

  // Creates (empties) the error file; false when it cannot be created.
  bool open_error_file(const std::string& path);
  void close_error_file();
  bool has_error_file() const { return error_file_ != nullptr; }

  // Test seam: collect console and error-file text in strings instead.
  void capture(std::string* console, std::string* error_file);
  void stop_capture();

 private:
  std::FILE* error_file_ = nullptr;
  std::string* console_capture_ = nullptr;
  std::string* error_capture_ = nullptr;
  bool throw_on_fatal_ = false;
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
