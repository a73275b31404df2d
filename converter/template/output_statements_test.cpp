// print, debug and include, and the page file that the first output of a
// routine creates.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "interpreter_test_support.h"
#include "memory_pages.h"
#include "option_store.h"

namespace kfo {
namespace {

using testing_support::output_error;
using testing_support::run_program;
using testing_support::run_result;
using testing_support::template_program;

namespace fs = std::filesystem;

// Opened in binary mode and written by length, so the file holds exactly the bytes of `text`. A
// failed ASSERT_NE returns from this helper alone: the calling test is marked failed but runs on
// without the file.
void write_file(const fs::path& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

struct print_case {
  // Statements placed between the braces of `main`; the test adds the rest of the program.
  const char* body;
  const char* printed;
};

// `;` ends the list with a newline and `,` without one, so an empty list prints "\n" or nothing.
// In `print 1 -2 ;` the minus starts a second item, not a subtraction, which gives "1-2". The
// doubled backslashes reach the template as `\t` and `\n`, and its scanner turns them into the
// control characters.
const print_case print_cases[] = {
    {"print ;", "\n"},
    {"print ,", ""},
    {"print 1 -2 ;", "1-2\n"},
    {"print \"a\" \"b\" ,", "ab"},
    {"print \"<A HREF=\\\"x\\\">&amp;</A>\" ;", "<A HREF=\"x\">&amp;</A>\n"},
    {"print \"tab\\tend\\n\" , print \"x\" ;", "tab\tend\nx\n"},
};

TEST(TemplatePrint, WritesItemsWithoutSeparators) {
  for (const print_case& c : print_cases) {
    SCOPED_TRACE(c.body);
    run_result result = run_program(std::string("define main { ") + c.body + " }");
    EXPECT_EQ(result.output, c.printed);
    // A stray warning would show here even when the printed text is right.
    EXPECT_EQ(result.console, "");
  }
}

// `debug` has no sink, so write_item hands its items to the reporter while the open page keeps
// only what `print` wrote. The terminators act as in `print`: "n=5" gets its newline and "x" none.
TEST(TemplateDebug, WritesOnTheConsoleEvenWithAPageOpen) {
  run_result result = run_program("define main { print \"page\" ; debug \"n=\" 5 ; debug \"x\" , }");
  EXPECT_EQ(result.output, "page\n");
  EXPECT_EQ(result.console, "n=5\nx");
  EXPECT_EQ(result.error_file, "");
}

// Pages go to memory; files to include lie in a fresh directory.
class TemplatePageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so tests of this fixture do not share a directory.
    directory_ = fs::path(::testing::TempDir()) /
                 ("kfo_pages_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left, since TearDown did not run then.
    fs::remove_all(directory_);
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  // Runs `main` with no output stream, as the driver runs a page routine.
  run_result run_page(interpreter& run, const char* text, const std::string& page) {
    // `output` stays empty in this result, because the page goes to `pages_`. The page is still
    // open on return: a test calls close_output() before it reads the last page, while a further
    // run_page() on the same interpreter closes the one before.
    run_result result;
    template_program program(text);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has one to
    // return.
    EXPECT_TRUE(program.parsed());
    run.set_page_opener(&pages_);
    run.set_pending_output_file(page);
    // The reporter writes into strings of this function's result, so the capture has to stop
    // before the function returns. Parsing lies before it and is not captured.
    report().capture(&result.console, &result.error_file);
    run.run_routine(program.tree(), "main");
    report().stop_capture();
    return result;
  }

  fs::path directory_;
  memory_pages pages_;
};

TEST_F(TemplatePageFile, FirstPrintCreatesThePendingPage) {
  interpreter run;
  run_result result = run_page(run, "define main { print \"<P>\" ; print 42 , }", "g0000001.htm");
  // The announcement comes from page_opener::create(), which the first `print` reaches through
  // destination(). The second `print` finds the page open and announces nothing.
  EXPECT_EQ(result.console, "Creating g0000001.htm\n");
  run.close_output();
  EXPECT_EQ(pages_.page("g0000001.htm"), "<P>\n42");
}

// second.htm is written first with a long text and last with a short one. If creation kept the old
// contents, "two\n" would be followed by the tail of the longer line. Only the last page needs
// close_output(), as the start of the next routine closes the others.
TEST_F(TemplatePageFile, NextRoutineClosesThePageAndReplacesAnExistingOne) {
  interpreter run;
  run_page(run, "define main { print \"old contents that are longer\" ; }", "second.htm");
  run_page(run, "define main { print \"one\" ; }", "first.htm");
  run_page(run, "define main { print \"two\" ; }", "second.htm");
  run.close_output();
  EXPECT_EQ(pages_.page("first.htm"), "one\n");
  EXPECT_EQ(pages_.page("second.htm"), "two\n");
}

// execute_print() asks for a destination only when it prints to the page, so `debug` leaves the
// pending page uncreated, and the untaken branch does not reach `print` at all.
TEST_F(TemplatePageFile, RoutineThatPrintsNothingLeavesNoPage) {
  interpreter run;
  run_result result = run_page(run, "define main { if 0 then print \"x\" ; end debug \"d\" ; }", "empty.htm");
  run.close_output();
  EXPECT_EQ(result.console, "d\n");
  EXPECT_TRUE(pages_.site().empty());
}

// The opener is installed here and only the name is missing. The empty console shows both that no
// page was announced and that execute_print() returned before evaluating its items.
TEST_F(TemplatePageFile, EmptyPendingNameMeansNoDestination) {
  interpreter run;
  // The qualifier on an integer would end the run if the item were evaluated.
  run_result result = run_page(run, "define main { print 5 ; print n.next ; }", "");
  EXPECT_EQ(result.console, "");
}

// The reverse of the case above: a page is pending but nothing can open it. run_page() would
// install an opener, so the steps are written out.
TEST_F(TemplatePageFile, NoOpenerMeansNoDestination) {
  interpreter run;
  template_program program("define main { print 5 ; print n.next ; }");
  ASSERT_TRUE(program.parsed());
  run.set_pending_output_file("page.htm");
  std::string console;
  report().capture(&console, nullptr);
  run.run_routine(program.tree(), "main");
  report().stop_capture();
  EXPECT_EQ(console, "");
}

// With UTF8_PAGES set, a page holds UTF-8: the program's and the texts'
// Windows Latin-1 bytes (letters, the 0x80-0x9F punctuation, the bytes
// that code unassigned) become their sequences, ASCII and character
// references stay; without it the bytes themselves are written.
TEST_F(TemplatePageFile, Utf8PagesWriteLatin1BytesAsUtf8) {
  struct utf8_case {
    const char* printed;
    const char* written;
  };
  // 0xE8 becomes C3 A8: its top two bits go into the first byte (C0 + 03) and its low six into the
  // second (80 + 28). 0x80 is the euro sign, U+20AC, and takes three bytes. In the last case the
  // only high byte comes at the end, so write() must look through the whole item before it may
  // pass it on unconverted.
  const utf8_case cases[] = {
      {"plain &#321;", "plain &#321;"},
      {"P\xe8re \xdf\xff", "P\xc3\xa8re \xc3\x9f\xc3\xbf"},
      {"\x80 \x93x\x94 \x9f", "\xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d \xc5\xb8"},
      {"\x81\x8d\x9d", "\xc2\x81\xc2\x8d\xc2\x9d"},
      {"\xa0\xa9", "\xc2\xa0\xc2\xa9"},
      {"a long line of ASCII text before the letter \xe9", "a long line of ASCII text before the letter \xc3\xa9"},
  };
  for (bool utf8 : {false, true}) {
    scoped_options saved;
    // page_opener::create() reads the option when it makes the page and fixes the choice in the
    // sink, so it has to be set before the routine runs.
    options().utf8_pages = utf8 ? 1 : 0;
    for (const utf8_case& c : cases) {
      // Fresh pages and a fresh interpreter for each case, so that p.html cannot hold the text of
      // the case before.
      memory_pages pages;
      interpreter run;
      const std::string program = std::string("define main { print \"") + c.printed + "\" , }";
      template_program parsed(program.c_str());
      ASSERT_TRUE(parsed.parsed()) << c.printed;
      run.set_page_opener(&pages);
      run.set_pending_output_file("p.html");
      std::string console;
      report().capture(&console, nullptr);
      run.run_routine(parsed.tree(), "main");
      report().stop_capture();
      run.close_output();
      EXPECT_EQ(pages.page("p.html"), utf8 ? c.written : c.printed) << c.printed << (utf8 ? " in UTF-8" : "");
    }
  }
}

// A page in a directory that was never made cannot be created, in memory
// as on disk.
TEST_F(TemplatePageFile, FailedCreationWarnsOnceAndLaterPrintsWriteNothing) {
  // The first `print` asks for the page and creation fails. The pending name is then empty, so the
  // two later prints find no destination and return before evaluating anything; `n.next` would
  // otherwise end the run.
  interpreter run;
  run_result result = run_page(run, "define main { print \"a\" ; print n.next ; print \"b\" ; }", "d0000/g.htm");
  // The announcement comes first because create() reports progress before it tries to open. The
  // console and the error file get differently worded lines.
  EXPECT_EQ(result.console, "Creating d0000/g.htm\nFailed to create output_file file d0000/g.htm\n");
  EXPECT_EQ(result.error_file, "Failed to create output file d0000/g.htm\n");
  // The cleared name is what keeps a later `print` from trying, and warning, again.
  EXPECT_EQ(run.pending_output_file(), "");
  EXPECT_TRUE(pages_.site().empty());

  // The same interpreter goes on: once the directory exists, a new pending name of the same
  // spelling creates the page.
  pages_.make_directory("d0000");
  run_page(run, "define main { print \"a\" ; }", "d0000/g.htm");
  run.close_output();
  EXPECT_EQ(pages_.page("d0000/g.htm"), "a\n");
}

TEST_F(TemplatePageFile, IncludeCopiesAFileAndCreatesThePageLikePrint) {
  interpreter run;
  fs::path extra = directory_ / "I1.inc";
  write_file(extra, "<IMG SRC=\"a.gif\">\nline two\n");
  // `include` takes no terminator, so `print` follows directly. The path is pasted into a template
  // string, which works as long as it holds no quote or backslash.
  std::string text = "define main { include \"" + extra.string() + "\" print \"end\" ; }";
  run_result result = run_page(run, text.c_str(), "page.htm");
  run.close_output();
  // One announcement for two writers: `include` creates the page and `print` continues it.
  EXPECT_EQ(result.console, "Creating page.htm\n");
  EXPECT_EQ(pages_.page("page.htm"), "<IMG SRC=\"a.gif\">\nline two\nend\n");
}

TEST_F(TemplatePageFile, IncludeOfAMissingFileSaysNothingAndCreatesNothing) {
  interpreter run;
  // A null string still counts as a string, so it passes the type check without a warning and is
  // dropped by the test after it.
  run.set_global("NULL_TEXT", template_value::null_string());
  std::string text = "define main { include \"" + (directory_ / "I9.inc").string() + "\" include NULL_TEXT }";
  run_result result = run_page(run, text.c_str(), "page.htm");
  run.close_output();
  EXPECT_EQ(result.console, "");
  // execute_include() returns before it calls destination(), so the pending page is not even
  // created.
  EXPECT_TRUE(pages_.site().empty());
}

// A pipe would block the open, a device such as /dev/zero never end.
TEST_F(TemplatePageFile, IncludeTakesPlainFilesOnly) {
  // The kind of file is checked by stat() before fopen(). Were that check lost, this test would
  // hang on the pipe, which has no writer, instead of failing.
  interpreter run;
  const fs::path pipe = directory_ / "I2.inc";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string text = "define main { print \"a\" , include \"" + pipe.string() +
                           "\" include \"/dev/zero\" include \"" + directory_.string() + "\" print \"b\" ; }";
  run_page(run, text.c_str(), "page.htm");
  run.close_output();
  // The three includes add nothing, and the routine runs on to its second `print`.
  EXPECT_EQ(pages_.page("page.htm"), "ab\n");
}

TEST(TemplateInclude, NonStringWarnsAndWritesNothing) {
  run_result result = run_program("define main {\n print \"a\" ,\n include 5\n}");
  EXPECT_EQ(result.output, "a");
  // The warning carries the line of the `include` statement, the third of this text. The run is
  // not ended by it and the "a" already written stays.
  EXPECT_EQ(result.console, output_error(3, "Non-string supplied as argument to `include'"));
}

// A sink does not own its stream, so neither the end of a routine nor the switch to another sink
// may close it. The fputs() after both runs shows that the stream still takes output.
TEST(TemplateOutputStream, CallerStreamStaysOpen) {
  interpreter run;
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  template_program program("define main { print \"to the stream\" ; }");
  ASSERT_TRUE(program.parsed());
  run.run_routine(program.tree(), "main", output_sink::stream(stream));
  std::string later;
  run.run_routine(program.tree(), "main", output_sink::memory(&later));
  EXPECT_EQ(std::fputs("still open\n", stream) >= 0, true);
  // A stream open for both needs a repositioning between writing and reading; this one also goes
  // back to the start.
  std::rewind(stream);
  char text[64] = {};
  std::size_t got = std::fread(text, 1, sizeof text - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(std::string(text, got), "to the stream\nstill open\n");
  EXPECT_EQ(later, "to the stream\n");
}

// output_file ends the file being written and names the next one, which
// the next output creates, in directories made on the way.
TEST_F(TemplatePageFile, OutputFileWritesNamedFilesInTurn) {
  // With no pending page, the first `output_file` supplies the first destination. empty.txt is
  // replaced by last.txt before anything is printed, so it is neither announced nor created.
  interpreter run;
  run_result result = run_page(run,
                               "define main { output_file \"style.css\" ; print \"body {}\" ;\n"
                               " output_file \"search/a/b.js\" ; print \"var x;\" ;\n"
                               " output_file \"empty.txt\" ; output_file \"last.txt\" ; print \"z\" , }",
                               "");
  run.close_output();
  EXPECT_EQ(result.console, "Creating style.css\nCreating search/a/b.js\nCreating last.txt\n");
  // The memory site lists a directory under its name with a final "/" and an empty text, so
  // search/a/b.js brings two such entries along.
  const std::map<std::string, std::string> expected = {
      {"last.txt", "z"}, {"search/", ""}, {"search/a/", ""}, {"search/a/b.js", "var x;\n"}, {"style.css", "body {}\n"}};
  EXPECT_EQ(pages_.site(), expected);
}

// A name of several items: the strings and the integers after the first
// item joined, as a series of files is named.
TEST_F(TemplatePageFile, OutputFileJoinsItsItems) {
  // The loop runs for n = 1 and 2, giving part1.xml and part2.xml. "a/" would be refused alone but
  // is accepted here, because the name is checked after its items are joined.
  interpreter run;
  run_result result = run_page(run,
                               "define main local n { set n to 1 while n < 3 do output_file \"part\" n \".xml\" ;\n"
                               " print n ; set n to n + 1 end output_file \"a/\" \"b\" ; print \"b\" ; }",
                               "");
  run.close_output();
  EXPECT_EQ(result.console, "Creating part1.xml\nCreating part2.xml\nCreating a/b\n");
  EXPECT_EQ(pages_.page("part2.xml"), "2\n");
  EXPECT_EQ(pages_.page("a/b"), "b\n");
}

// The page a routine was writing ends where output_file stands.
TEST_F(TemplatePageFile, OutputFileClosesThePageOfThePhase) {
  interpreter run;
  run_page(run, "define main { print \"page\" ; output_file \"extra.txt\" ; print \"extra\" ; }", "page.htm");
  run.close_output();
  EXPECT_EQ(pages_.page("page.htm"), "page\n");
  EXPECT_EQ(pages_.page("extra.txt"), "extra\n");
}

struct refused_output_file {
  // Template source put after the statement's keyword, quotes and escapes included.
  const char* argument;
  const char* message;
};

// Every name that could leave the destination, and what is not a name.
const refused_output_file refused_output_files[] = {
    {"\"/etc/passwd\"", "Output file name '/etc/passwd' would lead outside the destination"},
    {"\"../up.css\"", "Output file name '../up.css' would lead outside the destination"},
    {"\"a/../../b\"", "Output file name 'a/../../b' would lead outside the destination"},
    {"\"a//b\"", "Output file name 'a//b' would lead outside the destination"},
    {"\"dir/\"", "Output file name 'dir/' would lead outside the destination"},
    {"\"./a\"", "Output file name './a' would lead outside the destination"},
    {"\"C:x.css\"", "Output file name 'C:x.css' would lead outside the destination"},
    {"\"a\\\\b\"", "Output file name 'a\\b' would lead outside the destination"},
    {"\"tab\\there\"", "Output file name 'tab\there' would lead outside the destination"},
    {"\"\"", "Output file name '' would lead outside the destination"},
    {"5", "output_file called with argument not a string"},
    {"NULL_TEXT", "output_file called with argument not a string"},
    {"5 \"a\"", "output_file called with argument not a string"},
    {"\"a\" NULL_TEXT", "output_file called with argument not a string"},
    {"\"../\" \"up.css\"", "Output file name '../up.css' would lead outside the destination"},
};

// A refused name ends the process with status 1, so each case runs in a child process of
// EXPECT_EXIT. What the child writes on standard error must equal the message exactly, with
// nothing before or after it.
TEST_F(TemplatePageFile, OutputFileRefusesNamesOutsideTheDestination) {
  for (const refused_output_file& c : refused_output_files) {
    SCOPED_TRACE(c.argument);
    auto run = [&] {
      interpreter interp;
      interp.set_global("NULL_TEXT", template_value::null_string());
      interp.set_page_opener(&pages_);
      // The statement stands on the second line of its program, hence the 2 in the expected
      // message.
      testing_support::run_to_the_end(interp, std::string("define main {\n output_file ") + c.argument + " ;\n}");
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ::testing::Eq(output_error(2, c.message)));
  }
}

// Before the destination is entered (do_initialize, the options file) no
// file can be named.
TEST_F(TemplatePageFile, OutputFileNeedsTheDestination) {
  // Name and opener are both good here, so only the initialisation mode can cause the refusal.
  auto run = [&] {
    interpreter interp;
    interp.set_initialisation_mode(true);
    interp.set_page_opener(&pages_);
    testing_support::run_to_the_end(interp, "define main {\n output_file \"style.css\" ;\n}");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "output_file called before the destination directory is entered")));
}

// The argument 5 would end the run in the built-in statement, so "own 5" can only come from the
// program's routine.
TEST_F(TemplatePageFile, OutputFileOfTheProgramTakesPrecedence) {
  interpreter run;
  run_result result = run_program(run, "define main { output_file 5 ; }\ndefine output_file x { print \"own \" x ; }");
  EXPECT_EQ(result.output, "own 5\n");
}

// search_index closes the page being written, makes the directory named
// and hands it, with the opener, to the writer that the driver installed.
TEST_F(TemplatePageFile, SearchIndexHandsItsDirectoryToTheWriter) {
  interpreter run;
  std::vector<std::string> asked;
  // The checks run inside the callback because the order matters: by the time the writer is
  // called, the page must already be closed and whole.
  run.set_search_index_writer([&](page_opener& pages, const std::string& directory) {
    EXPECT_EQ(&pages, &pages_);
    EXPECT_EQ(pages_.page("page.htm"), "page\n");  // closed before
    asked.push_back(directory);
  });
  run_page(run, "define main { print \"page\" ; search_index \"site/search\" ; search_index \"s\" ; }", "page.htm");
  // The writer is called once per statement, in order, and gets the name without a final "/".
  EXPECT_EQ(asked, (std::vector<std::string>{"site/search", "s"}));
  EXPECT_EQ(pages_.page("site/"), "");
  EXPECT_EQ(pages_.page("site/search/"), "");
  EXPECT_EQ(pages_.page("s/"), "");
}

// The name goes through the same check as that of `output_file`, so those refusals speak of an
// output file; only the type and the initialisation messages name `search_index`.
TEST_F(TemplatePageFile, SearchIndexRefusesWhatOutputFileRefuses) {
  const refused_output_file refused[] = {
      {"\"../up\"", "Output file name '../up' would lead outside the destination"},
      {"\"/tmp/x\"", "Output file name '/tmp/x' would lead outside the destination"},
      {"\"\"", "Output file name '' would lead outside the destination"},
      {"5", "search_index called with argument not a string"},
  };
  for (const refused_output_file& c : refused) {
    SCOPED_TRACE(c.argument);
    auto run = [&] {
      interpreter interp;
      interp.set_page_opener(&pages_);
      testing_support::run_to_the_end(interp, std::string("define main {\n search_index ") + c.argument + " ;\n}");
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ::testing::Eq(output_error(2, c.message)));
  }
  auto early = [&] {
    interpreter interp;
    interp.set_initialisation_mode(true);
    interp.set_page_opener(&pages_);
    testing_support::run_to_the_end(interp, "define main {\n search_index \"search\" ;\n}");
  };
  EXPECT_EXIT(early(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "search_index called before the destination directory is entered")));
}

// The chart itself is drawn by the hook; here: which argument it gets, the
// depth, the page it writes into, and when it is not drawn at all.
struct pedigree_record {
  const void* individual = nullptr;
  int depth = 0;
  int calls = 0;
};
// Global because the hook is a plain function and has no other place to leave what it saw.
pedigree_record pedigree_seen;

// Writes through destination(), as `print` does, so the chart itself creates a pending page. It
// needs a page that can be created, since the result is used unchecked.
void fake_pedigree(interpreter& run, const void* individual, int depth) {
  pedigree_seen.individual = individual;
  pedigree_seen.depth = depth;
  ++pedigree_seen.calls;
  run.destination()->write("<PRE>chart</PRE>\n");
}

class TemplatePedigree : public TemplatePageFile {
 protected:
  void SetUp() override {
    TemplatePageFile::SetUp();
    // The record outlives a test, so calls counted by one would otherwise be seen by the next.
    pedigree_seen = {};
  }
  // Where the chart's depth comes from; no link is made here.
  testing_support::test_site site_{[](interpreter&, template_value) { return template_value::null_string(); }};
};

TEST_F(TemplatePedigree, DrawsTheFirstArgumentIntoThePage) {
  int person = 0;
  interpreter run;
  run.set_pedigree_writer(fake_pedigree);
  run.set_site_hooks(&site_);
  site_.set_pedigree_depth(3);
  // `main` takes its parameter `i` from the stack, so the argument is pushed before the routine
  // runs. Only the address of `person` is compared; an int will do as the individual.
  run.push(template_value::reference(KIND_INDIVIDUAL, &person));
  run_result result = run_page(run, "define main i { pedigree i \"ignored\" ; print \"after\" ; }", "page.htm");
  run.close_output();
  EXPECT_EQ(pedigree_seen.calls, 1);
  EXPECT_EQ(pedigree_seen.individual, &person);
  EXPECT_EQ(pedigree_seen.depth, 3);
  EXPECT_EQ(result.console, "Creating page.htm\n");
  EXPECT_EQ(pages_.page("page.htm"), "<PRE>chart</PRE>\nafter\n");
}

// The hook would create the page by writing into it, so the depth has to be tested before the hook
// is called. The null individual is then not looked at by the hook either.
TEST_F(TemplatePedigree, DepthZeroDrawsNothingAndCreatesNoPage) {
  interpreter run;
  run.set_pedigree_writer(fake_pedigree);
  run.set_site_hooks(&site_);
  site_.set_pedigree_depth(0);
  run.push(template_value::reference(KIND_INDIVIDUAL, nullptr));
  run_page(run, "define main i { pedigree i ; }", "page.htm");
  run.close_output();
  EXPECT_EQ(pedigree_seen.calls, 0);
  EXPECT_TRUE(pages_.site().empty());
}

TEST_F(TemplatePedigree, RoutineOfThatNameTakesPrecedence) {
  interpreter run;
  run.set_pedigree_writer(fake_pedigree);
  run.set_site_hooks(&site_);
  // A depth above zero, so that the built-in statement would have had something to draw.
  site_.set_pedigree_depth(2);
  run_result result = run_program(run, "define main { pedigree 5 ; }\ndefine pedigree x { print \"own \" x ; }");
  EXPECT_EQ(pedigree_seen.calls, 0);
  EXPECT_EQ(result.output, "own 5\n");
}

}  // namespace
}  // namespace kfo
