/*
 * Takes a file reference apart into components and looks for them below a given folder. A
 * candidate is first resolved to its real path and only then compared with the folder, so symbolic
 * links and ".." are judged by where they lead. The trailing search repeats that lookup with ever
 * shorter paths. Nothing is opened here; the caller gets a path.
 */
#include "media_lookup.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "bytes.h"

namespace kfo {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_drive(std::string_view component) {
  return component.size() == 2 && component[1] == ':' && ascii_lower(component[0]) >= 'a' &&
         ascii_lower(component[0]) <= 'z';
}

// The real path of `path`, or empty when it cannot be resolved.
std::string real_path_of(const std::string& path) {
  // With a null buffer realpath allocates the result, which has to be freed here once copied.
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string real(resolved);
  std::free(resolved);
  return real;
}

}  // namespace

// Decodes in one pass: "%20" gives 2 * 16 + 0 = 32, a space, and "%2541" gives "%41", which is not
// decoded again. As "%2F" becomes "/", it matters whether this runs before or after splitting.
std::string percent_decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

media_reference split_media_reference(std::string_view reference) {
  media_reference parts;
  constexpr std::string_view file_scheme = "file://";
  if (reference.size() >= file_scheme.size() &&
      equals_ignoring_case(reference.substr(0, file_scheme.size()), file_scheme)) {
    reference.remove_prefix(file_scheme.size());
    // file://host/path: the host is no folder of this machine's.
    const std::size_t slash = reference.find('/');
    // Without a slash after the host nothing is left, and the reference ends up refused for having
    // no components.
    reference.remove_prefix(slash == std::string_view::npos ? reference.size() : slash);
    parts.absolute = true;
  }
  if (!reference.empty() && (reference.front() == '/' || reference.front() == '\\')) parts.absolute = true;
  std::size_t start = 0;
  // At the last component end is the size, so start becomes size + 1 and the loop stops.
  while (start <= reference.size()) {
    std::size_t end = reference.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = reference.size();
    const std::string_view component = reference.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    // Only a leading drive is dropped; a later "C:" is refused for its colon.
    if (parts.components.empty() && !parts.absolute && is_drive(component)) {
      parts.absolute = true;
      continue;
    }
    if (component == "..") parts.refused = true;
    for (char c : component) {
      // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass for
      // control bytes without this cast.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F || c == ':') parts.refused = true;
    }
    parts.components.emplace_back(component);
  }
  if (parts.components.empty()) parts.refused = true;
  return parts;
}

std::string joined_components(const std::vector<std::string>& components, std::size_t first) {
  std::string joined;
  for (std::size_t i = first; i < components.size(); ++i) {
    if (!joined.empty()) joined += '/';
    joined += components[i];
  }
  return joined;
}

std::optional<std::string> real_folder(const std::string& folder) {
  std::string real = real_path_of(folder);
  struct stat kind {};
  if (real.empty() || ::stat(real.c_str(), &kind) != 0 || !S_ISDIR(kind.st_mode)) return std::nullopt;
  return real;
}

std::optional<found_media> find_below(const std::string& folder, const std::string& relative, bool& escaped) {
  const std::string path = folder + "/" + relative;
  struct stat kind {};
  // lstat sees the link itself, so a link with a missing target goes on, gets an empty real path
  // and counts as escaped.
  if (::lstat(path.c_str(), &kind) != 0) return std::nullopt;
  std::string real = real_path_of(path);
  // The closing slash keeps "/media2/a.jpg" from matching the folder "/media"; the root already
  // ends in one. The folder must itself be a real path, or the prefix won't match.
  const std::string inside = folder == "/" ? folder : folder + "/";
  if (real.size() <= inside.size() || real.compare(0, inside.size(), inside) != 0) {
    escaped = true;
    return std::nullopt;
  }
  // Asks again about the resolved file, as the first answer may describe a link.
  if (::stat(real.c_str(), &kind) != 0 || !S_ISREG(kind.st_mode)) return std::nullopt;
  return found_media{std::move(real), relative};
}

std::optional<found_media> find_trailing_below(const std::string& folder, const std::vector<std::string>& components,
                                               bool& escaped) {
  // Goes on after an escape, so escaped can be true although a file is found; it is never reset
  // here.
  for (std::size_t first = 0; first < components.size(); ++first)
    if (auto found = find_below(folder, joined_components(components, first), escaped)) return found;
  return std::nullopt;
}

}  // namespace kfo
