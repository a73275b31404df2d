/*
 * Drives one input through reading, building, linking and dumping. The length is set last, so a
 * fatal error at any of these steps makes the result 0.
 */
#include "database_fuzz.h"

#include "build_records.h"
#include "byte_source.h"
#include "database_dump.h"
#include "dates.h"
#include "fuzz_input.h"
#include "line_reader.h"
#include "records.h"
#include "xref_table.h"

namespace kfo {

std::size_t build_database_from(std::string_view gedcom) {
  fuzz_input guard;
  std::size_t dumped = 0;
  try {
    database db;
    byte_source source(gedcom);
    line_reader reader;
    reader.reset(source, "fuzz.ged");
    build_records(reader, db);
    resolve_links(db);
    dumped = dump_database(db).size();
  } catch (const fatal_end&) {
  }
  return dumped;
}

}  // namespace kfo
