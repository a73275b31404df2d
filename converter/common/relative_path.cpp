/*
 * Takes a name apart at its slashes and refuses it at the first component or byte that breaks the
 * rule.
 */
#include "relative_path.h"

namespace kfo {

bool is_plain_relative_path(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    std::size_t end = path.find('/', start);
    std::string_view component =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A leading, trailing or doubled slash leaves an empty component, so "/a", "a/" and "a//b" end
    // here.
    if (component.empty() || component == "." || component == "..") return false;
    for (char c : component) {
      auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F || c == '\\' || c == ':') return false;
    }
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace kfo
