/*
 * Runs one program over one GEDCOM text held in memory and counts the bytes printed; a fatal_end
 * stops the run, but the console text and pages collected before it still count.
 */
#include "program_fuzz.h"

#include <string>

#include "conversion.h"
#include "fuzz_input.h"
#include "memory_pages.h"
#include "records.h"

namespace kfo {

std::size_t run_program_over(std::string_view program_text, std::string_view gedcom) {
  fuzz_input guard;
  std::string printed;
  memory_pages pages;
  try {
    database db;
    conversion run(db);
    run_plan plan;
    plan.pages = &pages;
    plan.program_text = program_text;
    plan.console = output_sink::memory(&printed);
    plan.gedcom.push_back(gedcom_file{"fuzz.ged", gedcom});
    run.run(plan);
  } catch (const fatal_end&) {
  }
  for (const auto& [name, bytes] : pages.site()) printed += bytes;
  return printed.size();
}

}  // namespace kfo
