#include "gedcom_input.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "build_records.h"
#include "bytes.h"
#include "line_reader.h"
#include "read_ahead.h"
#include "reporter.h"
#include "site_media.h"
#include "zip_archive.h"

namespace kfo {

namespace {

const char* const cannot_open_message = "Can't open GEDCOM file '%s'\n";

// The GEDCOM file of a GEDZIP archive is its entry gedcom.ged, read as it
// is unpacked; the archive stays open for the media files it holds.
void read_gedzip(const std::string& name, line_reader& reader, database& db, const character_set_assignment& assign) {
  std::string problem;
  std::unique_ptr<zip_archive> archive = zip_archive::open(name, problem);
  if (archive == nullptr) {
    report().note(format(cannot_open_message, name.c_str()));
    return;
  }
  std::optional<std::uint64_t> index = archive->find("gedcom.ged");
  if (!index) index = archive->find("gedcom.ged", true);
  std::unique_ptr<zip_archive::entry> entry = index ? archive->open_entry(*index) : nullptr;
  if (entry == nullptr) {
    report().note(format("No gedcom.ged in GEDZIP file '%s'\n", name.c_str()));
    return;
  }
  byte_source source([&entry](char* into, std::size_t size) { return entry->read(into, size); });
  reader.reset(source, name, assign);
  build_records(reader, db, assign);
  entry.reset();
  run_media().add_archive(std::move(archive));
  run_media().add_input(db.input_file, name, true);
}

}  // namespace

bool is_gedzip_file(const std::string& name) {
  constexpr std::string_view ending = ".gdz";
  if (name.size() >= ending.size() &&
      equals_ignoring_case(std::string_view(name).substr(name.size() - ending.size()), ending))
    return true;
  // A zip archive under another name: its local header's signature. Only
  // a regular file is looked at; the bytes of a pipe would be lost.
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  std::FILE* stream = std::fopen(name.c_str(), "rb");
  if (stream == nullptr) return false;
  char signature[4] = {};
  bool zip = std::fread(signature, 1, sizeof signature, stream) == sizeof signature &&
             std::string_view(signature, sizeof signature) == std::string_view("PK\x03\x04", 4);
  std::fclose(stream);
  return zip;
}

gedcom_reading read_gedcom_files(std::span<const gedcom_file> files, database& db,
                                 const character_set_assignment& assign, line_parsing parsing) {
  report().note("Reading GEDCOM data\n");
  // The database copies what it keeps of a line, so the reader (and its
  // line storage) is needed only while the files are read.
  line_reader reader;
  reader.parse_ahead(parsing == line_parsing::ahead ||
                     (parsing == line_parsing::ahead_when_it_pays && read_ahead_pays()));
  auto read = [&](byte_source& source, const std::string& name) {
    reader.reset(source, name, assign);
    build_records(reader, db, assign);
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const gedcom_file& file = files[i];
    // Media files are looked up beside the GEDCOM file that names them.
    db.input_file = static_cast<std::int16_t>(std::min<std::size_t>(i, INT16_MAX));
    if (file.text) {
      run_media().add_input(db.input_file, file.name, false);
      byte_source source(*file.text);
      read(source, file.name);
      continue;
    }
    if (is_gedzip_file(file.name)) {
      read_gedzip(file.name, reader, db, assign);
      continue;
    }
    run_media().add_input(db.input_file, file.name, false);
    std::FILE* stream = std::fopen(file.name.c_str(), "rb");
    if (stream == nullptr) {
      report().note(format(cannot_open_message, file.name.c_str()));
      continue;
    }
    byte_source source(stream);
    read(source, file.name);
    std::fclose(stream);
  }
  return gedcom_reading{reader.lines_read(), reader.valid_lines()};
}

std::string summary_line(const gedcom_reading& reading, const database& db) {
  std::string line = format("Processed %ld GEDCOM lines", static_cast<long>(reading.lines_read));
  const struct {
    std::int32_t count;
    const char* label;
  } parts[] = {{db.individual_count, "individuals"},
               {db.family_count, "families"},
               {db.source_count, "sources"},
               {db.note_count, "notes"}};
  for (const auto& part : parts)
    if (part.count != 0) line += format(", %ld %s", static_cast<long>(part.count), part.label);
  return line + "\n";
}

}  // namespace kfo
