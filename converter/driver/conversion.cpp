#include "conversion.h"

#include <malloc.h>

#include <cstdio>
#include <string>

#include "builtin_choice.h"
#include "index_shape.h"
#include "layout.h"
#include "living_warning.h"
#include "object_model.h"
#include "option_store.h"
#include "option_variables.h"
#include "page_workers.h"
#include "phases.h"
#include "record_sorting.h"
#include "reporter.h"
#include "run_facts.h"
#include "search_index.h"
#include "site_leaflet.h"
#include "site_media.h"
#include "template_source.h"
#include "xref_table.h"

namespace kfo {

namespace {

void open_error_file() {
  const std::optional<std::string>& name = options().error_file;
  if (name && !report().open_error_file(*name))
    report().note(format("Can't create error log file '%s'\n", name->c_str()));
}

std::unique_ptr<definition_list> parse_output_program(const std::optional<std::string_view>& text) {
  const std::optional<std::string>& file_name = options().output_program;
  std::unique_ptr<definition_list> program;
  if (text) {
    template_source source = template_source::from_text(*text);
    program = parse_template(source, "output");
  } else if (file_name) {
    std::FILE* file = std::fopen(file_name->c_str(), "rb");
    if (file == nullptr) report().fatal(format("Can't open output program file '%s'\n", file_name->c_str()));
    template_source source = template_source::from_file(file);
    program = parse_template(source, "output");
    std::fclose(file);
  } else {
    template_source source = template_source::from_lines(builtin_program_of_style());
    program = parse_template(source, "output");
  }
  if (program == nullptr) report().fatal("No output template is defined -- giving up\n");
  return program;
}

// The modern style keeps the details of everyone born in the last hundred
// years off the site unless the cutoff was chosen (0 included).
void presume_recent_births_living(interpreter& run) {
  if (options().style != site_style::modern || run.find_global("LIVING_CUTOFF_YEAR") != nullptr) return;
  const int from_year = recent_lifetime_start(run_moment());
  if (from_year != 0) publish(run, "LIVING_CUTOFF_YEAR", template_value::integer(from_year));
}

// A program of the user's may carry values from one page to the next in
// its globals, which workers would not share: it gets workers only when it
// (or the command line) asks for them. Pages that a worker writes into
// memory would never reach the site.
int page_workers(const page_opener& pages, bool builtin_program) {
  if (!pages.shared_with_workers()) return 1;
  if (options().jobs > 0) return options().jobs;
  return builtin_program ? available_processors() : 1;
}

// Before the destination becomes the current directory, which the media
// folder may be named relative to; and before any worker is forked, so
// that every page finds each media file under the same name.
void look_up_media(const database& db) {
  const std::optional<std::string>& folder = options().media_folder;
  if (folder && !folder->empty() && !run_media().set_media_folder(*folder))
    report().warn(format("Media folder '%s' not found\n", folder->c_str()));
  run_media().prepare(db.media_files);
}

// The sorts touch no program: they take as many threads as JOBS, or every
// processor, whatever program writes the pages.
int sort_threads() { return options().jobs > 0 ? options().jobs : available_processors(); }

// Memory freed in many small pieces (what the reading held, the index
// trees) stays with the process until it is given back: the sorts that
// follow each take a few bytes more than it for every person.
void give_back_freed_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void enter_destination_directory(page_opener& pages) {
  const std::optional<std::string>& destination = options().destination_directory;
  if (destination && !pages.enter_top_directory(*destination))
    report().fatal(format("Unable to create destination directory '%s'\n", destination->c_str()));
}

}  // namespace

conversion::conversion(database& db) : db_(db) {
  install_object_model(run_);
  run_.set_site_hooks(&site_);
  install_option_variables(run_);
  // The persons are in index order while do_files runs.
  run_.set_search_index_writer([this](page_opener& pages, const std::string& directory) {
    report().note("Generating search index\n");
    write_search_index(db_.individuals.first, site_, pages, directory);
  });
}

void conversion::publish_counts() {
  publish(run_, "NUMBER_OF_INDIVIDUALS", template_value::integer(db_.individual_count));
  publish(run_, "NUMBER_OF_FAMILIES", template_value::integer(db_.family_count));
  publish(run_, "NUMBER_OF_SOURCES", template_value::integer(db_.source_count));
  publish(run_, "NUMBER_OF_NOTES", template_value::integer(db_.note_count));
  publish(run_, "HEADER", template_value::reference(KIND_HEADER, &db_.header));
}

// The places index exists for a program that writes its pages. It is
// built before do_files, which may walk it from PLACES (a map of every
// place), and before any worker forks; Leaflet's files come with it.
void conversion::build_places(page_opener& pages) {
  if (!run_.routine_defined(*output_program_, "do_places")) return;
  report().note("Building places index\n");
  places_.build(db_.individuals.first, db_.families.first);
  site_.set_places(&places_);
  const char* leaflet = carry_leaflet(pages);
  // Published as the counts are, without the warning of a new global.
  run_.set_initialisation_mode(true);
  publish(run_, "PLACES", template_value::reference(KIND_PLACE_NODE, &places_.root()));
  if (leaflet != nullptr) publish(run_, "LEAFLET_VERSION", template_value::string(leaflet));
  run_.set_initialisation_mode(false);
}

// A leaf for every person: the trees are the largest memory after the
// database, and the later phases need them no more. A user's program might
// have kept a node in a global, so only the built-in programs' are let go.
void conversion::release_index_trees() {
  if (!builtin_program_) return;
  persons_.nodes.release();
  persons_.root = nullptr;
  surnames_.nodes.release();
  surnames_.root = nullptr;
  run_.set_global("SURNAME_INDEX", template_value::reference(KIND_SURNAME_NODE, nullptr));
  give_back_freed_memory();
}

// The phases, each while its switch is on; a routine of an earlier phase
// may still switch a later one off.
void conversion::write_site(page_opener& pages, std::int16_t depth) {
  const option_store& settings = options();
  page_phases phases(run_, *output_program_, site_, pages, page_workers(pages, builtin_program_));
  // The index trees are built before do_files, which may list the surnames
  // most used (SURNAME_INDEX).
  bool index_built = false;
  auto build_index = [&] {
    build_index_tree(persons_, db_.individuals.first, db_.individual_count, settings.index_width, depth);
    build_surname_index(surnames_, db_.individuals.first, persons_, settings.surname_width);
    run_.set_global("SURNAME_INDEX", template_value::reference(KIND_SURNAME_NODE, surnames_.root));
    index_built = true;
  };
  if (settings.generate_index != 0) build_index();
  build_places(pages);
  phases.set_mustra_in_pieces(builtin_program_ && options().style == site_style::classic);
  phases.write_named_files();
  if (settings.generate_index != 0) {
    report().note("Generating index files\n");
    if (!index_built) build_index();
    phases.write_index_pages(persons_);
    phases.write_surname_pages(surnames_);
    release_index_trees();
  }
  // The output order is sorted in other threads while the pages up to the
  // individuals' are written.
  output_sort_ahead individuals_ahead;
  if (settings.generate_individuals != 0) individuals_ahead = output_sort_ahead::individuals(db_, sort_threads());
  if (run_.routine_defined(*output_program_, "do_places")) {
    report().note("Generating places files\n");
    phases.write_place_pages(places_);
  }
  if (settings.generate_mustra != 0) phases.write_mustra_file(db_.individuals.first);
  if (settings.generate_sources != 0) {
    report().note("Generating sources files\n");
    phases.write_source_pages(db_.sources.first);
  }
  if (settings.generate_notes != 0) {
    report().note("Generating notes files\n");
    phases.write_note_pages(db_.notes.first);
  }
  output_sort_ahead families_ahead;
  if (settings.generate_individuals != 0) {
    report().note("Resorting individuals\n");
    if (individuals_ahead.begun())
      individuals_ahead.finish();
    else
      sort_output_order_individuals(db_, sort_threads());
    if (settings.generate_families != 0) families_ahead = output_sort_ahead::families(db_, sort_threads());
    report().note("Generating individuals files\n");
    phases.write_individual_pages(db_.individuals.first);
  }
  if (settings.generate_families != 0) {
    report().note("Sorting families\n");
    if (families_ahead.begun())
      families_ahead.finish();
    else
      sort_output_order_families(db_, sort_threads());
    report().note("Generating families files\n");
    phases.write_family_pages(db_.families.first);
  }
}

int conversion::run(run_plan& plan) {
  page_opener& pages = *plan.pages;
  run_.set_page_opener(&pages);
  run_.set_initialisation_mode(true);
  set_defaults(run_);
  settings_given().start();
  if (plan.configure) plan.configure(run_);
  settings_given().stop();
  run_.set_global("GIVEN_SETTINGS", template_value::string(settings_given().text()));
  today_ = std::make_unique<run_day>(run_moment(), options().use_local_time != 0);
  run_.set_global("TODAY_DATE", template_value::reference(KIND_DATE, &today_->record()));

  open_error_file();
  output_program_ = parse_output_program(plan.program_text);
  builtin_program_ = !plan.program_text && !options().output_program;
  run_.run_routine(*output_program_, "do_initialize", plan.console);
  presume_recent_births_living(run_);
  std::fflush(stdout);

  gedcom_reading reading;
  if (!plan.database_built) {
    reading = read_gedcom_files(plan.gedcom, db_, character_set_variable(run_));
    if (reading.valid_lines == 0) report().fatal("No valid GEDCOM lines found\n");
  }
  report().note("Building lineage-linked database\n");
  resolve_links(db_);
  report().note(summary_line(reading, db_));
  publish_counts();
  compute_layout(run_, db_.individual_count);
  site_.set_number_of_individuals(db_.individual_count);

  run_.set_initialisation_mode(false);
  look_up_media(db_);
  enter_destination_directory(pages);
  pages.begin_site();

  report().note("Sorting individuals for index\n");
  give_back_freed_memory();
  sort_and_number_individuals(db_, sort_threads());
  number_families(db_);
  // For do_files, which runs before any phase reorders the chain.
  run_.set_global("FIRST_INDIVIDUAL", template_value::reference(KIND_INDIVIDUAL, db_.individuals.first));
  const std::int16_t depth = index_depth(db_.individual_count, options().index_width);

  pages.survey_top_directory();
  write_site(pages, depth);
  run_.close_output();
  pages.finish_site();
  warn_of_living_shown(db_, run_moment());
  report().note("Processing complete\n");
  // Every page is closed by now; a page, the MUSTRA file or the error file
  // that lost output makes the run a failure, after its closing line.
  report().close_error_file();
  std::fflush(nullptr);
  return report().output_lost() ? 1 : 0;
}

}  // namespace kfo
