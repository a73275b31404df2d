#include "page_names.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "bytes.h"
#include "option_store.h"
#include "reporter.h"
#include "text_escapes.h"

namespace kfo {

namespace {

// In the order of page_series: the stem and the least number of digits,
// as the pattern "stem%0<digits>ld" would print the number.
struct series_pattern {
  const char* format;
  std::string_view stem;
  std::size_t digits;
};

constexpr std::array<series_pattern, 7> series_patterns = {{
    {"d%04ld", "d", 4},
    {"g%07ld", "g", 7},
    {"f%07ld", "f", 7},
    {"ind%04ld", "ind", 4},
    {"sur%04ld", "sur", 4},
    {"sou%04ld", "sou", 4},
    {"not%04ld", "not", 4},
}};

bool is_path_hazard(unsigned char byte) { return byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F; }

}  // namespace

// Every link to a page names its file, so the usual case (a number that is
// not negative) is written here without the formatting machinery.
std::string series_name(page_series series, std::int32_t number) {
  const series_pattern& pattern = series_patterns[static_cast<std::size_t>(series)];
  if (number < 0) return format(pattern.format, static_cast<long>(number));
  char digits[10];
  std::size_t count = 0;
  auto rest = static_cast<std::uint32_t>(number);
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  std::string name(pattern.stem);
  if (count < pattern.digits) name.append(pattern.digits - count, '0');
  while (count > 0) name += digits[--count];
  return name;
}

std::string_view series_stem(page_series series) { return series_patterns[static_cast<std::size_t>(series)].stem; }

std::string identifier_page_name(const char* identifier) {
  if (identifier == nullptr) return std::string();
  return escape_name(identifier);
}

std::string record_page_name(const char* identifier, page_series series, std::int32_t serial) {
  if (identifier != nullptr && *identifier != '\0') return identifier_page_name(identifier);
  return format("~%c%ld", series == page_series::family ? 'F' : 'I', static_cast<long>(serial));
}

std::string page_file_name(std::string_view name) {
  const std::optional<std::string>& pattern = options().filename_template;
  std::string filled;
  if (!pattern.has_value()) {
    filled = name;
  } else {
    const std::size_t slot = pattern->find("%s");
    if (slot == std::string::npos) {
      filled = *pattern;
    } else {
      filled.reserve(pattern->size() + name.size());
      filled.append(*pattern, 0, slot);
      filled.append(name);
      filled.append(*pattern, slot + 2, std::string::npos);
    }
  }

  // Most names hold no byte to escape and are returned as they are.
  bool hazards = false;
  for (char c : filled) hazards = hazards || is_path_hazard(static_cast<unsigned char>(c));
  if (!hazards && filled != "." && filled != "..") return filled;

  std::string safe;
  safe.reserve(filled.size());
  for (char c : filled) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (is_path_hazard(byte))
      append_escaped_byte(safe, byte);
    else
      safe += c;
  }
  if (safe == "." || safe == "..") {
    std::string dots;
    for (std::size_t i = 0; i < safe.size(); ++i) append_escaped_byte(dots, '.');
    return dots;
  }
  return safe;
}

}  // namespace kfo
