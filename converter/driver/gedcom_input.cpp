#include "gedcom_input.h"

#include <cstdio>

#include "build_records.h"
#include "line_reader.h"
#include "reporter.h"

namespace kfo {

gedcom_reading read_gedcom_files(std::span<const gedcom_file> files, database& db,
                                 const character_set_assignment& assign) {
  report().note("Reading GEDCOM data\n");
  // The database copies what it keeps of a line, so the reader (and its
  // line storage) is needed only while the files are read.
  line_reader reader;
  auto read = [&](byte_source& source, const std::string& name) {
    reader.reset(source, name, assign);
    build_records(reader, db, assign);
  };
  for (const gedcom_file& file : files) {
    if (file.text) {
      byte_source source(*file.text);
      read(source, file.name);
      continue;
    }
    std::FILE* stream = std::fopen(file.name.c_str(), "rb");
    if (stream == nullptr) {
      report().note(format("Can't open GEDCOM file '%s'\n", file.name.c_str()));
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
