// Test seam: small zip archives (GEDZIP files) written on the spot, entry
// names exactly as given, so that tests need no binary fixtures.
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace kfo::testing_support {

struct zip_entry {
  std::string name;
  std::string bytes;
};

// Writes the archive; false when the zip library refuses.
inline bool write_zip(const std::string& path, const std::vector<zip_entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const zip_entry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    if (source == nullptr || zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source != nullptr) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

}  // namespace kfo::testing_support
