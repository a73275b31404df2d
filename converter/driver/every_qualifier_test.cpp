// The case files of the whole object model, the golden case
// tests/golden/every_qualifier: every_qualifier.tpl walks every qualifier of
// every kind over every_structure.ged. Run here by the converter's own
// sequence with the case's settings and every page written to memory, it
// must leave exactly the messages, error file and pages that kfo leaves in
// the case's expected/ (the golden test compares kfo's files): a site
// written to memory is the site kfo writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "conversion.h"
#include "memory_pages.h"
#include "option_store.h"
#include "option_variables.h"
#include "records.h"
#include "reporter.h"

namespace kfo {
namespace {

namespace fs = std::filesystem;

const fs::path case_folder = fs::path(KFO_SOURCE_DIR) / "tests" / "golden" / "every_qualifier";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file below `root` (relative name -> bytes).
std::map<std::string, std::string> files_below(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = read_file(entry.path());
  return files;
}

TEST(EveryQualifier, TheRunInMemoryLeavesWhatKfoLeaves) {
  scoped_options saved;
  const std::string program = read_file(case_folder / "every_qualifier.tpl");
  const std::string gedcom = read_file(case_folder / "every_structure.ged");
  ASSERT_FALSE(program.empty());
  ASSERT_FALSE(gedcom.empty());

  memory_pages pages;
  database db;
  conversion run(db);
  run_plan plan;
  plan.pages = &pages;
  std::string printed;
  plan.console = output_sink::memory(&printed);
  plan.program_text = program;
  plan.gedcom.push_back(gedcom_file{"every_structure.ged", gedcom});
  // The case's arguments, but for OUTPUT_PROGRAM, whose text is given.
  plan.configure = [](interpreter& variables) {
    publish(variables, "FILES_PER_DIRECTORY", template_value::integer(0));
    publish(variables, "INDIVIDUALS_PER_FILE", template_value::integer(0));
    publish(variables, "INDEX_WIDTH", template_value::integer(2));
    publish(variables, "SURNAME_WIDTH", template_value::integer(2));
  };
  std::string console;
  std::string error_file;
  // The golden case runs at this moment: its pages show it.
  ::setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
  report().capture(&console, &error_file);
  const int status = run.run(plan);
  report().stop_capture();
  ::unsetenv("SOURCE_DATE_EPOCH");

  const fs::path expected = case_folder / "expected";
  EXPECT_EQ(std::to_string(status) + "\n", read_file(expected / "status"));
  EXPECT_EQ(console, read_file(expected / "stderr"));
  // Standard output holds the banner, which kfo prints before the run.
  EXPECT_EQ(printed, "");
  EXPECT_EQ(error_file, read_file(expected / "files" / "KFOERRS.TXT"));
  const std::map<std::string, std::string> site = pages.site();
  std::map<std::string, std::string> kfo_site = files_below(expected / "files" / "html");
  // The record of what was written belongs to a site of files alone.
  kfo_site.erase(".kinfolio-files");
  EXPECT_EQ(site.size(), kfo_site.size());
  for (const auto& [name, bytes] : kfo_site) EXPECT_EQ(pages.page(name), bytes) << name;
}

}  // namespace
}  // namespace kfo
