// Output programs and options that work against the converter: programs
// that do not parse, nest without end, recurse forever or compute what
// cannot be computed, and file-name patterns and identifiers that try to
// lead the pages out of the destination directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "hostile_checks.h"
#include "kfo_runner.h"

namespace kfo_test {
namespace {

namespace fs = std::filesystem;

// Standard output is compared whole, with this text in front of each program's own output, so a
// change to the converter's banner has to be repeated here character for character.
const std::string banner = "KINFOLIO v3.5e-WIN31 (Sep 26 1998)\n\n";
// One individual and nothing else: no family, source or note, so a program run over it needs few
// entry points.
const std::string one_person = "0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n";
// A run looks for do_mustra even when the program has nothing for it to do. Every row of
// bad_programs() that expects status 0 therefore appends this empty routine, while the last row
// leaves it out and expects a fatal "Call to function not defined in template" after its output
// "1".
const std::string no_mustra_page = "define do_mustra i {\n}\n";
const std::string giving_up = "No output template is defined -- giving up\n";

// Repeats the text without a separator; a count of zero or less gives an empty string. The table
// uses it to stand just inside or just outside a bound, for instance 100,000 nested ifs that run
// and 200,001 that must be refused.
std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The two ways of naming the output program.
struct naming {
  // Used only to label failed expectations.
  const char* what;
  // The complete argument list of the run, the GEDCOM file included.
  std::vector<std::string> args;
  std::string options_file;  // written as options.tpl when not empty
};

// Both entries select the same p.tpl, first by a define on the command line and then by a
// set_options routine. The second passes no option at all, so it relies on the converter picking
// up options.tpl by itself. Every bad program must behave the same way under both.
const naming namings[] = {
    {"-D", {"-D", "OUTPUT_PROGRAM=\"p.tpl\"", "one.ged"}, ""},
    {"options file", {"one.ged"}, "define set_options {\n  set OUTPUT_PROGRAM to \"p.tpl\"\n}\n"},
};

// One program with everything its run must show. The fields are filled by position in
// bad_programs(), so their order matters.
struct bad_program {
  const char* what;
  std::string program;
  // 0 where the converter copes with the oddity and finishes, 1 where it ends with a fatal
  // message.
  int status;
  // Several values here are worked out by hand. In the wrapping row m is -16384 * 16384 * 8 =
  // -2147483648; m / -1, -m and m * -1 would be 2147483648, one more than 32 bits hold, so they
  // wrap back to m, and m - 1 wraps to 2147483647. In the row on long names, 1023 times A followed
  // by B or by C is cut to the same 1023 characters, so the value set through one name is printed
  // through the other: 7.
  std::string out;       // standard output behind the banner
  // Character codes appear as signed 8-bit values: the byte 0xE9 is 233, reported as 233 - 256 =
  // -23.
  std::string warnings;  // the console without its progress lines
};

std::vector<bad_program> bad_programs() {
  return {
      {"a brace never closed", "define do_initialize {\n  print 1 ;", 1, "",
       "Error: syntax error at output template line 2\n" + giving_up},
      {"a brace too many", "define do_initialize {\n}\n}\n", 1, "",
       "Error: syntax error at output template line 3\n" + giving_up},
      {"braces the wrong way round", "}}}{{{", 1, "", "Error: syntax error at output template line 1\n" + giving_up},
      {"a string that never closes before text that parses",
       "define do_initialize {\n  print \"abc ;\n}\n" + no_mustra_page, 0, "0\n",
       "Unrecognized character (34) at template line 2\n"},
      {"a string that never closes before text that does not parse", "define do_initialize {\n  print \"abc\n}\n", 1,
       "",
       "Unrecognized character (34) at template line 2\nError: syntax error at output template line 3\n" + giving_up},
      {"a zero byte and a byte above 127 between tokens",
       with_zero_bytes("define do_initialize {\n\0 print 1 \xE9;\n}\n") + no_mustra_page, 0, "1\n",
       "Unrecognized character (0) at template line 2\nUnrecognized character (-23) at template line 2\n"},
      // Deep but ordinary programs run; beyond the bounds (200,000 levels
      // of nesting, 200,000 nested calls) they end with a message, never
      // with a native stack overflow.
      {"a recursive walk 100,000 calls deep",
       "define do_initialize {\n  walk 0 ;\n  print \"walked\" ;\n}\n"
       "define walk n {\n  if n < 1000 * 100 then\n    walk (n + 1) ;\n  end\n}\n" +
           no_mustra_page,
       0, "walked\n", ""},
      {"a sum of 100,000 terms",
       "define do_initialize {\n  print (" + repeated("1 + ", 99999) + "1) ;\n}\n" + no_mustra_page, 0, "100000\n", ""},
      {"100,000 nested ifs",
       "define do_initialize { " + repeated("if 1 then ", 100000) + "print \"in\" ; " + repeated("end ", 100000) +
           "}\n" + no_mustra_page,
       0, "in\n", ""},
      {"nested ifs beyond the bound",
       "define do_initialize { " + repeated("if 1 then ", 200001) + repeated("end ", 200001) + "}\n", 1, "",
       "Error: yacc stack overflow at output template line 1\n" + giving_up},
      {"nested parentheses beyond the bound",
       "define do_initialize { print " + repeated("(", 200001) + "1" + repeated(")", 200001) + " ; }\n", 1, "",
       "Error: yacc stack overflow at output template line 1\n" + giving_up},
      {"minus signs beyond the bound", "define do_initialize { print (" + repeated("- ", 200001) + "1) ; }\n", 1, "",
       "Error: yacc stack overflow at output template line 1\n" + giving_up},
      {"nested subscripts beyond the bound",
       "define do_initialize { print x" + repeated("[x", 200001) + repeated("]", 200001) + " ; }\n", 1, "",
       "Error: yacc stack overflow at output template line 1\n" + giving_up},
      {"a routine calling itself forever", "define do_initialize {\n  again ;\n}\ndefine again {\n  again ;\n}\n", 1,
       "", "Output error (output template line 5): Routine calls nested too deeply\n"},
      {"two routines calling each other forever",
       "define do_initialize {\n  ping 1 ;\n}\ndefine ping x {\n  pong x ;\n}\ndefine pong x {\n  ping x ;\n}\n", 1, "",
       "Output error (output template line 8): Routine calls nested too deeply\n"},
      {"surplus actuals piling up on the value stack",
       "define do_initialize {\n  grow 1 ;\n}\ndefine grow x {\n  grow x x ;\n}\n", 1, "",
       "Output error (output template line 5): Output interpreter stack overflow\n"},
      {"a call with 101 actuals", "define do_initialize {\n  f" + repeated(" 1", 101) + " ;\n}\ndefine f {\n}\n", 1, "",
       "Output error (output template line 2): Output interpreter stack overflow\n"},
      {"a formal without an actual", "define do_initialize {\n  f ;\n}\ndefine f x {\n  print x ;\n}\n", 1, "",
       "Output error (output template line 2): Output interpreter stack underflow\n"},
      {"division by zero", "define do_initialize {\n  print (1 / 0) ;\n}\n", 1, "",
       "Output error (output template line 2): Division by zero\n"},
      {"remainder by zero", "define do_initialize {\n  set x to 0\n  print (7 % x) ;\n}\n", 1, "",
       "Output error (output template line 3): Division by zero\n"},
      {"the quotient that does not fit in 32 bits wraps",
       "define do_initialize {\n  set m to (0 - 16384) * 16384 * 8\n"
       "  print m \" \" (m / -1) \" \" (m % -1) \" \" (-m) \" \" (m * -1) \" \" (m - 1) ;\n}\n" +
           no_mustra_page,
       0, "-2147483648 -2147483648 0 -2147483648 -2147483648 2147483647\n", ""},
      {"a negative subscript", "define do_initialize {\n  set x to 5\n  print x[-1] ;\n}\n", 1, "",
       "Output error (output template line 3): Subscript is negative\n"},
      {"include of a number, a directory, the root and nothing",
       "define do_initialize {\n  include 5\n  include \".\"\n  include \"/\"\n  include \"\"\n  print \"after\" "
       ";\n}\n" +
           no_mustra_page,
       0, "after\n", "Output error (output template line 2): Non-string supplied as argument to `include'\n"},
      {"texts and names past 1023 characters are cut",
       "define do_initialize {\n  print \"" + std::string(5000, 'x') + "\" ;\n  set " + std::string(1023, 'A') +
           "B to 7\n  print " + std::string(1023, 'A') + "C ;\n}\n" + no_mustra_page,
       0, std::string(1023, 'x') + "\n7\n", ""},
      {"an entry point that is missing", "define do_initialize {\n  print 1 ;\n}\n", 1, "1\n",
       "Output error (output template line 2): Call to function not defined in template\n"},
  };
}

// Runs every program under both namings and checks status, standard output and warnings exactly,
// so an additional message fails as surely as a missing one.
TEST(HostileProgram, EveryFailureHasItsMessageAndStatus) {
  for (const bad_program& p : bad_programs()) {
    for (const naming& n : namings) {
      const std::string what = std::string(p.what) + " (" + n.what + ")";
      // A new sandbox for each combination keeps an options.tpl written for one naming from
      // steering a run of the other.
      kfo_sandbox box;
      box.write("p.tpl", p.program);
      box.write("one.ged", one_person);
      // The -D naming must run without an options.tpl, since an empty file would be a different
      // case from a missing one.
      if (!n.options_file.empty()) box.write("options.tpl", n.options_file);
      run_result r = box.run(n.args);
      expect_clean_run(r, what);
      EXPECT_EQ(r.status, p.status) << what << "\n" << r.err;
      // The banner is expected even when the program fails to parse, and output printed before a
      // fatal error must still arrive.
      EXPECT_EQ(r.out, banner + p.out) << what;
      EXPECT_EQ(console_warnings(r.err), p.warnings) << what;
    }
  }
}

// Feeds 64 KiB of noise to the parser. The exact messages depend on the bytes, so the test checks
// their form and order instead: any number of unrecognized characters, then one parse error, then
// the line that gives up.
TEST(HostileProgram, RandomBytesDoNotParse) {
  // The optional minus sign is needed because bytes above 127 are reported as negative numbers.
  const std::regex unrecognized("Unrecognized character \\(-?[0-9]+\\) at template line [0-9]+");
  // Noise may break the grammar or nest too deeply first, so either message is accepted.
  const std::regex parse_error("Error: (syntax error|yacc stack overflow) at output template line [0-9]+");
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    kfo_sandbox box;
    box.write("p.tpl", random_bytes(seed, 64 * 1024));
    box.write("one.ged", one_person);
    run_result r = box.run({"-D", "OUTPUT_PROGRAM=\"p.tpl\"", "one.ged"});
    // The seed goes into each message so that a failing input can be produced again.
    const std::string what = "seed " + std::to_string(seed);
    expect_clean_run(r, what);
    EXPECT_EQ(r.status, 1) << what;
    std::vector<std::string> lines = lines_of(r.err);
    // An assertion that stops the test, because the next checks read the last line and the one
    // before it, which do not exist in a shorter list.
    ASSERT_GE(lines.size(), 2u) << what;
    EXPECT_EQ(lines.back() + "\n", giving_up) << what;
    EXPECT_TRUE(std::regex_match(lines[lines.size() - 2], parse_error)) << what << ": " << lines[lines.size() - 2];
    // Written as i + 2 < size rather than i < size - 2, which would wrap for an unsigned size
    // below 2. With exactly two lines the loop does nothing.
    for (std::size_t i = 0; i + 2 < lines.size(); ++i)
      EXPECT_TRUE(std::regex_match(lines[i], unrecognized)) << what << ": " << lines[i];
  }
}

// The same kinds of failure as in output programs, but raised while options.tpl is handled: the
// messages must say "options template" so that a user looks in the right file.
TEST(HostileProgram, OptionsFilesFailInTheirOwnName) {
  const struct {
    const char* what;
    std::string options;
    std::string err;
  } files[] = {
      {"no routine at all", "}", "Error: syntax error at options template line 1\nInvalid options file -- giving up\n"},
      {"set_options calling itself", "define set_options {\n  set_options ;\n}\n",
       "Output error (options template line 2): Routine calls nested too deeply\n"},
      {"set_options dividing by zero", "define set_options {\n  set INDEX_WIDTH to 1 / 0\n}\n",
       "Output error (options template line 2): Division by zero\n"},
  };
  for (const auto& f : files) {
    kfo_sandbox box;
    box.write("options.tpl", f.options);
    box.write("one.ged", one_person);
    // Only the GEDCOM file is named; options.tpl is found by its name in the sandbox.
    run_result r = box.run({"one.ged"});
    expect_clean_run(r, f.what);
    EXPECT_EQ(r.status, 1) << f.what;
    // The console is compared unfiltered, so the run has to stop before it prints a single
    // progress line.
    EXPECT_EQ(r.err, f.err) << f.what;
  }
}

// A fatal error on one page must not cost text already printed, neither on the finished sources
// page nor on the individual's page that was still open.
TEST(HostileProgram, PagesWrittenBeforeAFatalErrorAreWhole) {
  // Enough lines that the page cannot sit in one stdio buffer.
  const std::string program = "define do_initialize {\n}\n" + no_mustra_page +
                              "define do_sources s local n {\n"
                              "  set n to 0\n"
                              "  while n < 5000 do\n"
                              "    print \"line \" n ;\n"
                              "    set n to n + 1\n"
                              "  end\n"
                              "}\n"
                              "define do_individuals i {\n"
                              "  print \"first\" ;\n"
                              "  print \"second\" ,\n"
                              "  print (1 % 0) ;\n"
                              "  print \"never\" ;\n"
                              "}\n";
  kfo_sandbox box;
  box.write("p.tpl", program);
  // The source makes do_sources run and fill the first page; the individual then makes
  // do_individuals run into the division. The identifier p gives the page name p.htm.
  box.write("one.ged", "0 @p@ INDI\n0 @S1@ SOUR\n");
  // With both settings at 0 each individual has a page of its own directly below html/, which is
  // what makes the path html/p.htm predictable.
  run_result r = box.run(
      {"-D", "OUTPUT_PROGRAM=\"p.tpl\"", "-D", "FILES_PER_DIRECTORY=0", "-D", "INDIVIDUALS_PER_FILE=0", "one.ged"});
  expect_clean_run(r, "fatal error on the second page");
  EXPECT_EQ(r.status, 1);
  const std::string fatal = "Output error (output template line 15): Division by zero\n";
  // Guards the subtraction below, which would wrap on a shorter console text and make substr
  // throw.
  ASSERT_GE(r.err.size(), fatal.size());
  // Progress lines come first, so only the tail is compared; the fatal message must be the last
  // thing printed.
  EXPECT_EQ(r.err.substr(r.err.size() - fatal.size()), fatal);
  std::string sources;
  for (int n = 0; n < 5000; ++n) sources += "line " + std::to_string(n) + "\n";
  EXPECT_EQ(box.read("html/sources.htm"), sources);
  // No newline after "second", because that print ends in a comma. The third print fails before it
  // writes anything and the fourth is not reached.
  EXPECT_EQ(box.read("html/p.htm"), "first\nsecond");
  // The error file holds the message alone, without the progress lines of the console.
  EXPECT_EQ(box.read("KFOERRS.TXT"), fatal);
}

// --- Paths -------------------------------------------------------------------

// One line per phase, so that every page says which phase wrote it.
const std::string phase_program =
    "define do_initialize {\n}\n"
    "define do_index n {\n  print \"index\" ;\n}\n"
    "define do_surnames n {\n  print \"surnames\" ;\n}\n"
    "define do_mustra i {\n  print \"mustra\" ;\n}\n"
    "define do_sources s {\n  print \"sources\" ;\n}\n"
    "define do_notes n {\n  print \"notes\" ;\n}\n"
    "define do_individuals i {\n  print \"individual\" ;\n}\n"
    "define do_families f {\n  print \"family\" ;\n}\n";

// Identifiers that name paths: up, down, absolute, and as another system
// writes them.
const std::string path_identifiers =
    "0 HEAD\n"
    "0 @../../evil@ INDI\n1 NAME A /Up/\n"
    "0 @a/b@ INDI\n1 NAME B /Down/\n"
    "0 @..@ INDI\n1 NAME C /Dots/\n"
    "0 @.@ INDI\n1 NAME D /Dot/\n"
    "0 @C:\\x@ INDI\n1 NAME E /Drive/\n"
    "0 @/abs@ INDI\n1 NAME F /Root/\n"
    "0 @../f@ FAM\n1 HUSB @../../evil@\n"
    "0 @\\..\\g@ FAM\n1 WIFE @a/b@\n"
    "0 @../s@ SOUR\n1 TITL t\n"
    "0 @../n@ NOTE n\n"
    "0 TRLR\n";

// What a run of the phase program over path_identifiers wrote: the
// phases' lines, each with the number of pages that hold it.
using page_count = std::map<std::string, int>;
// The counts follow from path_identifiers, with six INDI and two FAM records, plus one page for
// each other phase: 13 pages in all. The key is the whole text of a page, so a page written by two
// phases would show up as a key of its own and fail the comparison.
const page_count every_page = {{"index\n", 1}, {"surnames\n", 1},   {"mustra\n", 1}, {"sources\n", 1},
                               {"notes\n", 1}, {"individual\n", 6}, {"family\n", 2}};

// One file-name template, or other set of defines, and the pages it must leave. Where a template
// gives all pages the same name, the expected map is smaller: the shared page holds the family
// line alone, beside the mustra page.
struct path_case {
  const char* what;
  std::vector<std::string> defines;
  page_count pages;
  // Left empty, the names are not checked. The row that fills it shows the escaping: a critical
  // byte becomes "~" and two hexadecimal digits, so "../f" is stored as "~2E~2E~2Ff.htm", a plain
  // name with no separator left in it.
  std::vector<std::string> names = {};  // the files below html/, when the case pins them
};

// Where pages would land if "/tmp/x%s" were taken as it stands.
const char* const absolute_pages[] = {"/tmp/xpersons", "/tmp/xsurnames", "/tmp/xsources", "/tmp/xnotes", "/tmp/x.."};

// The test compares this list before and after a run instead of asking for it to be empty, because
// /tmp is shared and may hold such files already.
std::vector<std::string> absolute_pages_present() {
  std::vector<std::string> present;
  for (const char* page : absolute_pages)
    if (fs::exists(page)) present.push_back(page);
  return present;
}

// Runs the phase program over identifiers that are paths, once per template, and looks for stray
// files in three places: in the sandbox outside html/, in the directory around the sandbox, and in
// /tmp.
TEST(HostilePaths, NoFileLeavesTheDestinationDirectory) {
  // An outer sandbox around the one in use, so that a page climbing one level lands where the test
  // can see it.
  kfo_sandbox parent;
  // Taken literally, this template would put pages next to the inner sandbox, inside parent, where
  // the entry count would notice them.
  const std::string beside = (parent.dir() / "x%s").string();
  const std::vector<std::string> one_page_each = {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0"};
  const path_case cases[] = {
      {"identifiers as page names",
       {},
       every_page,
       {"html/C~3A~5Cx.htm", "html/a~2Fb.htm", "html/mustra.txt", "html/notes.htm", "html/persons.htm",
        "html/sources.htm", "html/surnames.htm", "html/~2E.htm", "html/~2E~2E.htm", "html/~2E~2E~2F~2E~2E~2Fevil.htm",
        "html/~2E~2E~2Ff.htm", "html/~2Fabs.htm", "html/~5C~2E~2E~5Cg.htm"}},
      {"a template that climbs", {"-D", "FILENAME_TEMPLATE=\"../%s.htm\""}, every_page},
      {"an absolute template", {"-D", "FILENAME_TEMPLATE=\"/tmp/x%s\""}, every_page},
      {"an absolute template beside the sandbox", {"-D", "FILENAME_TEMPLATE=\"" + beside + "\""}, every_page},
      {"a template that climbs behind the name", {"-D", "FILENAME_TEMPLATE=\"%s/../../y\""}, every_page},
      {"a template with printf conversions", {"-D", "FILENAME_TEMPLATE=\"%n%s%d\""}, every_page},
      {"a template with two %s", {"-D", "FILENAME_TEMPLATE=\"%s%s\""}, every_page},
      {"a template without %s", {"-D", "FILENAME_TEMPLATE=\"page.htm\""}, {{"family\n", 1}, {"mustra\n", 1}}},
      {"a template of two dots", {"-D", "FILENAME_TEMPLATE=\"..\""}, {{"family\n", 1}, {"mustra\n", 1}}},
      {"an empty template", {"-D", "FILENAME_TEMPLATE=\"\""}, {{"mustra\n", 1}}},
      {"numbered directories, grouped sources and notes",
       {"-D", "FILES_PER_DIRECTORY=100", "-D", "SOURCES_PER_FILE=1", "-D", "NOTES_PER_FILE=1", "-D",
        "FILENAME_TEMPLATE=\"../%s.htm\""},
       every_page},
  };
  for (const path_case& c : cases) {
    const std::vector<std::string> absolute_before = absolute_pages_present();
    {
      // Lives in a scope of its own: it has to be destroyed, and its directory removed, before
      // parent is checked for leftovers.
      kfo_sandbox box(parent.dir());
      box.write("p.ged", path_identifiers);
      box.write("p.tpl", phase_program);
      std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"p.tpl\""};
      args.insert(args.end(), one_page_each.begin(), one_page_each.end());
      // The row's defines come after the common ones, as the last row sets FILES_PER_DIRECTORY a
      // second time, to 100.
      args.insert(args.end(), c.defines.begin(), c.defines.end());
      args.push_back("p.ged");
      run_result r = box.run(args);
      expect_clean_run(r, c.what);
      EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
      EXPECT_EQ(box.read("KFOERRS.TXT"), "") << c.what;

      // Counting pages by their text makes the check independent of the names that each template
      // produces.
      page_count pages;
      std::vector<std::string> names;
      std::string recorded;  // the site's record: every other file of html/
      for (const std::string& name : box.files()) {
        // The two inputs and the error file are expected next to html/; whatever else is found
        // counts as output.
        if (name == "p.ged" || name == "p.tpl" || name == "KFOERRS.TXT") continue;
        // The record does not list itself.
        if (name == "html/.kinfolio-files") continue;
        // Cuts off the five characters of "html/", since the record names files relative to that
        // directory.
        recorded += name.substr(5) + "\n";
        EXPECT_TRUE(starts_with(name, "html/")) << c.what << ": " << name;
        names.push_back(name);
        ++pages[box.read(name)];
      }
      EXPECT_EQ(pages, c.pages) << c.what;
      // Its directories ("d0000/") aside, the record names exactly the files.
      std::string recorded_files;
      std::istringstream record(box.read("html/.kinfolio-files"));
      for (std::string line; std::getline(record, line);)
        if (line.back() != '/') recorded_files += line + "\n";
      // Both sides are joined into one string, so the record must also list the files in the order
      // in which box.files() returns them.
      EXPECT_EQ(recorded_files, recorded) << c.what;
      if (!c.names.empty()) {
        std::vector<std::string> expected = c.names;
        // The names in the row are written in an order convenient to read, while the comparison
        // with the collected names is by position.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.what;
      }
      // Nothing beside the sandbox: its parent holds the sandbox alone.
      EXPECT_EQ(entries_below(parent.dir()).size(), entries_below(box.dir()).size() + 1) << c.what;
    }
    // The inner sandbox is gone by now, so anything still here was put beside it by the run.
    EXPECT_TRUE(entries_below(parent.dir()).empty()) << c.what;
    EXPECT_EQ(absolute_pages_present(), absolute_before) << c.what;
  }
}

// Two families of persons whose identifiers are paths, format
// conversions, the escape character itself and a byte above 127; every
// link between them is well formed.
const std::string linked_path_identifiers =
    "0 HEAD\n"
    "0 @../../evil@ INDI\n1 NAME A /Up/\n1 FAMS @../f@\n"
    "0 @a/b@ INDI\n1 NAME B /Down/\n1 FAMS @../f@\n"
    "0 @..@ INDI\n1 NAME C /Dots/\n1 FAMC @../f@\n"
    "0 @.@ INDI\n1 FAMC @../f@\n"
    "0 @C:\\x@ INDI\n1 NAME E /Drive/\n"
    "0 @/abs@ INDI\n"
    "0 @~2E@ INDI\n1 NAME G /Tilde/\n"
    "0 @%n%s@ INDI\n1 FAMS @\\..\\g@\n"
    "0 @\xE9@ INDI\n1 FAMC @\\..\\g@\n"
    "0 @../f@ FAM\n1 HUSB @../../evil@\n1 WIFE @a/b@\n1 CHIL @..@\n1 CHIL @.@\n"
    "0 @\\..\\g@ FAM\n1 HUSB @%n%s@\n1 CHIL @\xE9@\n"
    "0 @../s@ SOUR\n0 @S2@ SOUR\n0 @../n@ NOTE n\n0 @N2@ NOTE m\n"
    "0 TRLR\n";

// The page, relative to html/, that the link `href` on `page` leads to;
// "" when it would leave html/.
std::string link_target(const std::string& page, const std::string& href) {
  // Starts as the directory of the linking page and is then walked like a path. From "d0000/a.htm"
  // the link "../persons.htm#x" loses its fragment, ".." removes "d0000", and the result is
  // "persons.htm".
  std::vector<std::string> parts;
  for (const auto& part : fs::path(page).parent_path()) parts.push_back(part.string());
  // Without a "#" find returns npos, and substr then takes the whole link.
  const std::string path = href.substr(0, href.find('#'));
  // A link that is empty or only a fragment stays on its own page.
  if (path.empty()) return page;
  if (path.front() == '/') return "";
  for (const auto& part : fs::path(path)) {
    if (part == "..") {
      // Climbing above html/ is reported at once, even if later parts of the link would lead back
      // into it.
      if (parts.empty()) return "";
      parts.pop_back();
    } else if (part != ".") {
      parts.push_back(part.string());
    }
  }
  // The parts are joined exactly as they stand, with no percent decoding, so a link has to spell
  // the file name byte for byte.
  std::string target;
  for (const std::string& part : parts) target += (target.empty() ? "" : "/") + part;
  return target;
}

// Checks that page names and the links to them are escaped and placed in the same way. The layouts
// vary how records are spread over pages and directories, since each changes both the target name
// and the relative path to it.
TEST(HostilePaths, EveryLinkLeadsToAPageThatWasWritten) {
  const struct {
    const char* what;
    std::vector<std::string> defines;
  } layouts[] = {
      {"a page per record in the top directory", {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0"}},
      {"a page per record in numbered directories", {"-D", "INDIVIDUALS_PER_FILE=0"}},
      {"pages shared by hash", {}},
      {"pages shared in order, every index level a page",
       {"-D", "STABLE_FILENAMES=0", "-D", "INDIVIDUALS_PER_FILE=2", "-D", "INDEX_WIDTH=2", "-D", "SURNAME_WIDTH=2"}},
      {"a climbing template, grouped sources and notes",
       {"-D", "FILENAME_TEMPLATE=\"../%s.htm\"", "-D", "SOURCES_PER_FILE=1", "-D", "NOTES_PER_FILE=1", "-D",
        "INDEX_WIDTH=3"}},
  };
  // Captures everything up to the next quote, empty links included.
  const std::regex href("HREF=\"([^\"]*)\"");
  for (const auto& layout : layouts) {
    kfo_sandbox box;
    box.write("l.ged", linked_path_identifiers);
    box.copy_fixture("page_links.tpl");
    std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"page_links.tpl\"", "-D", "PEDIGREE_DEPTH=3"};
    args.insert(args.end(), layout.defines.begin(), layout.defines.end());
    args.push_back("l.ged");
    run_result r = box.run(args);
    expect_clean_run(r, layout.what);
    EXPECT_EQ(r.status, 0) << layout.what << "\n" << r.err;
    EXPECT_EQ(box.read("KFOERRS.TXT"), "") << layout.what;

    std::vector<std::string> pages;
    // Collects everything below html/ with the prefix removed, the form in which link_target()
    // returns its result.
    for (const std::string& name : box.files())
      if (starts_with(name, "html/")) pages.push_back(name.substr(5));
    // Without pages the loops below would pass without checking anything.
    ASSERT_FALSE(pages.empty()) << layout.what;
    int links = 0;
    for (const std::string& page : pages) {
      // Kept in a variable because the regex iterators point into this string while the loop runs.
      const std::string text = box.read("html/" + page);
      // A default-constructed iterator marks the end of the matches.
      for (auto m = std::sregex_iterator(text.begin(), text.end(), href); m != std::sregex_iterator(); ++m) {
        const std::string target = link_target(page, (*m)[1]);
        EXPECT_TRUE(std::find(pages.begin(), pages.end(), target) != pages.end())
            << layout.what << ": " << page << " links " << (*m)[1];
        ++links;
      }
    }
    // Each of the nine persons is linked from its own page at least.
    EXPECT_GE(links, 9) << layout.what;
  }
}

// A single page that cannot be opened is not fatal: it is reported on the console and in
// KFOERRS.TXT, the run carries on, and only the exit status tells of the failure.
TEST(HostilePaths, APageThatCannotBeCreatedIsReportedAndTheRunGoesOn) {
  // Longer than the 255 bytes that common file systems allow for one name, even before ".htm" is
  // added.
  const std::string long_id(300, 'a');
  const struct {
    const char* what;
    std::string gedcom;
    std::vector<std::string> defines;
    // As the messages spell it, relative to html/. In the second case the template "%s" adds no
    // extension, so the person called "sources" needs the very name that the grouped sources
    // already use for their directory.
    std::string page;  // the page that cannot be created
  } cases[] = {
      {"a name too long for the file system", "0 @" + long_id + "@ INDI\n", {}, long_id + ".htm"},
      {"a name that is a directory already",
       "0 @sources@ INDI\n0 @S1@ SOUR\n",
       {"-D", "FILENAME_TEMPLATE=\"%s\"", "-D", "SOURCES_PER_FILE=1"},
       "sources"},
  };
  for (const auto& c : cases) {
    kfo_sandbox box;
    box.write("p.ged", c.gedcom);
    box.write("p.tpl", phase_program);
    std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"p.tpl\"", "-D", "INDIVIDUALS_PER_FILE=0",
                                     "-D", "FILES_PER_DIRECTORY=0"};
    args.insert(args.end(), c.defines.begin(), c.defines.end());
    args.push_back("p.ged");
    run_result r = box.run(args);
    expect_clean_run(r, c.what);
    // The other pages are still written, and the run ends as for a full
    // disk: the closing line, then status 1.
    EXPECT_EQ(r.status, 1) << c.what << "\n" << r.err;
    EXPECT_NE(r.err.find("Processing complete\n"), std::string::npos) << c.what;
    // The two console lines must follow each other directly. Their wording, "output_file file",
    // differs from the "output file" in KFOERRS.TXT, and both are matched literally.
    EXPECT_NE(r.err.find("Creating " + c.page + "\nFailed to create output_file file " + c.page + "\n"),
              std::string::npos)
        << c.what << "\n"
        << r.err;
    // Compared whole, so the failure must be recorded once and nothing else may have gone wrong.
    EXPECT_EQ(box.read("KFOERRS.TXT"), "Failed to create output file " + c.page + "\n") << c.what;
    EXPECT_EQ(box.read("html/mustra.txt"), "mustra\n") << c.what;
  }
}

}  // namespace
}  // namespace kfo_test
