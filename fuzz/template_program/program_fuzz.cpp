#include "program_fuzz.h"

#include <memory>
#include <string>

#include "build_records.h"
#include "byte_source.h"
#include "dates.h"
#include "fuzz_input.h"
#include "index_shape.h"
#include "index_tree.h"
#include "interpreter.h"
#include "layout.h"
#include "line_reader.h"
#include "object_model.h"
#include "option_store.h"
#include "option_variables.h"
#include "record_sorting.h"
#include "records.h"
#include "surname_index.h"
#include "syntax_tree.h"
#include "template_source.h"
#include "url.h"
#include "xref_table.h"

namespace kfo {

namespace {

void publish(interpreter& run, const char* name, template_value value) {
  run.push(std::move(value));
  run.assign_global(name);
}

// The routine, when the program defines it, with one argument.
void call_if_defined(interpreter& run, const definition_list& program, const char* routine, template_value argument,
                     std::string& printed) {
  if (!run.routine_defined(program, routine)) return;
  run.push(std::move(argument));
  run.run_routine(program, routine, output_sink::memory(&printed));
}

void run_phases(interpreter& run, const definition_list& program, database& db, std::string& printed) {
  const option_store& settings = options();
  const std::int16_t depth = index_depth(db.individual_count, settings.index_width);
  index_tree persons;
  surname_tree surnames;
  build_index_tree(persons, db.individuals.first, db.individual_count, settings.index_width, depth);
  build_surname_index(surnames, db.individuals.first, persons, settings.surname_width);
  if (persons.root->children != nullptr)
    call_if_defined(run, program, "do_index", template_value::reference(KIND_INDEX_NODE, persons.root->children),
                    printed);
  if (surnames.root != nullptr && surnames.root->children != nullptr)
    call_if_defined(run, program, "do_surnames", template_value::reference(KIND_SURNAME_NODE, surnames.root->children),
                    printed);
  call_if_defined(run, program, "do_mustra", template_value::reference(KIND_INDIVIDUAL, db.individuals.first), printed);
  call_if_defined(run, program, "do_sources", template_value::reference(KIND_SOURCE, db.sources.first), printed);
  call_if_defined(run, program, "do_notes", template_value::reference(KIND_NOTE, db.notes.first), printed);
  sort_output_order_individuals(db);
  call_if_defined(run, program, "do_individuals", template_value::reference(KIND_INDIVIDUAL, db.individuals.first),
                  printed);
  sort_output_order_families(db);
  call_if_defined(run, program, "do_families", template_value::reference(KIND_FAMILY, db.families.first), printed);
}

}  // namespace

std::size_t run_program_over(std::string_view program_text, std::string_view gedcom) {
  fuzz_input guard;
  std::string printed;
  try {
    interpreter run;
    database db;
    site_links site;
    install_object_model(run);
    run.set_site_hooks(&site);
    install_option_variables(run);
    run.set_initialisation_mode(true);
    set_defaults(run);
    template_source program_source = template_source::from_text(program_text);
    const std::unique_ptr<definition_list> program = parse_template(program_source, "output");
    if (program != nullptr) {
      if (run.routine_defined(*program, "do_initialize"))
        run.run_routine(*program, "do_initialize", output_sink::memory(&printed));

      byte_source source(gedcom);
      line_reader reader;
      reader.reset(source, "fuzz.ged");
      build_records(reader, db);
      resolve_links(db);
      publish(run, "NUMBER_OF_INDIVIDUALS", template_value::integer(db.individual_count));
      publish(run, "NUMBER_OF_FAMILIES", template_value::integer(db.family_count));
      publish(run, "NUMBER_OF_SOURCES", template_value::integer(db.source_count));
      publish(run, "NUMBER_OF_NOTES", template_value::integer(db.note_count));
      publish(run, "HEADER", template_value::reference(KIND_HEADER, &db.header));
      compute_layout(run, db.individual_count);
      site.set_number_of_individuals(db.individual_count);
      run.set_initialisation_mode(false);

      sort_index_order(db);
      number_individuals(db);
      number_families(db);
      run_phases(run, *program, db, printed);
      run.close_output();
    }
  } catch (const fatal_end&) {
  }
  return printed.size();
}

}  // namespace kfo
