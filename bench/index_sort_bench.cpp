// Times the index-order sort alone: reads GEDCOM files into the database as
// the converter does, then sorts the individuals into index order several
// times over, each time from the order in which they were read, and prints
// the fastest and the median run.
//
//   make_gedcom 1000000 > big.ged
//   index_sort_bench big.ged [runs [threads]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "build_records.h"
#include "byte_source.h"
#include "line_reader.h"
#include "record_sorting.h"
#include "records.h"
#include "reporter.h"
#include "xref_table.h"

namespace {

// Links the chain in the given order again.
void relink(kfo::database& db, const std::vector<kfo::individual_record*>& order) {
  for (std::size_t i = 0; i + 1 < order.size(); ++i) order[i]->next = order[i + 1];
  order.back()->next = nullptr;
  db.individuals.first = order.front();
  db.individuals.last = order.back();
}

}  // namespace

int main(int argc, char** argv) {
  using clock = std::chrono::steady_clock;
  if (argc < 2) {
    std::fprintf(stderr, "usage: index_sort_bench file.ged [runs [threads]]\n");
    return 1;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  const int threads = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  kfo::install_out_of_memory_handler();
  kfo::database db;
  kfo::line_reader reader;
  std::string console;
  std::string error_file;
  kfo::report().capture(&console, &error_file);
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  kfo::byte_source source(file);
  reader.reset(source, argv[1]);
  kfo::build_records(reader, db);
  std::fclose(file);
  kfo::resolve_links(db);
  kfo::report().stop_capture();
  std::vector<kfo::individual_record*> read_order;
  for (kfo::individual_record* r = db.individuals.first; r != nullptr; r = r->next) read_order.push_back(r);
  if (read_order.empty()) {
    std::fprintf(stderr, "no individuals in %s\n", argv[1]);
    return 1;
  }
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    relink(db, read_order);
    auto start = clock::now();
    kfo::sort_index_order(db, threads);
    seconds.push_back(std::chrono::duration<double>(clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("individuals %zu, runs %d: fastest %.3f s, median %.3f s\n", read_order.size(), runs, seconds.front(),
              seconds[seconds.size() / 2]);
  return 0;
}
