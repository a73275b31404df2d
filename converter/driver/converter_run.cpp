#include "converter_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "command_line.h"
#include "gedcom_input.h"
#include "index_shape.h"
#include "index_tree.h"
#include "interpreter.h"
#include "layout.h"
#include "object_model.h"
#include "option_store.h"
#include "option_variables.h"
#include "phases.h"
#include "record_sorting.h"
#include "records.h"
#include "reporter.h"
#include "run_setup.h"
#include "surname_index.h"
#include "tag_table.h"
#include "url.h"
#include "xref_table.h"

namespace kfo {

namespace {

// Everything one run builds, in one place. It lives until the program
// exits: pages, values and the trees point into one another.
struct conversion {
  interpreter run;
  database db;
  site_links site;
  run_setup setup;  // the options and output programs, the GEDCOM files
  index_tree persons;
  surname_tree surnames;
};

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

// The phases, each while its switch is on; a routine of an earlier phase
// may still switch a later one off.
void write_site(conversion& c, std::int16_t depth) {
  const option_store& settings = options();
  database& db = c.db;
  page_phases phases(c.run, *c.setup.output_program, c.site);
  if (settings.generate_index != 0) {
    report().note("Generating index files\n");
    build_index_tree(c.persons, db.individuals.first, db.individual_count, settings.index_width, depth);
    build_surname_index(c.surnames, db.individuals.first, c.persons, settings.surname_width);
    phases.write_index_pages(c.persons);
    phases.write_surname_pages(c.surnames);
  }
  if (settings.generate_mustra != 0) phases.write_mustra_file(db.individuals.first);
  if (settings.generate_sources != 0) {
    report().note("Generating sources files\n");
    phases.write_source_pages(db.sources.first);
  }
  if (settings.generate_notes != 0) {
    report().note("Generating notes files\n");
    phases.write_note_pages(db.notes.first);
  }
  if (settings.generate_individuals != 0) {
    report().note("Resorting individuals\n");
    sort_output_order_individuals(db);
    report().note("Generating individuals files\n");
    phases.write_individual_pages(db.individuals.first);
  }
  if (settings.generate_families != 0) {
    report().note("Sorting families\n");
    sort_output_order_families(db);
    report().note("Generating families files\n");
    phases.write_family_pages(db.families.first);
  }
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

  static conversion c;
  interpreter& run = c.run;
  database& db = c.db;
  install_object_model(run);
  run.set_site_hooks(&c.site);
  c.setup = set_up_run(run, argc, argv);

  gedcom_reading reading = read_gedcom_files(c.setup.gedcom_files, db, character_set_variable(run));
  if (reading.valid_lines == 0) report().fatal("No valid GEDCOM lines found\n");
  report().note("Building lineage-linked database\n");
  resolve_links(db);
  report().note(summary_line(reading, db));
  publish_counts(run, db);
  compute_layout(run, db.individual_count);
  c.site.set_number_of_individuals(db.individual_count);

  run.set_initialisation_mode(false);
  enter_destination_directory();

  report().note("Sorting individuals for index\n");
  sort_index_order(db);
  number_individuals(db);
  number_families(db);
  std::int16_t depth = index_depth(db.individual_count, options().index_width);

  write_site(c, depth);
  run.close_output();
  report().note("Processing complete\n");
  // Every page is closed by now; a page, the MUSTRA file or the error file
  // that lost output makes the run a failure, after its closing line.
  report().close_error_file();
  std::fflush(nullptr);
  return report().output_lost() ? 1 : 0;
}

}  // namespace kfo
