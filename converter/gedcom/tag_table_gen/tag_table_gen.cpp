// Build-time tool: turns tag_names.tsv into the C++ source of the tag
// tables. The file is UTF-8 and easy to edit; the converter needs the
// names as ISO 8859-1 bytes, the character set its pages are written in.
// Anything that cannot become such a name (a character outside ISO 8859-1,
// a control character, malformed UTF-8, a short row) stops the build with
// the file and line, and no source is left behind. Codes are written as
// TAG_<tag>, so the numbers live in tag_codes.h alone.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The tag, then one Latin-1 name per language.
using row = std::vector<std::string>;

// Decodes UTF-8 into Latin-1 bytes. Returns false with `problem` set at the
// first sequence that has no place in a display name.
bool latin1_from_utf8(std::string_view text, std::string& out, std::string& problem) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    std::uint32_t code = 0;
    std::size_t length = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
      code = lead;
      length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1Fu;
      length = 2;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0Fu;
      length = 3;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07u;
      length = 4;
      smallest = 0x10000;
    } else {
      problem = "malformed UTF-8";
      return false;
    }
    if (i + length > text.size()) {
      problem = "malformed UTF-8";
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        problem = "malformed UTF-8";
        return false;
      }
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      problem = "malformed UTF-8";
      return false;
    }
    char hex[16];
    if (code > 0xFF) {
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
      problem = std::string("character ") + hex + " is not in ISO 8859-1";
      return false;
    }
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
      problem = std::string("control character ") + hex + " in a name";
      return false;
    }
    out += static_cast<char>(code);
    i += length;
  }
  return true;
}

// A capital letter, then capital letters and digits (ADR1).
bool is_tag(std::string_view text) {
  if (text.empty() || text.front() < 'A' || text.front() > 'Z') return false;
  for (char c : text)
    if ((c < 'A' || c > 'Z') && (c < '0' || c > '9')) return false;
  return true;
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A C++ string literal of Latin-1 bytes. A hex escape swallows every hex
// digit behind it, so the literal is split where a digit follows one.
std::string literal(std::string_view bytes) {
  std::string out = "\"";
  bool after_escape = false;
  for (char c : bytes) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
      after_escape = true;
      continue;
    }
    if (after_escape && is_hex_digit(c)) out += "\"\"";
    if (c == '"' || c == '\\') out += '\\';
    out += c;
    after_escape = false;
  }
  return out + "\"";
}

std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// Reads the rows; on a fault prints "<file>:<line>: <problem>" and returns false.
bool read_rows(const std::string& path, std::string_view text, std::vector<row>& rows) {
  int line_number = 0;
  std::size_t start = 0;
  auto fail = [&](const std::string& problem) {
    std::cerr << path << ":" << line_number << ": " << problem << "\n";
    return false;
  };
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    std::vector<std::string_view> fields = split_tabs(line);
    std::size_t expected = rows.empty() ? fields.size() : rows.front().size();
    if (fields.size() < 2 || fields.size() != expected)
      return fail("expected " + std::to_string(expected < 2 ? 2 : expected) + " tab-separated fields, found " +
                  std::to_string(fields.size()));
    if (!is_tag(fields[0])) return fail("tag '" + std::string(fields[0]) + "' is not in capital letters");

    row current{std::string(fields[0])};
    for (std::size_t column = 1; column < fields.size(); ++column) {
      std::string name;
      std::string problem;
      if (fields[column].empty()) return fail("empty name in field " + std::to_string(column + 1));
      if (!latin1_from_utf8(fields[column], name, problem))
        return fail(problem + " in field " + std::to_string(column + 1));
      current.push_back(std::move(name));
    }
    rows.push_back(std::move(current));
  }
  if (rows.empty()) {
    line_number = 0;
    return fail("no rows");
  }
  return true;
}

std::string generate(const std::string& path, const std::vector<row>& rows) {
  std::size_t languages = rows.front().size() - 1;
  std::string file_name = path.substr(path.find_last_of('/') + 1);
  std::string out = "// Generated from " + file_name + " by kfo_tag_table_gen; do not edit.\n";
  out += "#include \"tag_table_data.h\"\n\nnamespace kfo {\nnamespace {\n";
  for (std::size_t language = 0; language < languages; ++language) {
    out += "\nconstexpr tag_entry table_" + std::to_string(language) + "[] = {\n";
    for (const row& r : rows) out += "    { \"" + r[0] + "\", TAG_" + r[0] + ", " + literal(r[language + 1]) + " },\n";
    out += "};\n";
  }
  out += "\n}  // namespace\n\n";
  out += "static_assert(std::size(table_0) == tag_count, \"tag_names.tsv must hold one row per tag\");\n";
  out += "static_assert(" + std::to_string(languages) +
         " == language_count, \"tag_names.tsv must hold one name per language\");\n\n";
  out += "constinit const tag_table_set tag_tables = {{\n";
  for (std::size_t language = 0; language < languages; ++language)
    out += "    std::to_array(table_" + std::to_string(language) + "),\n";
  out += "}};\n\n}  // namespace kfo\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kfo_tag_table_gen <tag_names.tsv> <output.cpp>\n";
    return 2;
  }
  const std::string input_path = argv[1];
  const std::string output_path = argv[2];
  // A failed run must not leave an older table behind to be compiled.
  std::remove(output_path.c_str());

  std::ifstream in(input_path, std::ios::binary);
  if (!in) {
    std::cerr << input_path << ": cannot be read\n";
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<row> rows;
  if (!read_rows(input_path, text, rows)) return 1;

  std::string source = generate(input_path, rows);
  std::ofstream file(output_path, std::ios::binary);
  file << source;
  file.close();
  if (!file) {
    std::cerr << output_path << ": cannot be written\n";
    std::remove(output_path.c_str());
    return 1;
  }
  return 0;
}
