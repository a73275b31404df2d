/*
 * Scans command-line options one call at a time and parses the name=value argument of -D. Each
 * call of next_option moves index_ past what it has read and leaves an option's argument in
 * argument_; at end, index_ stands at the first remaining argument. Bad options are noted and
 * returned as '?' or ':', so the caller decides what follows, whereas parse_define_option reports
 * its errors as fatal.
 */
#include "command_line.h"

#include <cstring>

#include "bytes.h"
#include "reporter.h"

namespace kfo {

int option_scanner::next_option(const char* letters) {
  if (index_ >= argc_ || argv_[index_][0] != '-') return end;
  const char* arg = argv_[index_];
  if (arg[1] == '-') {
    ++index_;
    return end;
  }
  char letter = arg[1];
  // strchr would find the string's own terminator for '\0', and ':' is a marker in letters, not an
  // option.
  const char* found = letter != '\0' && letter != ':' ? std::strchr(letters, letter) : nullptr;
  if (found == nullptr) {
    // A lone "-" has no letter: it is named by its dash.
    report().note(format("Unrecognized option: '%c'\n", letter == '\0' ? '-' : letter));
    ++index_;
    return '?';
  }
  if (found[1] == ':') {
    if (arg[2] != '\0') {
      argument_ = arg + 2;
    } else if (index_ + 1 < argc_) {
      // Takes the next word, as in "-f opts" against "-fopts"; the increment at the end then steps
      // past it.
      argument_ = argv_[++index_];
    } else {
      report().note(format("Option '%c' requires an argument\n", letter));
      ++index_;
      return ':';
    }
  }
  ++index_;
  return letter;
}

std::string usage_message(std::string_view program) {
  std::string p(program);
  return format("Usage: %s [-HvDft] [[--] <gedcom-file> ...]\nUse `%s -H' for a more detailed list of options\n",
                p.c_str(), p.c_str());
}

const char* const help_text =
    " -H\t\t\tPrint a brief message listing the available options.\n"
    " -v\t\t\tPrint version number of program and copyright info.\n"
    " -D name=value\t\tInitialize variable 'name' to 'value'.\n"
    " -f options_file\tSpecify an options file.\n"
    " -t template_file\tDump out internal template file.\n"
    "\n"
    "Other options are configurable from the options file or using -D.\n"
    "See the documentation for details.\n";

define_option parse_define_option(std::string_view argument) {
  define_option result;
  std::size_t equals = argument.find('=');
  // Without "=" the position is npos, and the whole argument becomes the name.
  result.name = std::string(argument.substr(0, equals));
  for (char c : result.name) {
    if (!is_ascii_alnum(static_cast<unsigned char>(c)) && c != '_')
      report().fatal("Variables set by -D must consist of alphanumerics and underscores\n");
  }
  if (equals == std::string_view::npos) {
    result.value = std::int32_t{1};
    return result;
  }
  std::string_view text = argument.substr(equals + 1);
  if (!text.empty() && text.front() == '"') {
    // The size check catches a lone quote, which is both first and last character.
    if (text.size() < 2 || text.back() != '"') report().fatal("Unmatched quotes in option initialization\n");
    result.value = std::string(text.substr(1, text.size() - 2));
  } else if (!text.empty() && is_ascii_digit(static_cast<unsigned char>(text.front()))) {
    // Like a number literal of the template language: the leading digits,
    // kept as a signed 16-bit number.
    std::uint32_t n = 0;
    // "12ab" gives 12. Masking at each step keeps the low 16 bits without overflow: 70000 becomes
    // 4464, and 40000 becomes -25536 once wrapped to signed.
    for (std::size_t i = 0; i < text.size() && is_ascii_digit(static_cast<unsigned char>(text[i])); ++i)
      n = (n * 10u + static_cast<std::uint32_t>(text[i] - '0')) & 0xFFFFu;
    result.value = std::int32_t{wrap16(n)};
  } else {
    // A minus sign is not a digit, so "-5" stays a string.
    result.value = std::string(text);
  }
  return result;
}

}  // namespace kfo
