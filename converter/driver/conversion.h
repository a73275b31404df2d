// One run of the converter, from the option defaults to its last page: the
// sequence that kfo runs, and with it the fuzz entry and the fixtures of
// the site tests, so that none of them takes steps of its own. A caller
// chooses only what the run reads and where it writes: the settings after
// the defaults, the output program, the GEDCOM input (or a database built
// beforehand) and the opener that takes the pages (files or memory).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gedcom_input.h"
#include "index_tree.h"
#include "interpreter.h"
#include "page_opener.h"
#include "place_index.h"
#include "records.h"
#include "run_facts.h"
#include "surname_index.h"
#include "syntax_tree.h"
#include "url.h"

namespace kfo {

struct run_plan {
  // Where the pages go; it must outlive the conversion.
  page_opener* pages = nullptr;
  // The settings made after the defaults, in initialisation mode: kfo's
  // command line and options file, a fixture's assignments. It may still
  // add to `gedcom`.
  std::function<void(interpreter& run)> configure;
  // The output program's text; without it the program is read from the
  // file that OUTPUT_PROGRAM names, or is the built-in one.
  std::optional<std::string_view> program_text;
  // Where do_initialize prints.
  output_sink console = output_sink::stream(stdout);
  // The GEDCOM files read into the database, in order ...
  std::vector<gedcom_file> gedcom;
  // ... or none at all: the database was built beforehand, and the run
  // goes on from the resolution of its links.
  bool database_built = false;
};

class conversion {
 public:
  // `db` is filled by the run, or beforehand (run_plan::database_built).
  explicit conversion(database& db);
  conversion(const conversion&) = delete;
  conversion& operator=(const conversion&) = delete;

  // Runs every step and returns the exit status: 0, or 1 when a file lost
  // output. A fatal error ends the run where it happens (reporter.h).
  int run(run_plan& plan);

 private:
  void publish_counts();
  void write_site(page_opener& pages, std::int16_t depth);
  void build_places(page_opener& pages);
  void release_index_trees();

  // Everything a run builds lives as long as the conversion: pages, values
  // and the trees point into one another.
  database& db_;
  site_links site_;
  index_tree persons_;
  surname_tree surnames_;
  place_tree places_;
  std::unique_ptr<definition_list> output_program_;
  bool builtin_program_ = false;
  std::unique_ptr<run_day> today_;
  interpreter run_;
};

}  // namespace kfo
