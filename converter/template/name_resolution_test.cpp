// Names bound at the parse or resolved once per syntax node, qualifier
// rows remembered per site, and strings shared between values: one parsed
// program run again and again, by one interpreter or by several, must print
// what a fresh lookup by name would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interpreter_test_support.h"

namespace kfo {
namespace {

using testing_support::output_error;
using testing_support::template_program;

// Runs `routine` of an already parsed program, so that its nodes keep what
// earlier runs resolved.
std::string run_again(interpreter& run, const template_program& program, std::string_view routine = "main") {
  std::string output;
  std::string console;
  std::string error_file;
  report().capture(&console, &error_file);
  run.run_routine(program.tree(), routine, output_sink::memory(&output));
  run.close_output();
  report().stop_capture();
  return output;
}

void set_global_integer(interpreter& run, std::string_view name, std::int32_t number) {
  run.push(template_value::integer(number));
  run.assign_global(name);
}

TEST(NameResolution, GlobalCreatedAfterTheFirstRunIsFound) {
  interpreter run;
  run.set_initialisation_mode(true);
  template_program program("define main { print later \" \" other ; }");
  EXPECT_EQ(run_again(run, program), "0 0\n");
  // Another global appears first: `later` is still unset.
  set_global_integer(run, "other", 7);
  EXPECT_EQ(run_again(run, program), "0 7\n");
  // Then `later` itself, as -D or the driver would create it.
  set_global_integer(run, "later", 5);
  EXPECT_EQ(run_again(run, program), "5 7\n");
  set_global_integer(run, "later", 6);
  EXPECT_EQ(run_again(run, program), "6 7\n");
}

TEST(NameResolution, GlobalCreatedByAnotherRoutineIsFoundByTheFirst) {
  interpreter run;
  template_program program(
      "define show { print count ; }\n"
      "define make { set count to 3 }\n"
      "define main { show ; make ; show ; set count to count + 1 show ; }\n");
  EXPECT_EQ(run_again(run, program), "0\n3\n4\n");
  EXPECT_EQ(run_again(run, program), "4\n3\n4\n");
}

std::vector<std::string> hooked_names;
void record_name(interpreter&, std::string_view name, const template_value&) { hooked_names.emplace_back(name); }
void record_other(interpreter&, std::string_view name, const template_value&) {
  hooked_names.push_back("other " + std::string(name));
}
bool only_watched(std::string_view name) { return name == "watched"; }

// Whether the hook watches a name is remembered with the node's
// resolution; installing another hook must make every node ask again.
TEST(NameResolution, OptionHookSeesTheNamesItWatchesAfterEveryChangeOfHook) {
  interpreter run;
  run.set_initialisation_mode(true);
  template_program program("define main { set plain to 1 set watched to 2 set plain to 3 }");
  hooked_names.clear();
  run.set_option_hook(record_name, only_watched);
  run_again(run, program);
  EXPECT_EQ(hooked_names, std::vector<std::string>({"watched"}));

  hooked_names.clear();
  run.set_option_hook(record_other);  // every name
  run_again(run, program);
  EXPECT_EQ(hooked_names, std::vector<std::string>({"other plain", "other watched", "other plain"}));

  hooked_names.clear();
  run.set_option_hook(nullptr);
  run_again(run, program);
  EXPECT_TRUE(hooked_names.empty());
  ASSERT_NE(run.find_global("plain"), nullptr);
  EXPECT_EQ(run.find_global("plain")->as_integer(), 3);
}

TEST(NameResolution, LaterBindingsHideEarlierOnesInEveryActivation) {
  interpreter run;
  run.set_initialisation_mode(true);
  set_global_integer(run, "x", 100);
  // The local x hides the formal x; the second local y hides the first.
  template_program program(
      "define inner x local x y y {\n"
      " print x \" \" y \" \" ;\n"
      " set x to 1 set y to 2\n"
      " print x \" \" y ;\n"
      "}\n"
      "define main { inner 9 ; print x ; }\n");
  const char* expected = "  \n1 2\n100\n";
  EXPECT_EQ(run_again(run, program), expected);
  EXPECT_EQ(run_again(run, program), expected);
}

TEST(NameResolution, EveryActivationOfARecursiveRoutineHasItsOwnSlots) {
  interpreter run;
  run.set_initialisation_mode(true);
  template_program program(
      "define fib n local a {\n"
      " if n < 2 then set result to n\n"
      " else fib (n - 1) ; set a to result fib (n - 2) ; set result to a + result end\n"
      "}\n"
      "define main depth { fib depth ; print result ; }\n");
  run.push(template_value::integer(10));
  EXPECT_EQ(run_again(run, program), "55\n");
  run.push(template_value::integer(15));
  EXPECT_EQ(run_again(run, program), "610\n");
}

TEST(NameResolution, EachInterpreterFindsItsOwnGlobals) {
  interpreter first;
  interpreter second;
  first.set_initialisation_mode(true);
  second.set_initialisation_mode(true);
  set_global_integer(first, "g", 1);
  template_program program("define main { print g ; }");
  EXPECT_EQ(run_again(first, program), "1\n");
  EXPECT_EQ(run_again(second, program), "0\n");
  set_global_integer(second, "g", 2);
  EXPECT_EQ(run_again(second, program), "2\n");
  EXPECT_EQ(run_again(first, program), "1\n");
}

TEST(NameResolution, AssignmentsToAFrameNeverReachTheGlobals) {
  interpreter run;
  run.set_initialisation_mode(true);
  set_global_integer(run, "v", 1);
  template_program program(
      "define set_local local v { set v to 5 for v in \"a b\" do end }\n"
      "define main { set_local ; print v ; }\n");
  EXPECT_EQ(run_again(run, program), "1\n");
  EXPECT_EQ(run_again(run, program), "1\n");
}

// The parser binds each name to a slot of its own routine only: the
// formals and locals of one routine are globals to every other, before or
// after it.
TEST(NameResolution, EachRoutineBindsOnlyItsOwnFormalsAndLocals) {
  struct binding_case {
    const char* what;
    const char* text;
    const char* printed;
  };
  const binding_case cases[] = {
      {"names of an earlier routine are globals in a later one",
       "define first x local y { set x to 1 set y to 2 }\n"
       "define second { print x \" \" y ; }\n"
       "define main { set x to 7 first 0 ; second ; }\n",
       "7 0\n"},
      {"a local of a later routine leaves the name global in an earlier one",
       "define main { set v to 3 later ; print v ; }\n"
       "define later local v { set v to 9 print v ; }\n",
       "9\n3\n"},
      {"a loop variable is a slot where a local has its name, a global elsewhere",
       "define main { for w in \"a b\" do end inner ; print w ; }\n"
       "define inner local w { for w in \"c d\" do end print w ; }\n",
       "d\nb\n"},
  };
  for (const binding_case& c : cases) {
    SCOPED_TRACE(c.what);
    interpreter run;
    run.set_initialisation_mode(true);
    template_program program(c.text);
    ASSERT_TRUE(program.parsed());
    EXPECT_EQ(run_again(run, program), c.printed);
    EXPECT_EQ(run_again(run, program), c.printed);
  }
}

TEST(QualifierRows, NamesMatchInAnyCaseAtEverySite) {
  interpreter run;
  template_program program(
      "define main local s {\n"
      " set s to \"ab cd\"\n"
      " print s.next.upper \" \" s.NEXT.Upper \" \" s.Next.UPPER \" \" s.first.lower ;\n"
      "}\n");
  EXPECT_EQ(run_again(run, program), "CD CD CD ab\n");
  EXPECT_EQ(run_again(run, program), "CD CD CD ab\n");
}

TEST(QualifierRows, ProgramsParsedOneAfterAnotherFindTheirOwnRows) {
  // The bytes of a freed program's names may be reused by the next one.
  interpreter run;
  const char* names[] = {"upper", "lower", "first", "next", "upper"};
  const char* printed[] = {"AB CD\n", "ab cd\n", "aB\n", "cD\n", "AB CD\n"};
  for (std::size_t i = 0; i < 5; ++i) {
    auto program = std::make_unique<template_program>(std::string("define main local s { set s to \"aB cD\" print s.") +
                                                      names[i] + " ; }");
    EXPECT_EQ(run_again(run, *program), printed[i]) << names[i];
  }
}

TEST(QualifierRows, UnknownNameFailsAfterKnownOnesWereRemembered) {
  const char* text = "define main local s {\n set s to \"a\"\n set s to s.upper\n set s to s.uppr\n}\n";
  EXPECT_EXIT(testing_support::run_to_the_end(text), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(4, "Unrecognized qualifier applied to string value")));
}

TEST(SharedStrings, ReadingAVariableNeverChangesIt) {
  interpreter run;
  template_program program(
      "define main local s t u {\n"
      " set s to \"ab cd\"\n"
      " set t to s ^ \"!\"\n"
      " set u to s.next.upper\n"
      " for w in s do set t to t ^ w.upper end\n"
      " print s \"|\" t \"|\" u ;\n"
      "}\n");
  EXPECT_EQ(run_again(run, program), "ab cd|ab cd!ABCD|CD\n");
  // The literal's value is kept in its node; the run before must not have
  // changed it.
  EXPECT_EQ(run_again(run, program), "ab cd|ab cd!ABCD|CD\n");
}

// Literals are values made by the parser, shared by every copy: what the
// copies become (grown, qualified, walked) must never reach the literal.
TEST(SharedStrings, LiteralsKeepTheirTextWhateverTheirCopiesBecome) {
  interpreter run;
  template_program program(
      "define main local s t u w {\n"
      " set s to \"ab cd\"\n"
      " set u to s.upper\n"
      " set s to s ^ \"!\"\n"
      " set t to (\"ab cd\" ^ \"?\") ^ \"ab cd\"\n"
      " for w in \"ab cd\" do set t to t ^ w.upper end\n"
      " print s \"|\" t \"|\" u \"|\" \"ab cd\" ;\n"
      "}\n");
  ASSERT_TRUE(program.parsed());
  EXPECT_EQ(run_again(run, program), "ab cd!|ab cd?ab cdABCD|AB CD|ab cd\n");
  EXPECT_EQ(run_again(run, program), "ab cd!|ab cd?ab cdABCD|AB CD|ab cd\n");
}

// A long text built piece by piece, its left operand read in place, shared
// with another variable, or the concatenation's own, in a local or in a
// global, grown by itself or by a value that shares its bytes: every way
// gives the same bytes, and a value kept from before is not changed.
TEST(SharedStrings, LongTextsGrowPieceByPieceWithoutChangingTheirCopies) {
  interpreter run;
  template_program program(
      "define main local piece round in_place shared own kept {\n"
      " set piece to \"0123456789abcdef\"\n"
      " set round to 0\n"
      " while round < 6 do set piece to piece ^ piece set round to round + 1 end\n"
      " set in_place to \"\" set shared to \"\" set own to \"\"\n"
      " set round to 0\n"
      " while round < 300 do\n"
      "  set in_place to in_place ^ piece\n"
      "  set kept to shared\n"
      "  set shared to shared ^ piece.first\n"
      "  set own to (own ^ \"\") ^ piece\n"
      "  set round to round + 1\n"
      " end\n"
      " print in_place ;\n"
      " print (in_place = shared) (in_place = own) (kept ^ piece = shared) ;\n"
      " set kept to piece set piece to piece ^ piece set piece to piece ^ kept.first\n"
      " set in_place to piece print (piece = kept ^ kept ^ kept) ;\n"
      " set global_text to \"x\" set global_text to global_text ^ in_place.first\n"
      " print (global_text = \"x\" ^ piece) ;\n"
      "}\n");
  ASSERT_TRUE(program.parsed());
  std::string piece = "0123456789abcdef";
  for (int i = 0; i < 6; ++i) piece += piece;
  std::string text;
  for (int i = 0; i < 300; ++i) text += piece;
  EXPECT_EQ(run_again(run, program), text + "\n111\n1\n1\n");
  // Now with every name resolved, the global's included.
  EXPECT_EQ(run_again(run, program), text + "\n111\n1\n1\n");
  ASSERT_NE(run.find_global("global_text"), nullptr);
  EXPECT_EQ(run.find_global("global_text")->text(), "x" + piece + piece + piece);
}

// What a concatenation appends to fits without moving the bytes again,
// whether they were handed over or copied from a shared value.
TEST(SharedStrings, TakenTextHasRoomForWhatIsAppended) {
  template_value only = template_value::string(std::string(1000, 'a'));
  std::string taken = only.take_text(500);
  EXPECT_EQ(taken, std::string(1000, 'a'));
  EXPECT_GE(taken.capacity(), 1500u);
  EXPECT_TRUE(only.is_null_string());

  template_value shared = template_value::string(std::string(1000, 'b'));
  template_value other = shared;
  std::string copied = shared.take_text(500);
  EXPECT_EQ(copied, std::string(1000, 'b'));
  EXPECT_GE(copied.capacity(), 1500u);
  EXPECT_EQ(other.text(), std::string(1000, 'b'));
}

TEST(SharedStrings, NullAndEmptyStringsStayApart) {
  interpreter run;
  run.set_initialisation_mode(true);
  run.push(template_value::null_string());
  run.assign_global("none");
  run.push(template_value::string(""));
  run.assign_global("empty");
  template_program program(
      "define main local copy {\n"
      " set copy to none\n"
      " if copy then print \"none true\" ; else print \"none false\" ; end\n"
      " print (empty ^ \"x\") ;\n"
      "}\n");
  EXPECT_EQ(run_again(run, program), "none false\nx\n");
  ASSERT_NE(run.find_global("none"), nullptr);
  EXPECT_TRUE(run.find_global("none")->is_null_string());
  EXPECT_FALSE(run.find_global("empty")->is_null_string());
}

}  // namespace
}  // namespace kfo
