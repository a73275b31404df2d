// One input of a fuzz entry, kept from steering the next: the settings it
// changes are restored when it ends, what it reports is collected instead
// of printed, and a fatal error ends the input (fatal_end) instead of the
// process. The entries catch fatal_end inside the guard's lifetime.
#pragma once

#include <string>

#include "option_store.h"
#include "reporter.h"

namespace kfo {

class fuzz_input {
 public:
  fuzz_input() : saved_(options()) {
    report().capture(&console_, &error_file_);
    report().throw_on_fatal(true);
  }
  ~fuzz_input() {
    report().throw_on_fatal(false);
    report().stop_capture();
    options() = saved_;
  }
  fuzz_input(const fuzz_input&) = delete;
  fuzz_input& operator=(const fuzz_input&) = delete;

  const std::string& console() const { return console_; }

 private:
  option_store saved_;
  std::string console_;
  std::string error_file_;
};

}  // namespace kfo
