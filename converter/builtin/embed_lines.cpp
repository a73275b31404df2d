// Build-time tool: turns a UTF-8 text file into a C++ array of its lines in
// ISO 8859-1 (the converter's character set), each ending in its line feed,
// closed by nullptr. A character outside ISO 8859-1, or a byte sequence that
// is not UTF-8, fails the build with the line it stands on. Every byte that
// is not plain printable ASCII is written as an escape.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// UTF-8 to ISO 8859-1: one byte per character up to U+00FF.
bool to_latin1(const std::string& utf8, std::string& latin1, const char* file) {
  long line = 1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == '\n') ++line;
    if (byte < 0x80) {
      latin1 += static_cast<char>(byte);
      continue;
    }
    // Only the two-byte forms C2 and C3 encode U+0080 to U+00FF.
    const bool two_byte = (byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
    if (!two_byte) {
      std::cerr << file << ":" << line << ": character outside ISO 8859-1 (or not UTF-8)\n";
      return false;
    }
    const auto next = static_cast<unsigned char>(utf8[++i]);
    latin1 += static_cast<char>(((byte & 0x03u) << 6) | (next & 0x3Fu));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: embed_lines <input> <output.cpp> <array-name in namespace kfo>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "embed_lines: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  if (!to_latin1(utf8, text, argv[1])) return 1;
  if (!text.empty() && text.back() != '\n') text += '\n';

  std::string out = "// Generated from " + std::string(argv[1]) + "; do not edit.\n";
  out += "namespace kfo {\n";
  out += "extern const char* const " + std::string(argv[3]) + "[];\n";
  out += "const char* const " + std::string(argv[3]) + "[] = {\n";
  std::string line = "  \"";
  for (const char byte : text) {
    const unsigned char c = static_cast<unsigned char>(byte);
    if (c == '\n') {
      out += line + "\\n\",\n";
      line = "  \"";
    } else if (c == '"' || c == '\\') {
      line += '\\';
      line += static_cast<char>(c);
    } else if (c >= 32 && c < 127 && c != '?') {
      line += static_cast<char>(c);
    } else {
      char escape[8];
      // Octal escapes end after three digits, so a following digit is safe.
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      line += escape;
    }
  }
  out += "  nullptr,\n};\n}  // namespace kfo\n";

  std::ofstream file(argv[2], std::ios::binary);
  file << out;
  return file ? 0 : 1;
}
