#include "page_names.h"

#include <array>

#include "bytes.h"
#include "text_escapes.h"
#include "option_store.h"
#include "reporter.h"

namespace kfo {

namespace {

// In the order of page_series.
constexpr std::array<const char*, 7> series_patterns = {
    "d%04ld", "g%07ld", "f%07ld", "ind%04ld", "sur%04ld", "sou%04ld", "not%04ld",
};

bool is_path_hazard(unsigned char byte) { return byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F; }

}  // namespace

std::string series_name(page_series series, std::int32_t number) {
  return format(series_patterns[static_cast<std::size_t>(series)], static_cast<long>(number));
}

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
