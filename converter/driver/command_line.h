// The converter's command line: the option scanner over "HvD:f:t:", the
// usage and help texts, and the parsing of -D name=value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kfo {

inline constexpr const char* option_letters = "HvD:f:t:";

// Examines one argument per call, from the first behind the program name.
class option_scanner {
 public:
  static constexpr int end = -1;

  option_scanner(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

  // An option letter, '?' for an unknown letter, ':' for a missing
  // argument, or end (the remaining arguments are GEDCOM files).
  int next_option(const char* letters = option_letters);
  void restart() { index_ = 1; }

  const std::string& argument() const { return argument_; }
  // Index of the first argument not consumed as an option.
  int index() const { return index_; }

 private:
  int argc_;
  const char* const* argv_;
  int index_ = 1;
  std::string argument_;
};

std::string usage_message(std::string_view program);
extern const char* const help_text;

// A -D value: the integer 1 without "=", a 16-bit number from leading
// digits, or the text as it stands.
using define_value = std::variant<std::int32_t, std::string>;

struct define_option {
  std::string name;
  define_value value;
};

// Parses the argument of -D; on a malformed one, reports its message and
// ends the run with status 1.
define_option parse_define_option(std::string_view argument);

}  // namespace kfo
