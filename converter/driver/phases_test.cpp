// The page phases as the converter runs them: the whole sequence over a
// database built beforehand, with every page written to memory.
#include "phases.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "conversion.h"
#include "index_test_people.h"
#include "memory_pages.h"
#include "object_location.h"
#include "option_store.h"
#include "option_variables.h"
#include "reporter.h"
#include "site_test_support.h"

namespace kfo {
namespace {

using index_fixtures::option_guard;
using testing_support::scratch_directory;
using listing = std::map<std::string, std::string>;

// Every page shows whether it is a top page (PATH_TO_ROOT) and the
// identifiers of the records it was handed, walked along NEXT.
constexpr const char* every_routine =
    "define do_initialize { }\n"
    "define records x { while x do print x.xref \" \", set x to x.next end }\n"
    "define nodes n { while n do print n.first.xref \" \", set n to n.next end }\n"
    "define do_index n { print \"[\" PATH_TO_ROOT \"]\", nodes n ; print ; }\n"
    "define do_surnames n { print \"[\" PATH_TO_ROOT \"]\", nodes n ; print ; }\n"
    "define do_mustra i { print \"[\" PATH_TO_ROOT \"]\", records i ; print ; }\n"
    "define do_sources s { print \"[\" PATH_TO_ROOT \"]\", records s ; print ; }\n"
    "define do_notes n { print \"[\" PATH_TO_ROOT \"]\", records n ; print ; }\n"
    "define do_individuals i { print \"[\" PATH_TO_ROOT \"]\", records i ; print ; }\n"
    "define do_families f { print \"[\" PATH_TO_ROOT \"]\", records f ; print ; }\n";

// "I1 I2 ... In " for serials from..to.
std::string numbered(const char* prefix, int from, int to) {
  // The blank after the last number stays, because the routines print one after each xref;
  // numbered("S", 41, 45) gives "S41 S42 S43 S44 S45 ". A range whose start lies above its end
  // gives an empty string.
  std::string out;
  for (int i = from; i <= to; ++i) out += prefix + std::to_string(i) + " ";
  return out;
}

// A test fills folks, queues settings with set and calls write_site, which runs the whole
// conversion over folks.db and returns what was made as a map from path to content. A directory is
// an entry whose path ends in a slash and whose content is empty.
class SiteTest : public ::testing::Test {
 protected:
  // Identifiers and serials start at 1 on each call, so a second call on the same database would
  // repeat S1. The count is raised by hand beside the append; the two must change together.
  void add_sources(int n) {
    for (int i = 1; i <= n; ++i) {
      source_record* source = folks.db.memory.make<source_record>();
      // The string built here dies at the end of the statement, so xref must take the pointer that
      // memory.copy returns and not the one from c_str().
      source->xref = folks.db.memory.copy(("S" + std::to_string(i)).c_str());
      source->serial = i;
      folks.db.sources.append(source);
      ++folks.db.source_count;
    }
  }

  // Numbers the notes N1, N2 ... as add_sources does the sources, with the same rule of one call
  // per database.
  void add_notes(int n) {
    for (int i = 1; i <= n; ++i) {
      note_structure* note = folks.db.memory.make<note_structure>();
      note->xref = folks.db.memory.copy(("N" + std::to_string(i)).c_str());
      note->serial = i;
      folks.db.notes.append(note);
      ++folks.db.note_count;
    }
  }

  // A setting of the run, assigned as -D assigns it.
  void set(const char* name, template_value value) { settings.emplace_back(name, std::move(value)); }
  // A literal such as the 0 in set("INDEX_WIDTH", 0) picks this overload and is wrapped as an
  // integer value; strings have to be wrapped by the caller.
  void set(const char* name, std::int32_t value) { set(name, template_value::integer(value)); }

  // The plan points at `pages`, and through its sink and its callback at members of the fixture,
  // so all of them must outlive the run that uses it.
  run_plan plan_for(const char* program_text, memory_pages& pages) {
    run_plan plan;
    plan.pages = &pages;
    plan.program_text = program_text;
    plan.console = output_sink::memory(&printed);
    // The run takes folks.db as it stands instead of reading a file, which is why the step
    // messages report 0 GEDCOM lines.
    plan.database_built = true;
    // Settings are published when the run calls back, in the order they were queued. A name queued
    // twice is therefore published twice, the later value last; the test that sets
    // FILES_PER_DIRECTORY to 100 and then to 0 counts on that.
    plan.configure = [this](interpreter& run) {
      for (const auto& [name, value] : settings) publish(run, name, value);
    };
    return plan;
  }

  // The converter's run over the people, into memory: every page and
  // directory it made. Nothing reaches the file system.
  listing write_site(const char* program_text = every_routine) {
    memory_pages pages;
    conversion run(folks.db);
    run_plan plan = plan_for(program_text, pages);
    // Cleared so that a test that writes the site twice sees the messages of its latest run only.
    // `printed` is not cleared and would keep the text of both.
    console.clear();
    error_file.clear();
    report().capture(&console, &error_file);
    // EXPECT and not ASSERT: the function returns a value, and the capture must be ended even when
    // the run returns a failure.
    EXPECT_EQ(run.run(plan), 0);
    report().stop_capture();
    EXPECT_EQ(scratch.listing(), listing{});
    return pages.site();
  }

  // The "Creating" lines of the console.
  std::string created() const {
    std::string lines;
    for (std::size_t at = 0; (at = console.find("Creating ", at)) != std::string::npos;) {
      // The + 1 takes the newline into the piece, so the result can be compared with literals such
      // as "Creating mustra.txt\n". The next search starts right behind it.
      const std::size_t end = console.find('\n', at) + 1;
      lines += console.substr(at, end - at);
      at = end;
    }
    return lines;
  }

  // Only the entries whose path starts with one of the prefixes.
  static listing only(const listing& all, std::initializer_list<const char*> prefixes) {
    listing some;
    // rfind with position 0 can match only at the very start of the path. A path that fits two
    // prefixes, as "sources/" fits both "sou" and "sources", is still stored once, because the
    // path is the key.
    for (const auto& [path, content] : all)
      for (const char* prefix : prefixes)
        if (path.rfind(prefix, 0) == 0) some[path] = content;
    return some;
  }

  // Members are built in this order and destroyed in reverse, so the guard is there before the
  // other members and outlasts them.
  option_guard guard;
  scratch_directory scratch;
  index_fixtures::people folks;
  // Queued by set and kept for the life of the fixture, so every later write_site of the same test
  // publishes them again.
  std::vector<std::pair<std::string, template_value>> settings;
  // What the output program prints outside any page, such as a print in do_initialize.
  std::string printed;
  // The messages of the reporter ("Creating ...", "Generating ..."), kept apart from what the
  // program prints.
  std::string console;
  std::string error_file;
};

// The index pages and mustra.txt keep index order, by surname, while the g and f pages are
// numbered from the identifier. I12 comes first in persons.htm, yet its page 40 sorts behind page
// 36 of I7.
TEST_F(SiteTest, DefaultLayoutPlacesPagesByIdentifierHash) {
  folks.add("I12", "A Adams", "Adams");
  folks.add("\xE9I", "B Brown", "Brown");
  folks.add("I7", "C Clark", "Clark");
  folks.add_family("F3");
  folks.add_family("F1");
  add_sources(2);
  add_notes(1);
  const listing expected = {
      {"d0000/", ""},
      {"d0000/f0000055.htm", "[../]F1 \n"},
      {"d0000/f0000057.htm", "[../]F3 \n"},
      {"d0000/g-000058.htm", "[../]\xE9I \n"},  // a high first byte hashes negative
      {"d0000/g0000036.htm", "[../]I7 \n"},
      {"d0000/g0000040.htm", "[../]I12 \n"},
      {"mustra.txt", "[]I12 \xE9I I7 \n"},
      {"notes.htm", "[]N1 \n"},
      {"persons.htm", "[]I12 \xE9I I7 \n"},
      {"sources.htm", "[]S1 S2 \n"},
      {"surnames.htm", "[]I12 \xE9I I7 \n"},
  };
  EXPECT_EQ(write_site(), expected);
  EXPECT_NE(console.find("Creating d0000/g0000040.htm\n"), std::string::npos) << console;
}

// With both settings at 0 there are no numbered directories and PATH_TO_ROOT is empty on every
// page. The bytes of "../" that could leave the directory are written as a tilde and their
// hexadecimal code: 2E for each dot, 2F for the slash.
TEST_F(SiteTest, APagePerRecordInTheTopDirectoryNamedByIdentifier) {
  set("FILES_PER_DIRECTORY", 0);
  set("INDIVIDUALS_PER_FILE", 0);
  folks.add("I12", "A Adams", "Adams");
  folks.add("I7", "B Brown", "Brown");
  folks.add("../x", "C Clark", "Clark");
  folks.add_family("F3");
  folks.add_family("F1");
  const listing expected = {
      {"F1.htm", "[]F1 \n"},
      {"F3.htm", "[]F3 \n"},
      {"I12.htm", "[]I12 \n"},
      {"I7.htm", "[]I7 \n"},
      {"mustra.txt", "[]I12 I7 ../x \n"},
      {"notes.htm", "[]\n"},  // one call even without notes, with the absent note
      {"persons.htm", "[]I12 I7 ../x \n"},
      {"sources.htm", "[]\n"},
      {"surnames.htm", "[]I12 I7 ../x \n"},
      {"~2E~2E~2Fx.htm", "[]../x \n"},
  };
  EXPECT_EQ(write_site(), expected);
}

// The name falls back to the serial behind a tilde. Without the tilde the first record, of serial
// 1, would claim I1.htm, which belongs to the record whose identifier really is I1.
TEST_F(SiteTest, RecordsWithoutIdentifierGetAPageEach) {
  set("FILES_PER_DIRECTORY", 0);
  set("INDIVIDUALS_PER_FILE", 0);
  folks.add(nullptr, "A Adams", "Adams");
  folks.add(nullptr, "B Brown", "Brown");
  folks.add("I1", "C Clark", "Clark");
  const listing site = write_site();
  // Serials follow index order: Adams 1, Brown 2, Clark 3.
  for (const char* page : {"~I1.htm", "~I2.htm", "I1.htm"}) EXPECT_EQ(site.count(page), 1u) << page;
  // An absent identifier taken as an empty one would have given this name, and both records would
  // have shared the page.
  EXPECT_EQ(site.count(".htm"), 0u);
}

// The slash that the template brings in becomes ~2F, so "../notes.htm" turns into the plain file
// name "..~2Fnotes.htm". The directory d0000/ is put in front afterwards and keeps its own slash.
TEST_F(SiteTest, AClimbingFilenameTemplateStaysInsideTheSite) {
  set("FILENAME_TEMPLATE", template_value::string("../%s.htm"));
  folks.add("I12", "A Adams", "Adams");
  const listing all = write_site();
  const listing expected = {
      {"..~2Fnotes.htm", "[]\n"},
      {"..~2Fpersons.htm", "[]I12 \n"},
      {"..~2Fsources.htm", "[]\n"},
      {"..~2Fsurnames.htm", "[]I12 \n"},
      {"d0000/", ""},
      {"d0000/..~2Fg0000040.htm", "[../]I12 \n"},
      {"mustra.txt", "[]I12 \n"},
  };
  EXPECT_EQ(all, expected);
}

// Only the base name goes into the template: f0000057 becomes f0000057.html, and its directory
// stays as it is.
TEST_F(SiteTest, FilenameTemplateNamesEveryPageButTheMustraFile) {
  set("FILENAME_TEMPLATE", template_value::string("%s.html"));
  folks.add("I12", "A Adams", "Adams");
  folks.add_family("F3");
  const listing expected = {
      {"d0000/", ""},
      {"d0000/f0000057.html", "[../]F3 \n"},
      {"d0000/g0000040.html", "[../]I12 \n"},
      {"mustra.txt", "[]I12 \n"},
      {"notes.html", "[]\n"},
      {"persons.html", "[]I12 \n"},
      {"sources.html", "[]\n"},
      {"surnames.html", "[]I12 \n"},
  };
  EXPECT_EQ(write_site(), expected);
}

// Checks the spread by properties and not by a full listing: each identifier stands on the page
// its hash names, on no second page, and none is missing.
TEST_F(SiteTest, StableNamesSpread2500IndividualsOverThreeDirectories) {
  folks.add_numbered(2500);
  const listing all = write_site();
  std::set<std::string> directories;
  std::set<std::string> seen;
  for (const auto& [path, content] : all) {
    if (path.back() == '/') {
      directories.insert(path);
      continue;
    }
    // Leaves out the top pages and those in index/. No families were added, so what remains are
    // the g pages of individuals.
    if (path[0] != 'd') continue;
    ASSERT_EQ(content.rfind("[../]", 0), 0u) << path;
    // In "d0001/g0000123.htm" the directory number fills positions 1 to 4 and the file number
    // positions 7 to 13. The path is put together again below to prove that nothing else differs.
    const int directory = std::stoi(path.substr(1, 4));
    const int file = std::stoi(path.substr(7, 7));
    ASSERT_EQ(path, "d" + path.substr(1, 4) + "/g" + path.substr(7, 7) + ".htm");
    // Every individual of a page hashes to that page's location.
    std::size_t start = 5;
    // Starts at 5, behind "[../]". Each identifier ends at a blank, and the newline after the last
    // blank holds no further one, so the loop stops there.
    for (std::size_t blank; (blank = content.find(' ', start)) != std::string::npos; start = blank + 1) {
      const std::string xref = content.substr(start, blank - start);
      const object_place place = object_location(xref.c_str(), 0, 2500);
      EXPECT_EQ(place.directory, directory) << xref;
      EXPECT_EQ(place.file, file) << xref;
      // insert reports false for an identifier met before. Together with the size check after the
      // loop, this shows that every individual was written exactly once.
      EXPECT_TRUE(seen.insert(xref).second) << xref << " on two pages";
    }
  }
  EXPECT_EQ(seen.size(), 2500u);
  EXPECT_EQ(directories, (std::set<std::string>{"d0000/", "d0001/", "d0002/", "index/"}));
  // At 10 individuals a file, 2500 need 250 files, and at 100 files a directory these need 2.5
  // directories, rounded up to 3.
  EXPECT_EQ(options().number_of_directories, 3);

  // Each page cuts the chain at its last record during the call. A cut left in place would end
  // this walk early.
  std::int32_t chained = 0;
  for (const individual_record* i = folks.db.individuals.first; i != nullptr; i = i->next) ++chained;
  EXPECT_EQ(chained, 2500) << "a cut chain was not restored";
}

// The serial alone decides the place, counted from 0: I1001 is record 1000, which falls into file
// 1000 / 10 = 100 and directory 100 / 100 = 1.
TEST_F(SiteTest, SerialNamesFillEachFileInIndexOrder) {
  set("STABLE_FILENAMES", 0);
  folks.add_numbered(2500);
  const listing all = write_site();
  EXPECT_EQ(all.at("d0000/g0000000.htm"), "[../]" + numbered("I", 1, 10) + "\n");
  EXPECT_EQ(all.at("d0000/g0000001.htm"), "[../]" + numbered("I", 11, 20) + "\n");
  EXPECT_EQ(all.at("d0001/g0000100.htm"), "[../]" + numbered("I", 1001, 1010) + "\n");
  EXPECT_EQ(all.at("d0002/g0000249.htm"), "[../]" + numbered("I", 2491, 2500) + "\n");
  // Three directory entries and 250 pages; no other path of this site begins with d.
  EXPECT_EQ(only(all, {"d"}).size(), 3u + 250u);
}

// 45 sources at 20 a page make three pages, the last holding 5. The filter would also let
// sources.htm through, so equality shows that no ungrouped page was written beside them.
TEST_F(SiteTest, GroupedSourcesGoToTheSourcesDirectory) {
  add_sources(45);
  const listing expected = {
      {"sources/", ""},
      {"sources/sou0000.htm", "[../]" + numbered("S", 1, 20) + "\n"},
      {"sources/sou0001.htm", "[../]" + numbered("S", 21, 40) + "\n"},
      {"sources/sou0002.htm", "[../]" + numbered("S", 41, 45) + "\n"},
  };
  set("SOURCES_PER_FILE", 20);
  EXPECT_EQ(only(write_site(), {"sou", "sources"}), expected);
}

TEST_F(SiteTest, GroupedSourcesWithoutDirectoriesLieAtTheTop) {
  add_sources(45);
  set("SOURCES_PER_FILE", 20);
  set("FILES_PER_DIRECTORY", 0);
  const listing expected = {
      {"sou0000.htm", "[]" + numbered("S", 1, 20) + "\n"},
      {"sou0001.htm", "[]" + numbered("S", 21, 40) + "\n"},
      {"sou0002.htm", "[]" + numbered("S", 41, 45) + "\n"},
      {"sources/", ""},  // made all the same, and left empty
  };
  EXPECT_EQ(only(write_site(), {"sou", "sources"}), expected);
}

// Without SOURCES_PER_FILE the number of records does not matter: the routine is called once with
// the whole chain.
TEST_F(SiteTest, UngroupedSourcesShareOneTopPage) {
  add_sources(45);
  const listing expected = {{"sources.htm", "[]" + numbered("S", 1, 45) + "\n"}};
  EXPECT_EQ(only(write_site(), {"sou", "sources"}), expected);
}

// Three notes at two a page: the second page takes the one left over, and the walk on the first
// stops at N2 because the chain is cut there.
TEST_F(SiteTest, GroupedNotesGoToTheNotesDirectory) {
  add_notes(3);
  set("NOTES_PER_FILE", 2);
  const listing expected = {
      {"notes/", ""},
      {"notes/not0000.htm", "[../]N1 N2 \n"},
      {"notes/not0001.htm", "[../]N3 \n"},
  };
  EXPECT_EQ(only(write_site(), {"not"}), expected);
}

// Grouped phases make one call per page and so none for an empty chain, unlike the ungrouped ones,
// which still call their routine once and write "[]\n".
TEST_F(SiteTest, GroupingWithoutRecordsStillMakesTheDirectory) {
  struct example {
    const char* what;
    std::int32_t files_per_directory;
  };
  const example examples[] = {{"with numbered directories", 100}, {"without them", 0}};
  for (const example& e : examples) {
    set("SOURCES_PER_FILE", 20);
    set("NOTES_PER_FILE", 2);
    set("FILES_PER_DIRECTORY", e.files_per_directory);
    const listing site = write_site();
    const listing expected = {{"notes/", ""}, {"sources/", ""}};
    EXPECT_EQ(only(site, {"sou", "sources", "not"}), expected) << e.what;
    // With no people there are no index pages either. The mustra file is made all the same, as its
    // routine is called even with an absent individual.
    EXPECT_EQ(created(), "Creating mustra.txt\n") << e.what;  // and no source or note page
  }
}

// The filter lets ind and sur pages through both in index/ and at the top, so equality shows that
// none was made.
TEST_F(SiteTest, IndexWidth0LeavesOnlyThePersonsPage) {
  set("INDEX_WIDTH", 0);
  folks.add_numbered(100);
  const listing expected = {
      {"persons.htm", "[]" + numbered("I", 1, 100) + "\n"},
      {"surnames.htm", "[]" + numbered("I", 1, 100) + "\n"},
  };
  EXPECT_EQ(only(write_site(), {"persons", "surnames", "index", "ind", "sur"}), expected);
}

// Both widths are 10, yet 25 people are split into 9, 9 and 7 for the persons index and into 10,
// 10 and 5 for the surnames. The root pages print the first individual of each inner node, hence
// I1 I10 I19 against I1 I11 I21.
TEST_F(SiteTest, InnerIndexNodesGetPagesInTheIndexDirectory) {
  set("SURNAME_WIDTH", 10);
  folks.add_numbered(25);
  set("INDEX_WIDTH", 10);
  const listing expected = {
      {"index/", ""},
      {"index/ind0001.htm", "[../]" + numbered("I", 1, 9) + "\n"},
      {"index/ind0002.htm", "[../]" + numbered("I", 10, 18) + "\n"},
      {"index/ind0003.htm", "[../]" + numbered("I", 19, 25) + "\n"},
      {"index/sur0001.htm", "[../]" + numbered("I", 1, 10) + "\n"},
      {"index/sur0002.htm", "[../]" + numbered("I", 11, 20) + "\n"},
      {"index/sur0003.htm", "[../]" + numbered("I", 21, 25) + "\n"},
      {"persons.htm", "[]I1 I10 I19 \n"},
      {"surnames.htm", "[]I1 I11 I21 \n"},
  };
  EXPECT_EQ(only(write_site(), {"persons", "surnames", "index"}), expected);
}

// Grouping is on, but without do_sources not even sources/ is made; a phase looks for its routine
// before it touches directories.
TEST_F(SiteTest, MissingRoutinesSkipTheirPhasesAndDirectories) {
  folks.add("I12", "A Adams", "Adams");
  folks.add_family("F3");
  add_sources(3);
  set("SOURCES_PER_FILE", 2);
  const listing expected = {{"mustra.txt", "I12 \n"}};
  EXPECT_EQ(write_site("define do_initialize { }\n"
                       "define do_mustra i { while i do print i.xref \" \", set i to i.next end print ; }"),
            expected);
}

// The directory is made before the routine is called, the file only at its first print. do_mustra
// has to be defined, if empty, because a missing one is fatal.
TEST_F(SiteTest, ARoutineThatPrintsNothingLeavesItsDirectoryEmpty) {
  folks.add("I12", "A Adams", "Adams");
  const listing expected = {{"d0000/", ""}};
  EXPECT_EQ(write_site("define do_initialize { }\ndefine do_mustra i { }\ndefine do_individuals i { }"), expected);
  EXPECT_EQ(created(), "");
}

// The console is not captured, so the child's standard error holds what
// the run printed before it ended.
TEST_F(SiteTest, AMissingDoMustraEndsTheRun) {
  folks.add("I12", "A Adams", "Adams");
  // The run ends the process, so EXPECT_EXIT executes this in a child. Building the pages and the
  // conversion inside keeps them out of the parent.
  auto run_without_do_mustra = [this] {
    memory_pages pages;
    conversion run(folks.db);
    run_plan plan = plan_for("define do_initialize { }\ndefine do_individuals i { }", pages);
    run.run(plan);
  };
  EXPECT_EXIT(run_without_do_mustra(), ::testing::ExitedWithCode(1),
              ::testing::ContainsRegex("Generating index files\n"
                                       "Output error \\(output template line 0\\): "
                                       "Call to function not defined in template\n$"));
}

// The steps of the run in their order, with the messages they print, over
// a database built beforehand.
TEST_F(SiteTest, TheRunAnnouncesItsStepsInOrder) {
  folks.add("I12", "A Adams", "Adams");
  folks.add_family("F3");
  add_sources(1);
  // Only two page routines are defined, yet the sources, notes and individuals phases are
  // announced too: the message does not depend on the routine.
  write_site(
      "define do_initialize { print \"initialized\" ; }\n"
      "define do_mustra i { print \"M\" ; }\ndefine do_families f { print \"F\" ; }");
  EXPECT_EQ(console,
            "Building lineage-linked database\n"
            "Processed 0 GEDCOM lines, 1 individuals, 1 families, 1 sources\n"
            "Sorting individuals for index\n"
            "Generating index files\n"
            "Creating mustra.txt\n"
            "Generating sources files\n"
            "Generating notes files\n"
            "Resorting individuals\n"
            "Generating individuals files\n"
            "Sorting families\n"
            "Generating families files\n"
            "Creating d0000/f0000057.htm\n"
            "Processing complete\n");
  // Text printed before any page is pending goes to the plan's sink; "M" and "F" went to their
  // files and must not show up here.
  EXPECT_EQ(printed, "initialized\n");
}

}  // namespace
}  // namespace kfo

namespace kfo {
namespace {

// do_files runs once in the destination, before the first page, as a top
// page; the files it names are announced and kept like pages.
TEST_F(SiteTest, DoFilesWritesNamedFilesBeforeThePages) {
  set("GENERATE_MUSTRA", 0);
  // A named string, because write_site gets only a pointer to its characters, which must stay
  // valid through the run.
  const std::string program = std::string(every_routine) +
                              "define do_files { output_file \"style.css\" ; print \"[\" PATH_TO_ROOT \"]\" ;\n"
                              " output_file \"search/index.js\" ; print NUMBER_OF_INDIVIDUALS ; }\n";
  const listing site = write_site(program.c_str());
  EXPECT_EQ(site.at("style.css"), "[]\n");
  EXPECT_EQ(site.at("search/index.js"), std::to_string(folks.db.individual_count) + "\n");
  const std::string named = "Creating style.css\nCreating search/index.js\n";
  // Compares just the start of the messages: both named files come first and in the order of their
  // output_file calls.
  EXPECT_EQ(created().substr(0, named.size()), named);
  EXPECT_GT(created().size(), named.size());  // the pages come after
}

}  // namespace
}  // namespace kfo
