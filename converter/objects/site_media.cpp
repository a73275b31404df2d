#include "site_media.h"

#include <sys/stat.h>

#include <cstdio>

namespace kfo {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes decoded; a "%" without two hexadecimal digits stays.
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

}  // namespace

void site_media::add_archive(std::unique_ptr<zip_archive> archive) { archives_.push_back(std::move(archive)); }

std::optional<site_media::located> site_media::locate(std::string_view reference) const {
  if (archives_.empty() || reference.empty()) return std::nullopt;
  std::string decoded = percent_decoded(reference);
  for (const auto& archive : archives_) {
    std::optional<std::uint64_t> index = archive->find(reference);
    if (!index && decoded != reference) index = archive->find(decoded);
    if (index) return located{archive.get(), *index, archive->name_of(*index)};
  }
  return std::nullopt;
}

std::optional<std::string> site_media::archive_path(std::string_view reference) const {
  std::optional<located> file = locate(reference);
  if (!file) return std::nullopt;
  return file->name;
}

site_media::outcome site_media::copy_out(const located& file) const {
  for (std::size_t slash = file.name.find('/'); slash != std::string::npos; slash = file.name.find('/', slash + 1))
    ::mkdir(file.name.substr(0, slash).c_str(), 0777);  // an existing directory is fine
  std::unique_ptr<zip_archive::entry> entry = file.archive->open_entry(file.index);
  if (entry == nullptr) return outcome::failed;
  std::FILE* out = std::fopen(file.name.c_str(), "wb");
  if (out == nullptr) return outcome::failed;
  char block[64 * 1024];
  bool whole = true;
  while (true) {
    std::ptrdiff_t n = entry->read(block, sizeof block);
    if (n < 0) whole = false;
    if (n <= 0) break;
    if (std::fwrite(block, 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n)) {
      whole = false;
      break;
    }
  }
  if (std::fclose(out) != 0) whole = false;
  // A part of a file is no file: nothing is left to link to.
  if (!whole) std::remove(file.name.c_str());
  return whole ? outcome::copied : outcome::failed;
}

site_media::outcome site_media::extract(std::string_view reference, std::string& path, bool& first) {
  first = false;
  std::optional<located> file = locate(reference);
  if (!file) return outcome::not_archived;
  path = file->name;
  auto known = extracted_.find(file->name);
  if (known != extracted_.end()) return known->second;
  first = true;
  outcome result = is_plain_relative_path(file->name) ? copy_out(*file) : outcome::refused;
  extracted_.emplace(file->name, result);
  return result;
}

site_media& run_media() {
  static site_media media;
  return media;
}

}  // namespace kfo
