/*
 * Reads zip archives through libzip, keeping its handles behind void pointers so that the header
 * needs none of the library's types. A caller opens an archive, turns a name into an index with
 * find, and uses that index to ask for facts or open the entry. Each object owns one handle and
 * releases it in its destructor; an entry does not keep its archive alive.
 */
#include "zip_archive.h"

#include <zip.h>

namespace kfo {

namespace {

zip_t* as_archive(void* archive) { return static_cast<zip_t*>(archive); }

}  // namespace

zip_archive::entry::~entry() { zip_fclose(static_cast<zip_file_t*>(file_)); }

std::ptrdiff_t zip_archive::entry::read(char* into, std::size_t size) {
  zip_int64_t n = zip_fread(static_cast<zip_file_t*>(file_), into, size);
  return n < 0 ? -1 : static_cast<std::ptrdiff_t>(n);
}

// The archive was opened read-only, so there is nothing to write back and discarding just frees
// it.
zip_archive::~zip_archive() { zip_discard(as_archive(archive_)); }

std::unique_ptr<zip_archive> zip_archive::open(const std::string& path, std::string& problem) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    zip_error_t words;
    zip_error_init_with_code(&words, error);
    // The words belong to the error object, so they are copied before it is finalised.
    problem = zip_error_strerror(&words);
    zip_error_fini(&words);
    return nullptr;
  }
  return std::unique_ptr<zip_archive>(new zip_archive(archive));
}

std::optional<std::uint64_t> zip_archive::find(std::string_view name, bool ignore_case) const {
  // The library wants a NUL-terminated name; a name with a NUL inside
  // names no entry.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  std::string terminated(name);
  zip_int64_t index = zip_name_locate(as_archive(archive_), terminated.c_str(), ignore_case ? ZIP_FL_NOCASE : 0);
  if (index < 0) return std::nullopt;
  return static_cast<std::uint64_t>(index);
}

std::string zip_archive::name_of(std::uint64_t index) const {
  const char* name = zip_get_name(as_archive(archive_), index, 0);
  return name != nullptr ? name : "";
}

bool zip_archive::facts(std::uint64_t index, std::uint64_t& size, std::int64_t& time) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The valid bits mark the fields libzip filled in. Without a size the call fails and leaves both
  // outputs alone; without a time it succeeds with 0.
  if (zip_stat_index(as_archive(archive_), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return false;
  size = stat.size;
  time = (stat.valid & ZIP_STAT_MTIME) != 0 ? static_cast<std::int64_t>(stat.mtime) : 0;
  return true;
}

std::unique_ptr<zip_archive::entry> zip_archive::open_entry(std::uint64_t index) const {
  zip_file_t* file = zip_fopen_index(as_archive(archive_), index, 0);
  if (file == nullptr) return nullptr;
  return std::unique_ptr<entry>(new entry(file));
}

}  // namespace kfo
