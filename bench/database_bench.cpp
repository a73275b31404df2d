// Reads GEDCOM files into the database the way the converter does (reader,
// build_records per file, resolve_links) and reports the time taken and
// the arena's size. Peak memory is measured from outside:
//
//   make_gedcom 1000000 > big.ged
//   /usr/bin/time -v database_bench big.ged
#include <chrono>
#include <cstdio>
#include <string>

#include "build_records.h"
#include "byte_source.h"
#include "line_reader.h"
#include "read_ahead.h"
#include "records.h"
#include "reporter.h"
#include "xref_table.h"

int main(int argc, char** argv) {
  using clock = std::chrono::steady_clock;
  kfo::install_out_of_memory_handler();
  kfo::database db;
  kfo::line_reader reader;
  reader.parse_ahead(kfo::read_ahead_pays());
  // Progress and data messages are counted, not printed.
  std::string console;
  std::string error_file;
  kfo::report().capture(&console, &error_file);
  auto start = clock::now();
  for (int i = 1; i < argc; ++i) {
    std::FILE* file = std::fopen(argv[i], "rb");
    if (file == nullptr) {
      std::fprintf(stderr, "cannot open %s\n", argv[i]);
      return 1;
    }
    kfo::byte_source source(file);
    reader.reset(source, argv[i]);
    kfo::build_records(reader, db);
    std::fclose(file);
  }
  auto read = clock::now();
  kfo::resolve_links(db);
  auto resolved = clock::now();
  kfo::report().stop_capture();
  auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
  std::size_t warnings = 0;
  for (char c : error_file) warnings += c == '\n';
  std::printf("lines %ld, individuals %ld, families %ld, sources %ld, notes %ld\n",
              static_cast<long>(reader.lines_read()), static_cast<long>(db.individual_count),
              static_cast<long>(db.family_count), static_cast<long>(db.source_count), static_cast<long>(db.note_count));
  std::printf("read and build %.2f s, resolve %.2f s, warnings %zu\n", seconds(start, read), seconds(read, resolved),
              warnings);
  std::printf("arena used %.1f MB, reserved %.1f MB, identifiers %zu\n", static_cast<double>(db.memory.used()) / 1e6,
              static_cast<double>(db.memory.reserved()) / 1e6, db.xrefs.size());
  return 0;
}
