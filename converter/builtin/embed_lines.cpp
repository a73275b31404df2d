// Build-time tool: turns a text file into a C++ array of its lines, each
// ending in its line feed, closed by nullptr. Every byte that is not plain
// printable ASCII is written as an escape, so the embedded text is exactly
// the file's bytes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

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
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
