#include "option_files.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

namespace kinfolio {
namespace {

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// Writes the whole text and closes the file; a short write or a failed
// close (a full disk shows there) is a failure like a failed create.
bool write_file(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  bool closed = std::fclose(f) == 0;
  return written && closed;
}

std::string template_literal(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string doubled_quotes(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out;
}

// An optional sign, then decimal digits; no digits give 0. Values beyond
// 32 bits are held at the nearest end of the range.
std::int32_t leading_number(const std::string& text) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::int64_t magnitude = 0;
  const std::int64_t ceiling = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > ceiling) magnitude = ceiling;
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) value = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

// Reads the file as a text stream: a carriage return directly before a line
// feed is dropped, every other byte is passed on.
class text_reader {
 public:
  explicit text_reader(std::FILE* f) : file_(f) {}
  int get() {
    int c = pending_ != none ? std::exchange(pending_, none) : std::getc(file_);
    if (c == '\r') {
      int next = std::getc(file_);
      if (next == '\n') return next;
      pending_ = next;
    }
    return c;
  }
  bool failed() const { return std::ferror(file_) != 0; }

 private:
  static constexpr int none = -2;
  std::FILE* file_;
  int pending_ = none;
};

void keep(std::string& text, int c) {
  if (text.size() < loaded_text_limit) text += static_cast<char>(c);
}

}  // namespace

std::string options_template_text(const option_table& table) {
  std::string text = "define set_options {\n";
  for (const auto& slot : table.slot_list()) {
    if (!slot || is_dialog_only_option(slot->name)) continue;
    if (slot->kind == option_kind::integer)
      text += "\tset " + slot->name + " to " + std::to_string(slot->number) + "\n";
    else
      text += "\tset " + slot->name + " to \"" + template_literal(slot->text) + "\"\n";
  }
  return text + "}\n";
}

std::string options_file_text(const option_table& table) {
  std::string text;
  for (const auto& slot : table.slot_list()) {
    if (!slot || is_dialog_only_option(slot->name)) continue;
    if (slot->kind == option_kind::integer)
      text += slot->name + "=" + std::to_string(slot->number) + "\n";
    else
      text += slot->name + "=\"" + doubled_quotes(slot->text) + "\"\n";
  }
  return text;
}

file_failure write_options_template(const option_table& table, const std::string& path) {
  if (!write_file(path, options_template_text(table))) return template_write_failure;
  return std::nullopt;
}

file_failure save_options(const option_table& table, const std::string& path) {
  if (!write_file(path, options_file_text(table))) return save_failure;
  return std::nullopt;
}

file_failure load_options(option_table& table, const std::string& path) {
  // Only a regular file is an options file: a directory opens for reading
  // here but yields no text, a device such as /dev/zero never ends, and a
  // pipe blocks the dialog.
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored) && !std::filesystem::is_regular_file(path, ignored)) return open_failure;
  file_handle file(std::fopen(path.c_str(), "rb"));
  if (!file) return open_failure;
  table.clear_options();
  text_reader in(file.get());
  for (;;) {
    std::string name;
    int c = in.get();
    while (c != EOF && c != '=' && c != '\n') {
      keep(name, c);
      c = in.get();
    }
    if (c == EOF) break;  // a name without "=" at the very end is ignored
    if (c == '\n') return format_failure;

    c = in.get();
    if (c == EOF) return format_failure;
    if (c == '"') {
      std::string value;
      for (;;) {
        c = in.get();
        if (c == EOF || c == '\n') return format_failure;
        if (c == '"') {
          c = in.get();
          if (c != '"') break;
        }
        keep(value, c);
      }
      if (c != '\n') return format_failure;
      table.set_option(name, std::optional<std::string_view>(value));
    } else {
      std::string digits;
      while (c != '\n') {
        if (c == EOF) return format_failure;
        keep(digits, c);
        c = in.get();
      }
      table.set_option(name, leading_number(digits));
    }
  }
  if (in.failed()) return open_failure;
  return std::nullopt;
}

}  // namespace kinfolio
