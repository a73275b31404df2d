#include "text_escapes.h"

#include "bytes.h"

namespace kfo {

void append_escaped_byte(std::string& out, unsigned char byte) {
  constexpr const char* hex = "0123456789ABCDEF";
  out += '~';
  out += hex[byte >> 4];
  out += hex[byte & 0x0F];
}

std::string escape_name(std::string_view name) {
  std::string escaped;
  escaped.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_ascii_alnum(byte) || byte == '-' || byte == '_')
      escaped += c;
    else
      append_escaped_byte(escaped, byte);
  }
  return escaped;
}

namespace {

// `text` with every `special` byte written as `written`.
std::string replace_each(std::string_view text, char special, std::string_view written) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == special)
      escaped += written;
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace

std::string escape_quotes(std::string_view text) { return replace_each(text, '"', "&quot;"); }

std::string escape_bars(std::string_view text) { return replace_each(text, '|', "%7C"); }

}  // namespace kfo
