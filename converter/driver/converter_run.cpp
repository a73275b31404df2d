#include "converter_run.h"

#include "command_line.h"
#include "conversion.h"
#include "page_files.h"
#include "records.h"
#include "reporter.h"
#include "run_setup.h"
#include "tag_table.h"

namespace kfo {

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

  // Kept until the program exits, as everything a run builds: the opener
  // before the conversion, whose last page it closes.
  static page_files pages;
  static database db;
  static conversion run(db);
  static command_line_settings settings;
  run_plan plan;
  plan.pages = &pages;
  plan.configure = [&plan, argc, argv](interpreter& variables) {
    settings = apply_command_line(variables, argc, argv);
    for (const std::string& name : settings.gedcom_files) plan.gedcom.push_back(gedcom_file{name, std::nullopt});
  };
  return run.run(plan);
}

}  // namespace kfo
