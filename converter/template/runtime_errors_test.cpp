// Run-time errors: each program ends the run with status 1 and exactly one
// output error on standard error, naming the line of the statement begun
// last. Warnings let the run go on.
#include <gtest/gtest.h>

#include <string>

#include "interpreter_test_support.h"

namespace kfo {
namespace {

using testing_support::output_error;
using testing_support::run_program;
using testing_support::run_result;
using testing_support::run_to_the_end;

struct fatal_case {
  const char* program;
  int line;
  const char* message;
};

const fatal_case fatal_cases[] = {
    {"define main {\n print 1 ;\n missing 1 2 ;\n}", 3, "Call to function not defined in template"},
    {"define main {\n pedigree 5 ;\n}", 2, "Pedigree called with argument not an individual"},
    {"define main {\n pedigree \"I1\" ;\n}", 2, "Pedigree called with argument not an individual"},
    {"define main {\n two 1 ;\n}\ndefine two a b { }", 2, "Output interpreter stack underflow"},
    {"define main local a {\n if a then end\n}", 2, "Unknown type of value in conditional"},
    {"define main local a {\n while ~a do end\n}", 2, "Unknown type of value in conditional"},
    {"define main local a {\n for x in a do end\n}", 2, "Unknown type of value in conditional"},
    {"define main {\n print -\"a\" ;\n}", 2, "Attempt to negate a non-integer value"},
    {"define main {\n print (1 + \"a\") ;\n}", 2, "Attempt to add non-integer values"},
    {"define main {\n print (\"a\" - 1) ;\n}", 2, "Attempt to subtract non-integer values"},
    {"define main {\n print (\"a\" * \"b\") ;\n}", 2, "Attempt to multiply non-integer values"},
    {"define main local e {\n print (4 / e) ;\n}", 2, "Attempt to divide non-integer values"},
    {"define main {\n print (4 % \"2\") ;\n}", 2, "Attempt to remainder non-integer values"},
    {"define main {\n print (1 ^ \"a\") ;\n}", 2, "Attempt to concatenate non-string values"},
    {"define main {\n print (NULL_TEXT ^ \"a\") ;\n}", 2, "Attempt to concatenate non-string values"},
    // A variable that grows by itself: the same checks as any concatenation.
    {"define main local s {\n set s to \"a\"\n set s to s ^ 1\n}", 3, "Attempt to concatenate non-string values"},
    {"define main local s {\n set s to s ^ \"a\"\n}", 2, "Attempt to concatenate non-string values"},
    {"define main local s {\n set s to \"a\"\n set s to s ^ NULL_TEXT\n}", 3,
     "Attempt to concatenate non-string values"},
    {"define main {\n print (1 = \"1\") ;\n}", 2, "Attempt to compare values of different type"},
    {"define main {\n print (\"a\" < 1) ;\n}", 2, "Attempt to compare values of different type"},
    {"define main {\n print (NULL_TEXT = \"a\") ;\n}", 2, "Attempt to compare nonexistent string value"},
    {"define main {\n print (\"a\" >= NULL_TEXT) ;\n}", 2, "Attempt to compare nonexistent string value"},
    {"define main local a b {\n print (a < b) ;\n}", 2, "Attempt to compare values not integers or strings"},
    {"define main {\n set s to \"a b\"\n print s[\"1\"] ;\n}", 3, "Subscript is not an integer"},
    {"define main {\n set s to \"a b\"\n print s[-1] ;\n}", 3, "Subscript is negative"},
    {"define main {\n print (1 / 0) ;\n}", 2, "Division by zero"},
    {"define main {\n print (1 % (2 - 2)) ;\n}", 2, "Division by zero"},
    {"define main {\n print NUMBER.next ;\n}", 2, "Qualifier applied to value of incorrect type"},
    {"define main local e {\n print e.first ;\n}", 2, "Qualifier applied to value of incorrect type"},
    {"define main {\n set s to \"abc\"\n print s.surname ;\n}", 3, "Unrecognized qualifier applied to string value"},
    {"define main {\n recurse ;\n}\ndefine recurse {\n print \"x\" ,\n recurse ;\n}", 6,
     "Routine calls nested too deeply"},
    // A loop condition that fails after the body has run names the body's
    // last statement.
    {"define main local n {\n set n to 2\n while 10 / n do\n  set n to n - 1\n  set n to n - 1\n end\n}", 5,
     "Division by zero"},
    // The condition of an elseif reports the line of its keyword.
    {"define main {\n if 0 then\n elseif 1 / 0 then\n end\n}", 3, "Division by zero"},
    // An if that ends the loop body: the line is that of the branch's last
    // statement when a branch ran, the if's own when none did.
    {"define main local i {\n set i to 0\n while 2 / (2 - i) do\n  set i to i + 1\n  if i = 1 then\n   print \"x\" ,\n"
     "  end\n end\n}",
     5, "Division by zero"},
    {"define main local i {\n set i to 0\n while 2 / (2 - i) do\n  set i to i + 1\n  if i = 2 then\n   print \"x\" ,\n"
     "  end\n end\n}",
     6, "Division by zero"},
    // A failing statement in a branch at the end of a routine, reached
    // through an elseif.
    {"define main {\n if 0 then\n elseif 1 then\n  print 1 ,\n  print (\"a\" - 1) ;\n end\n}", 5,
     "Attempt to subtract non-integer values"},
};

TEST(TemplateRuntimeError, EndsTheRunWithItsMessageAndLine) {
  for (const fatal_case& c : fatal_cases) {
    SCOPED_TRACE(c.program);
    auto run = [&] {
      interpreter interp;
      interp.set_initialisation_mode(true);
      interp.set_global("NULL_TEXT", template_value::null_string());
      interp.set_global("NUMBER", template_value::integer(3));
      run_to_the_end(interp, c.program);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ::testing::Eq(output_error(c.line, c.message)));
  }
}

TEST(TemplateRuntimeError, ErrorFileGetsTheSameWords) {
  std::string path = ::testing::TempDir() + "kfo_interpreter_errors.txt";
  auto run = [&] {
    report().open_error_file(path);
    run_to_the_end("define main {\n print (1 / 0) ;\n}");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ::testing::Eq(output_error(2, "Division by zero")));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  char text[200] = {};
  std::size_t got = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  std::remove(path.c_str());
  EXPECT_EQ(std::string(text, got), output_error(2, "Division by zero"));
}

// Entry points are looked up before any statement runs: the line is that
// of the statement begun last in the run, 0 at the start.
TEST(TemplateRuntimeError, MissingEntryPointNamesTheLastLine) {
  EXPECT_EXIT(run_to_the_end("define main { }", "do_index"), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(0, "Call to function not defined in template")));
}

std::string many_actuals(int count) {
  std::string call = " take";
  for (int i = 0; i < count; ++i) call += " 1";
  return "define main {\n" + call + " ;\n}\ndefine take { }\n";
}

TEST(TemplateRuntimeError, ValueStackHoldsOneHundredValues) {
  EXPECT_EQ(run_program(many_actuals(100)).console, "");
  EXPECT_EXIT(run_to_the_end(many_actuals(101)), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Output interpreter stack overflow")));
  // Surplus actuals pile up over calls until the next entry point; the
  // hundredth is followed by the two operands of n + 1.
  const char* piling =
      "define main local n {\n set n to 0\n while n < 200 do\n  take n ;\n  set n to n + 1\n end\n}\n"
      "define take { }\n";
  EXPECT_EXIT(run_to_the_end(piling), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(5, "Output interpreter stack overflow")));
}

// s ^ ("x" ^ ("x" ^ ... ("x" ^ "x"))): each right operand is evaluated
// above its left one, and the innermost needs room for both of its own, so
// `depth` levels need depth + 2 places. A variable that grows by itself
// needs exactly as many as one that takes another's text.
std::string nested_concatenation(const char* target, int depth) {
  std::string joined = "(\"x\" ^ \"x\")";
  for (int i = 1; i < depth; ++i) joined = "(\"x\" ^ " + joined + ")";
  return std::string("define main local s t {\n set s to \"\"\n set ") + target + " to s ^ " + joined + "\n}\n";
}

TEST(TemplateRuntimeError, ValueStackOverflowsAtTheSameDepthWhenAVariableGrowsByItself) {
  for (const char* target : {"t", "s"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(run_program(nested_concatenation(target, 98)).console, "");
    EXPECT_EXIT(run_to_the_end(nested_concatenation(target, 99)), ::testing::ExitedWithCode(1),
                ::testing::Eq(output_error(3, "Output interpreter stack overflow")));
  }
}

TEST(TemplateRuntimeError, UnderflowWhenTheEntryPointGetsNoArgument) {
  EXPECT_EXIT(run_to_the_end("define main page { }"), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(0, "Output interpreter stack underflow")));
}

// The empty value that a qualifier on an absent object leaves cannot be
// tested: a path is checked step by step.
TEST(TemplateRuntimeError, EmptyValueLeftByAnAbsentObjectCannotBeTested) {
  auto run = [] {
    interpreter interp;
    interp.set_global("NULL_TEXT", template_value::null_string());
    run_to_the_end(interp, "define main {\n if NULL_TEXT.first then end\n}");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Qualifier applied to a nonexistent string") +
                            output_error(2, "Unknown type of value in conditional")));
}

// Each round opens many statement chains: the run must end with the
// message long before the native stack is exhausted.
TEST(TemplateRuntimeError, DeeplyNestedRecursionEndsTheRun) {
  std::string body;
  for (int i = 0; i < 240; ++i) body += " if 1 then";
  body += "\n again ;";
  for (int i = 0; i < 240; ++i) body += " end";
  std::string text = "define main {\n again ;\n}\ndefine again {" + body + "\n}\n";
  EXPECT_EXIT(run_to_the_end(text), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(5, "Routine calls nested too deeply")));
}

// 242 chains are open per level of `down`: its body, 240 ifs and the
// innermost one. With main's chain, the call from the 1,240th level is the
// first to find 300,000 open.
TEST(TemplateRuntimeError, EveryBranchCountsTowardsTheBoundOnOpenChains) {
  auto program = [](int levels) {
    std::string body;
    for (int i = 0; i < 240; ++i) body += " if 1 then";
    body += "\n  if n then\n   down (n - 1) ;\n  end\n";
    for (int i = 0; i < 240; ++i) body += " end";
    return "define main {\n down " + std::to_string(levels) + " ;\n print \"done\" ;\n}\ndefine down n {" + body +
           "\n}\n";
  };
  EXPECT_EQ(run_program(program(1239)).output, "done\n");
  EXPECT_EXIT(run_to_the_end(program(1240)), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(7, "Routine calls nested too deeply")));
}

TEST(TemplateRuntimeError, RecursionBelowTheBoundRuns) {
  run_result result = run_program(
      "define main {\n down 999 ;\n print \"done\" ;\n}\n"
      "define down n {\n if n then\n  down (n - 1) ;\n end\n}\n");
  EXPECT_EQ(result.output, "done\n");
  EXPECT_EQ(result.console, "");
}

struct warning_case {
  const char* program;
  const char* printed;
  const char* console;
};

const warning_case warning_cases[] = {
    {"define main local e {\n print 1 e 2 ;\n}", "12\n",
     "Output error (output template line 2): Attempt to print something not an integer or string\n"},
    {"define main {\n include 5\n print \"after\" ;\n}", "after\n",
     "Output error (output template line 2): Non-string supplied as argument to `include'\n"},
    {"define main {\n print \"[\" NULL_TEXT.first \"]\" ;\n}", "[]\n",
     "Output error (output template line 2): Qualifier applied to a nonexistent string\n"
     "Output error (output template line 2): Attempt to print something not an integer or string\n"},
    {"define main {\n set x to 1\n}", "",
     "Output error (output template line 2): Warning: new global variable created by assignment\n"},
};

TEST(TemplateRuntimeWarning, IsReportedAndTheRunGoesOn) {
  for (const warning_case& c : warning_cases) {
    SCOPED_TRACE(c.program);
    interpreter run;
    run.set_global("NULL_TEXT", template_value::null_string());
    run_result result = run_program(run, c.program);
    EXPECT_EQ(result.output, c.printed);
    EXPECT_EQ(result.console, c.console);
    EXPECT_EQ(result.error_file, c.console);
  }
}

}  // namespace
}  // namespace kfo
