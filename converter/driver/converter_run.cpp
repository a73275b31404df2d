#include "converter_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "command_line.h"
#include "gedcom_input.h"
#include "interpreter.h"
#include "option_store.h"
#include "record_sorting.h"
#include "records.h"
#include "reporter.h"
#include "run_setup.h"
#include "tag_table.h"
#include "xref_table.h"

namespace kfo {

namespace {

void publish(interpreter& run, const char* name, template_value value) {
  run.push(std::move(value));
  run.assign_global(name);
}

void publish_counts(interpreter& run, database& db) {
  publish(run, "NUMBER_OF_INDIVIDUALS", template_value::integer(db.individual_count));
  publish(run, "NUMBER_OF_FAMILIES", template_value::integer(db.family_count));
  publish(run, "NUMBER_OF_SOURCES", template_value::integer(db.source_count));
  publish(run, "NUMBER_OF_NOTES", template_value::integer(db.note_count));
  publish(run, "HEADER", template_value::reference(KIND_HEADER, &db.header));
}

void enter_destination_directory() {
  const std::optional<std::string>& destination = options().destination_directory;
  if (!destination) return;
  ::mkdir(destination->c_str(), 0777);  // an existing directory is fine
  if (::chdir(destination->c_str()) != 0)
    report().fatal(format("Unable to create destination directory '%s'\n", destination->c_str()));
}

}  // namespace

int run_converter(int argc, const char* const* argv) {
  install_out_of_memory_handler();
  check_tag_tables();
  print_banner();
  if (argc <= 1) {
    const char* program = argc > 0 ? argv[0] : "kfo";
    report().note("Launch this program from the File Manager, using the\n");
    report().note("'Run' item under the 'File' menu to specify command-line\n");
    report().note("arguments.\n");
    report().note(usage_message(program));
    return 1;
  }

  // Everything built lives until the program exits.
  static interpreter run;
  static database db;
  run_setup setup = set_up_run(run, argc, argv);

  gedcom_reading reading = read_gedcom_files(setup.gedcom_files, db);
  if (reading.valid_lines == 0) report().fatal("No valid GEDCOM lines found\n");
  report().note("Building lineage-linked database\n");
  resolve_links(db);
  report().note(summary_line(reading, db));
  publish_counts(run, db);

  run.set_initialisation_mode(false);
  enter_destination_directory();

  report().note("Sorting individuals for index\n");
  sort_index_order(db);
  number_individuals(db);
  number_families(db);

  run.close_output();
  report().note("Processing complete\n");
  std::fflush(nullptr);
  return 0;
}

}  // namespace kfo
