/*
 * Checks the links by exact text. Most of the work is one table: each row holds a set of layout
 * options, the position of the current page, a subject and the expected address, and the fixture's
 * url_of copies the options into the global store before asking for the link. The remaining tests
 * install the same links object in an interpreter and print the computed names from small
 * programs, read the pedigree depth, and check that unsupported kinds end the process.
 */
#include "url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "index_test_people.h"
#include "index_tree.h"
#include "interpreter_test_support.h"
#include "option_store.h"
#include "records.h"
#include "surname_index.h"

namespace kfo {
namespace {

using index_fixtures::option_guard;

// The options a row can vary. The defaults describe a site with directories, stable file names and
// a single page each for sources and notes.
struct layout {
  // Zero gives each person or family a page of its own, named by the identifier and linked without
  // an anchor.
  std::int32_t individuals_per_file = 10;
  // Zero turns directories off, and with them the "../" prefix.
  std::int32_t files_per_directory = 100;
  std::int32_t number_of_directories = 3;
  std::int16_t stable_filenames = 1;
  // Zero keeps all sources on "sources.htm"; a positive number spreads them over numbered pages.
  // The notes setting below works alike.
  std::int32_t sources_per_file = 0;
  std::int32_t notes_per_file = 0;
  const char* filename_template = "%s.htm";
  case_folding folding = case_folding::none;
};

// I12 hashes to 58240: directory 7 and file 123 with 47 directories of 124
// files; a serial of 1231 puts it in file 123 when names are not stable.
layout stable_i12() {
  layout l;
  // The numbers fit together so: 58240 / 47 is 1239 with remainder 7, the directory, and 1239 %
  // 124 is 123, the file.
  l.files_per_directory = 124;
  l.number_of_directories = 47;
  return l;
}

// Takes the layout by value, so the shared base layouts stay as they are. The plain function
// pointer accepts only lambdas without captures.
layout with(layout l, void (*change)(layout&)) {
  change(l);
  return l;
}

// Names for the flag in the table rows: whether the page that carries the link lies in the top
// directory.
constexpr bool top = true;
constexpr bool inside = false;

// One row of the table; the first field labels a failure.
struct url_case {
  const char* what;
  layout settings;
  bool top_level_page;
  template_value subject;
  const char* expected;
};

// Owns the records that the table rows point to, so they live as long as the test that uses them.
class UrlTest : public ::testing::Test {
 protected:
  UrlTest() {
    i12.xref = "I12";
    i12.serial = 1;
    i12_late.xref = "I12";
    // With ten people to a file, 1231 / 10 is 123, the same file number that the stable name of
    // I12 gives.
    i12_late.serial = 1231;
    // Holds characters that a file name cannot take over as they are: the file becomes
    // "~2E~2E~2Fx.htm", while an anchor keeps "../x".
    odd.xref = "../x";
    odd.serial = 1;
    // Where plain char is signed, the byte 0xE9 is negative, which is how minus signs get into the
    // expected directory and file numbers.
    high.xref = "\xE9I";
    high.serial = 1;
    f3.xref = "F3";
    // 421 / 10 gives file 42, and with 40 files to a directory 42 / 40 gives directory 1.
    f3.serial = 421;
    s5.xref = "S5";
    s5.serial = 5;
    // Has an identifier but keeps serial 0, so it is linked to a page and not inline; the expected
    // page name "sou.htm" then carries no number.
    s0.xref = "S0";
    // The identifier stays null, which makes the link the bare anchor "#9".
    inline_source.serial = 9;
    n2.xref = "N2";
    // With two notes to a page, 3 / 2 gives page 1, "not0001.htm".
    n2.serial = 3;
    inline_note.serial = 17;
    node7.number = 7;
    surname3.number = 3;
  }

  // Sets all the layout options for each row, so nothing is carried over from the row before.
  std::string url_of(const url_case& c) {
    options().individuals_per_file = c.settings.individuals_per_file;
    options().files_per_directory = c.settings.files_per_directory;
    options().number_of_directories = c.settings.number_of_directories;
    options().stable_filenames = c.settings.stable_filenames;
    options().sources_per_file = c.settings.sources_per_file;
    options().notes_per_file = c.settings.notes_per_file;
    options().filename_template = c.settings.filename_template;
    options().case_fold_links = c.settings.folding;
    site.set_top_level_page(c.top_level_page);
    // make_url consumes its argument; the row is const, so it receives a copy.
    template_value url = site.make_url(run, c.subject);
    EXPECT_TRUE(url.is_string()) << c.what;
    return url.text();
  }

  template_value person(const individual_record& r) { return template_value::reference(KIND_INDIVIDUAL, &r); }

  // Declared first, so it is constructed before the interpreter and the links and destroyed after
  // them.
  option_guard guard;
  interpreter run;
  site_links site;
  // The braces zero the fields that the constructor leaves alone; the inline records rely on this
  // for their null identifiers.
  individual_record i12{}, i12_late{}, odd{}, high{};
  family_record f3{};
  source_record s5{}, s0{}, inline_source{};
  note_structure n2{}, inline_note{};
  // The root keeps number 0, which links to "persons.htm" and not to a numbered index page.
  index_node root{}, node7{};
  surname_index_node surname_root{}, surname3{};
};

TEST_F(UrlTest, LinksEveryKindFromTheCurrentPage) {
  // At ten to a file, 2500 people fill 250 files, and at 100 files to a directory these need three
  // directories, as in the defaults.
  site.set_number_of_individuals(2500);
  const layout defaults;
  const layout flat = with(defaults, [](layout& l) { l.files_per_directory = 0; });
  // Without stable names the file number comes from the serial, not from the identifier.
  const layout flat_serial = with(flat, [](layout& l) { l.stable_filenames = 0; });
  const layout own_pages = with(flat, [](layout& l) { l.individuals_per_file = 0; });
  const layout sources_20 = with(defaults, [](layout& l) { l.sources_per_file = 20; });
  const layout notes_2 = with(defaults, [](layout& l) { l.notes_per_file = 2; });
  const url_case cases[] = {
      {"individual from a page in a directory", stable_i12(), inside, person(i12), "../d0007/g0000123.htm#I12"},
      {"individual from the top", stable_i12(), top, person(i12), "d0007/g0000123.htm#I12"},
      {"individual, no directories", flat_serial, inside, person(i12_late), "g0000123.htm#I12"},
      {"individual on a page of its own", own_pages, inside, person(i12), "I12.htm"},
      {"folded to lower case", with(own_pages, [](layout& l) { l.folding = case_folding::lower; }), inside, person(i12),
       "i12.htm"},
      {"folded to upper case, prefix too",
       with(stable_i12(),
            [](layout& l) {
              // Directories stay on here, so the folding has a directory letter to change as well:
              // "d0007" becomes "D0007".
              l.individuals_per_file = 0;
              l.folding = case_folding::upper;
            }),
       inside, person(i12), "../D0007/I12.HTM"},
      {"folding stops at the anchor", with(stable_i12(), [](layout& l) { l.folding = case_folding::lower; }), inside,
       person(i12), "../d0007/g0000123.htm#I12"},
      {"folding upper keeps the anchor", with(stable_i12(), [](layout& l) { l.folding = case_folding::upper; }), inside,
       person(i12), "../D0007/G0000123.HTM#I12"},
      {"a high first byte gives negative numbers", stable_i12(), inside, person(high), "../d-016/g-000066.htm#\xE9I"},
      {"an identifier that is no plain name", own_pages, inside, person(odd), "~2E~2E~2Fx.htm"},
      {"the anchor keeps the identifier", flat_serial, inside, person(odd), "g0000000.htm#../x"},
      {"family",
       with(defaults,
            [](layout& l) {
              // A small directory size makes family file 42 fall into directory 1 instead of 0.
              l.files_per_directory = 40;
              l.stable_filenames = 0;
            }),
       inside, template_value::reference(KIND_FAMILY, &f3), "../d0001/f0000042.htm"},
      {"family on a page of its own", own_pages, top, template_value::reference(KIND_FAMILY, &f3), "F3.htm"},
      {"single sources page", defaults, inside, template_value::reference(KIND_SOURCE, &s5), "../sources.htm#S5"},
      {"grouped sources from a directory", sources_20, inside, template_value::reference(KIND_SOURCE, &s5),
       "../sources/sou0000.htm#S5"},
      {"grouped sources from the top", sources_20, top, template_value::reference(KIND_SOURCE, &s5),
       "sources/sou0000.htm#S5"},
      {"grouped sources without directories", with(sources_20, [](layout& l) { l.files_per_directory = 0; }), inside,
       template_value::reference(KIND_SOURCE, &s5), "sou0000.htm#S5"},
      {"grouped source of serial 0", sources_20, inside, template_value::reference(KIND_SOURCE, &s0),
       "../sources/sou.htm#S0"},
      {"source without identifier", sources_20, inside, template_value::reference(KIND_SOURCE, &inline_source), "#9"},
      {"template before the name", with(defaults, [](layout& l) { l.filename_template = "pre_%s.htm"; }), inside,
       template_value::reference(KIND_SOURCE, &s5), "../pre_sources.htm#S5"},
      {"single notes page", defaults, top, template_value::reference(KIND_NOTE, &n2), "notes.htm#N2"},
      {"grouped notes", notes_2, inside, template_value::reference(KIND_NOTE, &n2), "../notes/not0001.htm#N2"},
      {"inline note", notes_2, inside, template_value::reference(KIND_NOTE, &inline_note), "#17"},
      {"index node from the persons page", defaults, top, template_value::reference(KIND_INDEX_NODE, &node7),
       "index/ind0007.htm"},
      {"index node from another index page", defaults, inside, template_value::reference(KIND_INDEX_NODE, &node7),
       "../index/ind0007.htm"},
      {"index node without directories", flat, inside, template_value::reference(KIND_INDEX_NODE, &node7),
       "ind0007.htm"},
      {"index root from an individual page", defaults, inside, template_value::reference(KIND_INDEX_NODE, &root),
       "../persons.htm"},
      {"surname node", defaults, top, template_value::reference(KIND_SURNAME_NODE, &surname3), "index/sur0003.htm"},
      {"surname root", defaults, inside, template_value::reference(KIND_SURNAME_NODE, &surname_root),
       "../surnames.htm"},
      {"string from a directory", defaults, inside, template_value::string("persons"), "../persons.htm"},
      {"string from the top", with(defaults, [](layout& l) { l.filename_template = "%s.html"; }), top,
       template_value::string("surnames"), "surnames.html"},
      {"string that climbs", defaults, top, template_value::string("../../etc/passwd"), "..~2F..~2Fetc~2Fpasswd.htm"},
      {"null string", defaults, top, template_value::null_string(), ".htm"},
      {"absent individual", defaults, inside, template_value::reference(KIND_INDIVIDUAL, nullptr),
       "../d0000/g0000000.htm#"},
      {"absent family on its own page", own_pages, inside, template_value::reference(KIND_FAMILY, nullptr), ".htm"},
      {"absent source", sources_20, inside, template_value::reference(KIND_SOURCE, nullptr), "#0"},
      {"absent index node", defaults, inside, template_value::reference(KIND_INDEX_NODE, nullptr), "../persons.htm"},
      {"absent surname node", defaults, top, template_value::reference(KIND_SURNAME_NODE, nullptr), "surnames.htm"},
  };
  // Compares the whole address; the label tells which row failed, and the loop goes on to the
  // rest.
  for (const url_case& c : cases) EXPECT_EQ(url_of(c), c.expected) << c.what;
}

// The names travel from the running program through push_computed_name to make_url. The number of
// individuals is still 0, which does not matter for top pages.
TEST_F(UrlTest, PersonsAndSurnamesUrlsComeFromTheInstalledMaker) {
  run.set_site_hooks(&site);
  site.set_top_level_page(false);
  EXPECT_EQ(testing_support::run_program(run, "define main { print PERSONS_URL \" \" SURNAMES_URL ; }").output,
            "../persons.htm ../surnames.htm\n");
}

// Runs one program text under three states, since the prefix needs both directories and a page
// below the top. The changes between runs must show up without installing the hooks again.
TEST_F(UrlTest, PathToRootFollowsTheLayoutAndThePage) {
  run.set_site_hooks(&site);
  const char* text = "define main { print \"[\" PATH_TO_ROOT \"]\" ; }";
  options().files_per_directory = 100;
  EXPECT_EQ(testing_support::run_program(run, text).output, "[../]\n");
  site.set_top_level_page(true);
  EXPECT_EQ(testing_support::run_program(run, text).output, "[]\n");
  site.set_top_level_page(false);
  options().files_per_directory = 0;
  EXPECT_EQ(testing_support::run_program(run, text).output, "[]\n");
}

TEST_F(UrlTest, PedigreeDepthIsTheSetting) {
  // Set after the links object was built, so the value has to be read at the time of the call.
  options().pedigree_depth = 7;
  EXPECT_EQ(site.pedigree_depth(), 7);
}

// The pointer to f3 merely fills the reference: these kinds reach the default branch, where the
// object is never cast or read.
TEST_F(UrlTest, OtherKindsEndTheRun) {
  run.set_template_name("output");
  const template_value others[] = {template_value(), template_value::integer(3),
                                   template_value::reference(KIND_EVENT, &f3),
                                   template_value::reference(KIND_CROSS_REFERENCE, &f3)};
  // Each call runs in a child process, so the loop survives the exit. The status must be 1 and the
  // error output must equal the message in full.
  for (const template_value& other : others)
    EXPECT_EXIT(site.make_url(run, other), ::testing::ExitedWithCode(1),
                ::testing::Eq("Output error (output template line 0): Can only make a URL from an individual, "
                              "family, index, source, note, or string\n"));
}

}  // namespace
}  // namespace kfo
