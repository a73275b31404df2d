#include "reporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kfo {
namespace {

struct console_case {
  const char* name;
  bool terminal;
  std::function<void(reporter&)> messages;
  std::string console;
};

TEST(Reporter, ProgressOverwritesOneLineOnlyOnATerminal) {
  const console_case cases[] = {
      {"reading, redirected", false,
       [](reporter& r) {
         r.progress("Read 1000 GEDCOM lines");
         r.progress("Read 2000 GEDCOM lines");
         r.note("Building lineage-linked database\n");
       },
       "Read 1000 GEDCOM lines\nRead 2000 GEDCOM lines\nBuilding lineage-linked database\n"},
      {"reading, terminal", true,
       [](reporter& r) {
         r.progress("Read 1000 GEDCOM lines");
         r.progress("Read 2000 GEDCOM lines");
         r.note("Building lineage-linked database\n");
       },
       "\rRead 1000 GEDCOM lines\rRead 2000 GEDCOM lines\nBuilding lineage-linked database\n"},
      {"a shorter line blanks the rest of the longer one", true,
       [](reporter& r) {
         r.progress("Creating index/ind0001.htm");
         r.progress("Creating a.htm");
       },
       "\rCreating index/ind0001.htm\rCreating a.htm            "},
      {"a warning begins its own line and the next progress a new one", true,
       [](reporter& r) {
         r.progress("Read 1000 GEDCOM lines");
         r.warn("x.ged: 1500: Malformed GEDCOM line ignored\n");
         r.progress("Read 2000 GEDCOM lines");
         r.note("No valid GEDCOM lines found\n");
       },
       "\rRead 1000 GEDCOM lines\nx.ged: 1500: Malformed GEDCOM line ignored\n\rRead 2000 GEDCOM lines\n"
       "No valid GEDCOM lines found\n"},
      {"pages counted on a terminal", true,
       [](reporter& r) {
         r.count_pages(1, 12);
         r.progress("Creating persons.htm");
         r.count_pages(12, 12);
         r.progress("Creating index/ind0011.htm");
         r.count_pages(0, 0);
         r.note("Generating sources files\n");
       },
       "\rCreating persons.htm (page 1 of 12)\rCreating index/ind0011.htm (page 12 of 12)\n"
       "Generating sources files\n"},
      {"pages not counted when redirected", false,
       [](reporter& r) {
         r.count_pages(1, 12);
         r.progress("Creating persons.htm");
       },
       "Creating persons.htm\n"},
  };
  for (const console_case& c : cases) {
    reporter r;
    std::string console;
    std::string error_file;
    r.capture(&console, &error_file);
    r.set_console_is_terminal(c.terminal);
    c.messages(r);
    EXPECT_EQ(console, c.console) << c.name;
    // The error file never sees progress, only the warnings' own words.
    EXPECT_EQ(error_file,
              c.console.find("Malformed") != std::string::npos ? "x.ged: 1500: Malformed GEDCOM line ignored\n" : "")
        << c.name;
  }
}

}  // namespace
}  // namespace kfo
