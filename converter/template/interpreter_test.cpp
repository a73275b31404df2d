// Programs and what they print: arithmetic, comparison, logic, strings,
// lists, frames and globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter_test_support.h"

namespace kfo {
namespace {

using testing_support::output_error;
using testing_support::run_program;
using testing_support::run_result;
using testing_support::template_program;

// One row of the table: a program and the exact text it must print. The pointers refer to string
// literals, so a row owns nothing.
struct program_case {
  const char* what;
  // Becomes the body of a `main` whose locals e1 and e2 start unassigned, which is how the "empty
  // values" row gets two empty operands. Other names set here become globals.
  const char* body;  // statements of `main`
  // Compared as a whole, including the newline that ends a print closed by `;`. A print closed by
  // `,` adds none, so the "while" row gives 321 on one line.
  const char* printed;
};

// 2^31 cannot be written as a literal (literals are 16-bit): it is built
// as 16384 * 16384 * 8, which wraps to the smallest 32-bit number.
#define SET_MIN "set m to 16384 * 16384 * 8\n"

// Several expected values are worked out from the number widths. 13! is 6227020800, and taking off
// 4294967296 leaves 1932053504. The literal 65535 has all 16 bits set and so reads as -1, while
// 65536 keeps only zero bits. Subscripts on a string count steps of `next`, not words: for "a b
// c", s[0] is the whole string, s[1] is "b c" and s[3] is empty.
const program_case program_cases[] = {
    {"precedence", "print (1 + 2 * 3) \" \" (2 * 3 + 1) \" \" (7 - 2 - 1) \" \" (-2 * 3) ;", "7 7 4 -6\n"},
    {"division truncates toward zero, remainder takes the left sign",
     "print (-7 / 2) \" \" (-7 % 2) \" \" (7 % -2) \" \" (7 / -2) ;", "-3 -1 1 -3\n"},
    {"literals are 16-bit", "print 32768 \" \" 65536 \" \" 65535 \" \" 007 ;", "-32768 0 -1 7\n"},
    {"addition and subtraction wrap at 32 bits", SET_MIN "print m \" \" (m - 1) \" \" (m - 1 + 1) ;",
     "-2147483648 2147483647 -2147483648\n"},
    {"negation, multiplication and division of the smallest number wrap",
     SET_MIN "print (-m) \" \" (m * m) \" \" (m / -1) \" \" (m % -1) \" \" (m * -1) ;",
     "-2147483648 0 -2147483648 0 -2147483648\n"},
    {"thirteen factorial wraps", "set r to 1 set n to 1 while n < 14 do set r to r * n set n to n + 1 end print r ;",
     "1932053504\n"},
    {"integers order as signed numbers", SET_MIN "print (m < 1) (-1 < 0) (2 > 1) (2 <= 2) (3 >= 4) (1 = 1) ;",
     "111101\n"},
    {"strings compare byte by byte with case",
     "print (\"a\" = \"A\") (\"B\" < \"a\") (\"ab\" < \"abc\") (\"abc\" < \"ab\") (\"ab\" <= \"ab\") (\"\" < \"a\") ;",
     "011011\n"},
    {"bytes above 127 sort after ASCII",
     "print (\"\xE9\" > \"z\") (\"\xE9\" < \"z\") (\"a\xE9\" > \"a~\") (\"\x80\" >= \"\x7F\") ;", "1011\n"},
    {"empty values are equal", "print (e1 = e2) ;", "1\n"},
    {"not", "print ~0 ~5 ~\"\" ~\"x\" ;", "1010\n"},
    {"and and or give 0 or 1", "print (5 & \"a\") (0 | \"\") (0 | 3) (2 & 0) ;", "1010\n"},
    {"and does not evaluate its right side after false", "print (0 & unset.next) ;", "0\n"},
    {"or does not evaluate its right side after true", "print (1 | unset.next) ;", "1\n"},
    {"unset names read as 0 and are false", "set x to never_set print x ; if never_set then print \"t\" ; end", "0\n"},
    {"if, elseif, else",
     "set n to 2 if n = 1 then print \"one\" ; elseif n = 2 then print \"two\" ; else print \"many\" ; end "
     "if n = 5 then print \"five\" ; else print \"other\" ; end",
     "two\nother\n"},
    {"while", "set n to 3 while n do print n , set n to n - 1 end print ;", "321\n"},
    {"concatenation", "set a to \"ab\" print (a ^ \"cd\" ^ a) ;", "abcdab\n"},
    {"string words",
     "set s to \"one two  three\" print s.first \"|\" s.next \"|\" s.next.next \"|\" s.next.next.next \"|\" ;",
     "one|two  three|three||\n"},
    {"leading blank", "set s to \" x\" print \"[\" s.first \"][\" s.next \"]\" ;", "[][x]\n"},
    {"empty string stays empty", "set s to \"\" print \"[\" s.next \"][\" s.first \"]\" ;", "[][]\n"},
    {"upper and lower leave other bytes", "set s to \"ab\xE9Zz-1\" print s.upper \" \" s.lower ;",
     "AB\xE9ZZ-1 ab\xE9zz-1\n"},
    {"escape_quotes writes quotes as entities and leaves markup and references",
     "set s to \"Wm \\\"Bill\\\" <B>&#283;</B>\" print s.escape_quotes \"|\" s ;",
     "Wm &quot;Bill&quot; <B>&#283;</B>|Wm \"Bill\" <B>&#283;</B>\n"},
    {"escape_filename keeps letters, digits, - and _ and escapes every other byte",
     "set s to \"I12\" set t to \"../a b~\xE9\" print s.escape_filename \"|\" t.ESCAPE_FILENAME ;",
     "I12|~2E~2E~2Fa~20b~7E~E9\n"},
    {"html_text writes markup as text and keeps references",
     "set s to \"<b>A&B</b> &#283;\" print s.html_text \"|\" s.HTML_TEXT.escape_quotes ;",
     "&lt;b&gt;A&amp;B&lt;/b&gt; &#283;|&lt;b&gt;A&amp;B&lt;/b&gt; &#283;\n"},
    {"safe_html keeps formatting and drops script",
     "set s to \"<b onclick=x>A</b><script>x</script>&<i>\" print s.safe_html \"|\" s.safe_html.safe_html ;",
     "<b>A</b>&amp;<i></i>|<b>A</b>&amp;<i></i>\n"},
    {"escape_bars writes each bar as %7C", "set s to \"a|b||\" print s.escape_bars \" \" s ;", "a%7Cb%7C%7C a|b||\n"},
    {"escape_url keeps what an address may hold and writes the rest as %XX",
     "set s to \"https://x.org/a b/I&1\xE9.html?q=1#x %41 %g<\\\"\" print s.escape_url ;",
     "https://x.org/a%20b/I%261%E9.html?q=1#x%20%41%20%25g%3C%22\n"},
    {"trim_blanks drops blanks at the ends and makes inner runs one",
     "set s to \"  John  SMITH \" set t to \"A\" set u to \"   \" print \"[\" s.trim_blanks \"][\" t.trim_blanks "
     "\"][\" u.trim_blanks \"]\" ;",
     "[John SMITH][A][]\n"},
    {"escape_path keeps a path's letters, digits, -._~ and / and escapes every other byte",
     "set s to \"media/My photo #1?\\\"%\xE9.jpg\" print s.escape_path ;", "media/My%20photo%20%231%3F%22%25%E9.jpg\n"},
    {"escape_script escapes what could end the literal or the script element",
     "set s to \"a\\\\b\\\"c'd</script>\\n\xe9\" print s.escape_script ;",
     "a\\\\b\\\"c\\'d\\x3C/script\\x3E\\x0A\\xE9\n"},
    {"qualifier names ignore letter case", "set s to \"a b\" print s.FIRST s.First s.first s.NeXt ;", "aaab\n"},
    {"for over the words of a string", "for w in \"one two  three\" do print \"[\" w \"]\" , end print ;",
     "[one][two][three]\n"},
    {"for over the empty string runs zero times", "for w in \"\" do print \"never\" ; end print \"done\" ;", "done\n"},
    {"string subscripts", "set s to \"a b c\" print s[0] \"|\" s[1] \"|\" s[2] \"|\" s[3] \"|\" s[1 + 1] ;",
     "a b c|b c|c||c\n"},
    {"a huge subscript on a string ends at the empty string", "set s to \"a b\" print \"[\" s[32767 * 32767] \"]\" ;",
     "[]\n"},
    {"first formal gets first actual", "show 1 2 3 ;", "1 2 3\n"},
    {"actuals are expressions evaluated in the caller", "set v to 4 show (v * 2) v \"x\" ;", "8 4 x\n"},
    {"a later formal of the same name hides the earlier one", "same 1 2 ;", "2\n"},
    {"surplus actuals stay on the stack for the next formal", "nothing 7 ; one ;", "7\n"},
    {"a callee does not see the caller's locals", "set e1 to 5 peek ;", "0\n"},
    {"a callee's assignment to a global is seen by the caller", "setg ; print g ;", "9\n"},
    {"recursion", "set r to 0 fact 10 ; print r ;", "3628800\n"},
    {"a local assignment does not reach the global", "set v to 1 shadow ; print v ;", "2\n1\n"},
    {"the loop variable may be a formal", "loop_in_formal 0 ;", "a|b|\n"},
};

// Routines that rows may call. `fact` hands back its result in the global r: the innermost call
// sets r to 1, then the returning calls multiply by 2, 3 and so on, so `fact 10` ends at 3628800.
// Its formal n must belong to the frame, since it is read again after the nested call. `one`
// called with no actual takes whatever `nothing 7` left on the stack, and `peek` reads e1 although
// only its caller declares it.
constexpr const char* helper_routines =
    "define show a b c { print a \" \" b \" \" c ; }\n"
    "define same a a { print a ; }\n"
    "define nothing { }\n"
    "define one a { print a ; }\n"
    "define peek { print e1 ; }\n"
    "define setg { set g to 9 }\n"
    "define fact n { if n < 2 then set r to 1 else fact (n - 1) ; set r to r * n end }\n"
    "define shadow local v { set v to 2 print v ; }\n"
    "define loop_in_formal x { for x in \"a b\" do print x \"|\" , end print ; }\n";

TEST(TemplateProgram, PrintsWhatEachProgramComputes) {
  for (const program_case& c : program_cases) {
    // Adds the row's description to a failure, since the checks below are shared by the whole
    // table.
    SCOPED_TRACE(c.what);
    // The helpers come after `main`, so these rows also rely on calls to routines defined later in
    // the text.
    std::string text = std::string("define main local e1 e2 {\n") + c.body + "\n}\n" + helper_routines;
    // A new interpreter for each row keeps globals such as s and r, and values left on the stack,
    // from reaching the next row.
    interpreter run;
    // Rows create globals by plain assignment; outside this mode that prints a warning, and the
    // check for an empty console would fail.
    run.set_initialisation_mode(true);
    run_result result = run_program(run, text);
    EXPECT_EQ(result.output, c.printed);
    EXPECT_EQ(result.console, "");
  }
}

// The stack is emptied by the next entry point, not by the call.
TEST(TemplateProgram, CallsWithSurplusActualsLeaveThemOnTheStack) {
  interpreter run;
  run.set_initialisation_mode(true);
  template_program program("define main { nothing 1 2 3 ; }\ndefine nothing { }\n");
  // Must stop the test on failure: tree() dereferences a pointer that is null when the text did
  // not parse.
  ASSERT_TRUE(program.parsed());
  std::string output;
  run.run_routine(program.tree(), "main", output_sink::memory(&output));
  // `nothing` has no formals, so the actuals 1, 2 and 3 are all still there after `main` returns.
  EXPECT_EQ(run.stack_depth(), 3u);
  // Raises the depth to four before a routine that takes no argument, so a depth of 0 afterwards
  // shows that the run itself dropped the leftovers.
  run.push(template_value::integer(1));
  run.run_routine(program.tree(), "nothing", output_sink::memory(&output));
  EXPECT_EQ(run.stack_depth(), 0u);
}

TEST(TemplateProgram, EntryPointTakesItsArgumentFromTheStack) {
  interpreter run;
  template_program program("define main a { print a ; }\n");
  ASSERT_TRUE(program.parsed());
  std::string output;
  // Pushed first, so it lies beneath the real argument. The formal takes the top value, "page",
  // and this one must be gone when the run ends.
  run.push(template_value::string("left over"));
  run.push(template_value::string("page"));
  run.run_routine(program.tree(), "main", output_sink::memory(&output));
  EXPECT_EQ(output, "page\n");
  EXPECT_EQ(run.stack_depth(), 0u);
}

TEST(TemplateProgram, FirstOfTwoDefinitionsWithOneNameIsCalled) {
  // This overload makes its own interpreter, so no earlier definition of f can affect the result.
  run_result result = run_program("define main { f ; }\ndefine f { print 1 ; }\ndefine f { print 2 ; }\n");
  EXPECT_EQ(result.output, "1\n");
}

// One interpreter alternates between two lists that both define `main`. If it remembered a routine
// by name alone, the second run would print "first" again; going back to the first list checks the
// opposite direction.
TEST(TemplateProgram, RoutinesAreFoundInTheListGiven) {
  interpreter run;
  template_program first("define main { print \"first\" ; }\ndefine only_first { }\n");
  template_program second("define main { print \"second\" ; }\n");
  ASSERT_TRUE(first.parsed() && second.parsed());
  std::string output;
  run.run_routine(first.tree(), "main", output_sink::memory(&output));
  run.run_routine(second.tree(), "main", output_sink::memory(&output));
  run.run_routine(first.tree(), "main", output_sink::memory(&output));
  // The three runs share one string, and each new memory sink adds to it instead of clearing it,
  // so the order of the runs can be read from the text.
  EXPECT_EQ(output, "first\nsecond\nfirst\n");
  EXPECT_TRUE(run.routine_defined(first.tree(), "only_first"));
  EXPECT_FALSE(run.routine_defined(second.tree(), "only_first"));
  // Routine names are matched with their letter case, unlike qualifier names.
  EXPECT_FALSE(run.routine_defined(first.tree(), "Main"));
}

TEST(TemplateGlobals, NewGlobalWarnsOutsideInitialisationModeOnlyOnce) {
  interpreter run;
  // The assignment stands on the second line of the text, which is the line number the expected
  // warning carries.
  const char* text = "define main {\n set fresh to 1\n}\n";
  run_result first = run_program(run, text);
  std::string warning = output_error(2, "Warning: new global variable created by assignment");
  EXPECT_EQ(first.console, warning);
  EXPECT_EQ(first.error_file, warning);
  // The global made by the first run outlives it, so the same assignment now finds an existing
  // name and is silent.
  EXPECT_EQ(run_program(run, text).console, "");

  // Needs an interpreter that has not seen `fresh`; in the one above the name exists already, and
  // silence would prove nothing about the mode.
  interpreter quiet;
  quiet.set_initialisation_mode(true);
  EXPECT_EQ(run_program(quiet, text).console, "");
  // Stops the test before the next line would dereference a null pointer. The mode silences the
  // warning but still creates the global.
  ASSERT_NE(quiet.find_global("fresh"), nullptr);
  EXPECT_EQ(quiet.find_global("fresh")->as_integer(), 1);
}

TEST(TemplateGlobals, NamesAreCaseSensitive) {
  interpreter run;
  run.set_initialisation_mode(true);
  run_result result = run_program(run, "define main { set Name to 1 set name to 2 print Name name ; }");
  EXPECT_EQ(result.output, "12\n");
}

// Holds copies of what the hook was given, so the records can be checked after the run has ended.
struct hook_call {
  std::string name;
  std::string shown;
};
// The hook is a plain function with no context argument, so its records go to this shared list. A
// test must clear it before counting.
std::vector<hook_call> hook_calls;

// Records the call first and then, for LANGUAGE, changes a second global from inside the hook.
// That inner change goes through set_global, which does not call the hook, so it neither recurses
// nor adds a record.
void record_hook(interpreter& run, std::string_view name, const template_value& value) {
  std::string shown = value.is_integer() ? std::to_string(value.as_integer()) : value.text();
  hook_calls.push_back({std::string(name), shown});
  // A hook may keep other globals up to date while it runs.
  if (name == "LANGUAGE") run.set_global("TODAY", template_value::string("refreshed"));
}

// Of the program's assignments three reach the hook. PEDIGREE_DEPTH is a local of `main` and is
// not reported; LANGUAGE is; and the undeclared loop variable w is a global, reported once for "a"
// and once for "b". The TODAY set by the hook is not recorded, yet the print later in the same run
// already sees it.
TEST(TemplateGlobals, OptionHookSeesEveryGlobalAssignmentButNoFrameAssignment) {
  hook_calls.clear();
  interpreter run;
  run.set_initialisation_mode(true);
  run.set_option_hook(record_hook);
  run_result result = run_program(run,
                                  "define main local PEDIGREE_DEPTH {\n"
                                  " set PEDIGREE_DEPTH to 5\n"
                                  " set LANGUAGE to \"French\"\n"
                                  " for w in \"a b\" do end\n"
                                  " print TODAY ;\n"
                                  "}\n");
  // An assertion, because the lines below index the list.
  ASSERT_EQ(hook_calls.size(), 3u);
  EXPECT_EQ(hook_calls[0].name, "LANGUAGE");
  EXPECT_EQ(hook_calls[0].shown, "French");
  EXPECT_EQ(hook_calls[1].name, "w");
  EXPECT_EQ(hook_calls[1].shown, "a");
  EXPECT_EQ(hook_calls[2].shown, "b");
  EXPECT_EQ(result.output, "refreshed\n");

  hook_calls.clear();
  run.push(template_value::integer(3));
  // Takes its value from the top of the stack, hence the push before it, and reports to the hook
  // just as a `set` in a template does.
  run.assign_global("PEDIGREE_DEPTH");
  ASSERT_EQ(hook_calls.size(), 1u);
  EXPECT_EQ(hook_calls[0].shown, "3");
  // The direct way to set a global bypasses the hook, so the count stays at one.
  run.set_global("TODAY", template_value::string("quiet"));
  EXPECT_EQ(hook_calls.size(), 1u);
}

// Marks a link visibly, turning "persons" into "<persons>", so the output shows that the value
// went through the site's link function.
template_value bracket_url(interpreter&, template_value subject) {
  return template_value::string("<" + subject.take_text() + ">");
}

TEST(TemplateComputedNames, UrlsComeFromTheSiteAndVariablesHideThem) {
  interpreter run;
  run.set_initialisation_mode(true);
  const char* text = "define main { print PERSONS_URL \" \" SURNAMES_URL \" \" PATH_TO_ROOT ; }";
  // With no site attached these names behave like other unset names and read as 0.
  EXPECT_EQ(run_program(run, text).output, "0 0 0\n");
  testing_support::test_site site(bracket_url);
  run.set_site_hooks(&site);
  // PATH_TO_ROOT is left out here because test_site supplies just the two URL names and returns
  // false for others.
  text = "define main { print PERSONS_URL \" \" SURNAMES_URL ; }";
  EXPECT_EQ(run_program(run, text).output, "<persons> <surnames>\n");
  // A global hides the computed value of its own name alone; SURNAMES_URL still comes from the
  // site.
  run.set_global("PERSONS_URL", template_value::string("mine"));
  EXPECT_EQ(run_program(run, text).output, "mine <surnames>\n");
  // A frame variable with one of these names can be assigned and read like an ordinary local.
  EXPECT_EQ(run_program(run, "define main local PATH_TO_ROOT { set PATH_TO_ROOT to 4 print PATH_TO_ROOT ; }").output,
            "4\n");
}

// A null string and an empty one look alike to a template: both take the else branch. The null one
// also prints as nothing between the brackets, without a warning on the console.
TEST(TemplateValues, NullStringIsFalseAndPrintsNothing) {
  interpreter run;
  run.set_initialisation_mode(true);
  run.set_global("MAILTO", template_value::null_string());
  run.set_global("EMPTY", template_value::string(""));
  run_result result = run_program(run,
                                  "define main { if MAILTO then print \"t\" ; else print \"f\" ; end "
                                  "print \"[\" MAILTO \"]\" ; if EMPTY then print \"t\" ; else print \"f\" ; end }");
  EXPECT_EQ(result.output, "f\n[]\nf\n");
  EXPECT_EQ(result.console, "");
}

}  // namespace
}  // namespace kfo
