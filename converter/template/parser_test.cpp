/*
 * Checks the template parser from source text to syntax tree or error message. Apart from one test
 * that reads a stdio stream, texts go through parse_text(), which parses them while the reporter's
 * output is captured and returns the tree together with both message texts. Accepted programs are
 * compared as dumps of the tree, expressions as one parenthesised line, and rejected ones by their
 * exact message and line. The later tests go up to the nesting bound and just past it, build long
 * flat chains, and feed random input from fixed seeds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "bytes.h"
#include "reporter.h"
#include "syntax_dump.h"
#include "syntax_tree.h"
#include "template_source.h"

namespace kfo {
namespace {

struct parse_outcome {
  // Null after a syntax error, but also for a template without definitions; only the messages tell
  // the two apart.
  std::unique_ptr<definition_list> tree;
  std::string console;
  std::string error_file;
};

parse_outcome parse_text(std::string_view text, std::string_view name = "output") {
  parse_outcome outcome;
  // Starts before the source is made, so messages of the scanner are caught as well as those of
  // the parser. It must stop before `outcome` is handed out, because the reporter writes into its
  // strings.
  report().capture(&outcome.console, &outcome.error_file);
  template_source source = template_source::from_text(text);
  outcome.tree = parse_template(source, name);
  report().stop_capture();
  return outcome;
}

// For programs that must parse without any message, so a mere scanner warning also fails the test.
// A missing tree yields a marker text, and the comparison then fails readably instead of following
// a null pointer.
std::string dump_of(std::string_view text) {
  parse_outcome outcome = parse_text(text);
  EXPECT_EQ(outcome.console, "") << text;
  return outcome.tree ? dump_tree(*outcome.tree) : "(no definition list)";
}

// --- Programs and their trees -------------------------------------------

struct tree_case {
  const char* text;
  // A statement starts with the line it stands on, as in "1: call g", and its operands follow two
  // spaces deeper.
  const char* dump;
};

class ParsedTree : public testing::TestWithParam<tree_case> {};

TEST_P(ParsedTree, MatchesItsDump) { EXPECT_EQ(dump_of(GetParam().text), GetParam().dump); }

// Names before `local` are parameters and those after it are locals. Either list may be empty,
// even after the word `local` itself, and line breaks count as blanks.
INSTANTIATE_TEST_SUITE_P(
    Definitions, ParsedTree,
    testing::Values(tree_case{"define f { }", "define f () local ()\n"},
                    tree_case{"define print_alternatives x y { }", "define print_alternatives (x y) local ()\n"},
                    tree_case{"define do_initialize_\nlocal l\n{ }", "define do_initialize_ () local (l)\n"},
                    tree_case{"define g a local b c { }", "define g (a) local (b c)\n"},
                    tree_case{"define f local { }", "define f () local ()\n"},
                    // Both definitions of f are kept, in written order.
                    tree_case{"define f { } define g { } define f x { }",
                              "define f () local ()\ndefine g () local ()\ndefine f (x) local ()\n"}));

// Items of `print` keep their written order, unlike the actuals of a call. `print a -1 ;` has two
// items, a name and a negated number, and an operator inside an item needs parentheses, as in `(a
// ^ b)`. `return` is parsed like any other call. 40000 does not fit in 16 bits and wraps to 40000
// - 65536 = -25536. In `x[1].y[a + 1]` the last suffix is the outermost node.
INSTANTIATE_TEST_SUITE_P(CallsAndPrints, ParsedTree,
                         testing::Values(
                             // The actuals are held last-first.
                             tree_case{"define f { g 1 \"s\" x.name ; }",
                                       "define f () local ()\n"
                                       "  1: call g\n"
                                       "    qualified name\n"
                                       "      name x\n"
                                       "    string \"s\"\n"
                                       "    number 1\n"},
                             tree_case{"define f { return ; do_note n 0 ; }",
                                       "define f () local ()\n"
                                       "  1: call return\n"
                                       "  1: call do_note\n"
                                       "    number 0\n"
                                       "    name n\n"},
                             tree_case{"define f { print a -1 ; print ; print \"a\" \"b\" , debug (a ^ b) ; debug , }",
                                       "define f () local ()\n"
                                       "  1: print ;\n"
                                       "    name a\n"
                                       "    negate\n"
                                       "      number 1\n"
                                       "  1: print ;\n"
                                       "  1: print ,\n"
                                       "    string \"a\"\n"
                                       "    string \"b\"\n"
                                       "  1: debug ;\n"
                                       "    concat\n"
                                       "      name a\n"
                                       "      name b\n"
                                       "  1: debug ,\n"},
                             tree_case{"define f { print \"<a href=\\\"x\\\">\\n\\t\" ; }",
                                       "define f () local ()\n"
                                       "  1: print ;\n"
                                       "    string \"<a href=\\\"x\\\">\\n\\t\"\n"},
                             tree_case{"define f { print \"\xE9\" 40000 ; }",
                                       "define f () local ()\n"
                                       "  1: print ;\n"
                                       "    string \"\\xE9\"\n"
                                       "    number -25536\n"},
                             tree_case{"define f { g x[1].y[a + 1] ; }",
                                       "define f () local ()\n"
                                       "  1: call g\n"
                                       "    subscripted\n"
                                       "      qualified y\n"
                                       "        subscripted\n"
                                       "          name x\n"
                                       "          number 1\n"
                                       "      plus\n"
                                       "        name a\n"
                                       "        number 1\n"}));

// `set`, `include` and the block statements take no `;`, so the next statement may follow at once.
// Each `elseif` becomes an `if` one level deeper in the else part. An empty else part is not
// dumped: the innermost `if c then else end` reads as if it had no `else`.
INSTANTIATE_TEST_SUITE_P(CompoundStatements, ParsedTree,
                         testing::Values(tree_case{"define f { set x to 1 set y to x include \"a.inc\" }",
                                                   "define f () local ()\n"
                                                   "  1: set x\n"
                                                   "    number 1\n"
                                                   "  1: set y\n"
                                                   "    name x\n"
                                                   "  1: include\n"
                                                   "    string \"a.inc\"\n"},
                                         tree_case{"define f { if a then end }",
                                                   "define f () local ()\n"
                                                   "  1: if\n"
                                                   "    name a\n"
                                                   "  then\n"},
                                         tree_case{"define f { if a then x ; else y ; z ; end }",
                                                   "define f () local ()\n"
                                                   "  1: if\n"
                                                   "    name a\n"
                                                   "  then\n"
                                                   "    1: call x\n"
                                                   "  else\n"
                                                   "    1: call y\n"
                                                   "    1: call z\n"},
                                         tree_case{"define f { if a then elseif b then elseif c then else end }",
                                                   "define f () local ()\n"
                                                   "  1: if\n"
                                                   "    name a\n"
                                                   "  then\n"
                                                   "  else\n"
                                                   "    1: if\n"
                                                   "      name b\n"
                                                   "    then\n"
                                                   "    else\n"
                                                   "      1: if\n"
                                                   "        name c\n"
                                                   "      then\n"},
                                         tree_case{"define f { while i do set i to i.next end }",
                                                   "define f () local ()\n"
                                                   "  1: while\n"
                                                   "    name i\n"
                                                   "  do\n"
                                                   "    1: set i\n"
                                                   "      qualified next\n"
                                                   "        name i\n"},
                                         tree_case{"define f { for e in i.event do print e ; end }",
                                                   "define f () local ()\n"
                                                   "  1: for e\n"
                                                   "    qualified event\n"
                                                   "      name i\n"
                                                   "  do\n"
                                                   "    1: print ;\n"
                                                   "      name e\n"},
                                         tree_case{"define f { set x to a set y to b }",
                                                   "define f () local ()\n"
                                                   "  1: set x\n"
                                                   "    name a\n"
                                                   "  1: set y\n"
                                                   "    name b\n"},
                                         // The expression of an assignment ends where a call begins.
                                         tree_case{"define f { set x to a b ; }",
                                                   "define f () local ()\n"
                                                   "  1: set x\n"
                                                   "    name a\n"
                                                   "  1: call b\n"}));

// The `elseif` form closes with one `end` where the nested form needs two. Both programs stand on
// a single line, so that line numbers cannot make the dumps differ.
TEST(TreeShape, AnElseifIsAnIfInTheElsePart) {
  EXPECT_EQ(dump_of("define f { if a then x ; elseif b then y ; else z ; end }"),
            dump_of("define f { if a then x ; else if b then y ; else z ; end end }"));
}

TEST(TreeShape, StatementsCarryTheLineOfTheirFirstToken) {
  EXPECT_EQ(dump_of("define f {\n"
                    "  if\n"
                    "    a then\n"
                    "    x\n"
                    "    1 ;\n"
                    "  elseif b then\n"
                    "    print\n"
                    "      \"z\" ;\n"
                    "  end\n"
                    "  set v to\n"
                    "    2\n"
                    "  while\n"
                    "  v do end for\n"
                    "  e in v do end include\n"
                    "  \"f\"\n"
                    "}\n"),
            "define f () local ()\n"
            "  2: if\n"
            "    name a\n"
            "  then\n"
            "    4: call x\n"
            "      number 1\n"
            "  else\n"
            "    6: if\n"
            "      name b\n"
            "    then\n"
            "      7: print ;\n"
            "        string \"z\"\n"
            "  10: set v\n"
            "    number 2\n"
            "  12: while\n"
            "    name v\n"
            "  do\n"
            "  13: for e\n"
            "    name v\n"
            "  do\n"
            "  14: include\n"
            "    string \"f\"\n");
}

// --- Precedence ----------------------------------------------------------

// An expression as one parenthesised line: (op left right).
std::string compact(const expression& e);

// Follows the chain to its innermost base first, so the text comes out in written order: `x[(minus
// i 1)].name`. A subscript is a full expression, which is why the other overload is declared ahead
// of this one.
std::string compact(const variable& v) {
  switch (v.kind) {
    case variable_kind::name: return v.name;
    case variable_kind::qualified: return compact(*v.base) + "." + v.name;
    case variable_kind::subscripted: return compact(*v.base) + "[" + compact(*v.subscript) + "]";
  }
  // Reached only by a kind outside the three cases above.
  return "?";
}

// Leaves return their own text, and operators wrap their operands: `a - b - c` gives "(minus
// (minus a b) c)". It recurses once per level, so it suits the short expressions here and not the
// deep ones further down.
std::string compact(const expression& e) {
  // Indexed by the numeric value of expression_kind, so the words must stay in the order of that
  // enumeration; a kind inserted in its middle shifts the words after it. The three empty entries
  // are leaf kinds, which return before the lookup.
  static const char* const operator_words[] = {
      "",          "",    "",   "negate", "not",    "plus", "minus",   "times",         "divide",
      "remainder", "and", "or", "concat", "equals", "less", "greater", "less-or-equal", "greater-or-equal"};
  switch (e.kind) {
    case expression_kind::number: return std::to_string(e.number);
    case expression_kind::string: return "\"" + e.text + "\"";
    case expression_kind::variable: return compact(*e.var);
    default: break;
  }
  std::string out = std::string("(") + operator_words[static_cast<int>(e.kind)] + " " + compact(*e.left);
  // A unary operator has no right operand, so `-a` becomes "(negate a)".
  if (e.right != nullptr) out += " " + compact(*e.right);
  return out + ")";
}

struct precedence_case {
  const char* expression;
  // The expected result in the notation of compact(), with a pair of parentheses for each
  // operator.
  const char* grouping;
};

class Precedence : public testing::TestWithParam<precedence_case> {};

TEST_P(Precedence, GroupsAsTheTableSays) {
  // An assignment takes operators without parentheses, which a `print` item does not.
  std::string text = std::string("define f { set x to ") + GetParam().expression + " }";
  parse_outcome outcome = parse_text(text);
  // Ends the test on a failed parse, since the next line follows the tree without checks; the
  // console text then tells why.
  ASSERT_NE(outcome.tree, nullptr) << outcome.console;
  EXPECT_EQ(compact(*outcome.tree->head()->body->assignment->value), GetParam().grouping);
}

// `|` and `&` share one level and group from the left, unlike in C: `a | b & c` is `(a | b) & c`.
// Comparisons bind tighter and also share a level, then come `+` and `-`, then `*`, `/` and `%`,
// then `^`. A unary operator binds tighter than `*` or `&` but looser than a suffix, so `-a.b`
// negates the qualified name. `a -1` is a subtraction here, whereas in a `print` list it makes two
// items.
INSTANTIATE_TEST_SUITE_P(
    Operators, Precedence,
    testing::Values(
        precedence_case{"a | b & c", "(and (or a b) c)"}, precedence_case{"a & b | c", "(or (and a b) c)"},
        precedence_case{"a & b = c", "(and a (equals b c))"}, precedence_case{"a < b = c", "(equals (less a b) c)"},
        precedence_case{"a <= b >= c > d", "(greater (greater-or-equal (less-or-equal a b) c) d)"},
        precedence_case{"a = b + c", "(equals a (plus b c))"}, precedence_case{"a + b ^ c", "(plus a (concat b c))"},
        precedence_case{"a * b ^ c", "(times a (concat b c))"}, precedence_case{"a - b - c", "(minus (minus a b) c)"},
        precedence_case{"a / b % c * d", "(times (remainder (divide a b) c) d)"},
        precedence_case{"a ^ b ^ c", "(concat (concat a b) c)"},
        precedence_case{"a + b * c - d", "(minus (plus a (times b c)) d)"},
        precedence_case{"(a + b) * c", "(times (plus a b) c)"}, precedence_case{"a - (b - c)", "(minus a (minus b c))"},
        precedence_case{"-a * b", "(times (negate a) b)"}, precedence_case{"~a & b", "(and (not a) b)"},
        precedence_case{"-a.b", "(negate a.b)"}, precedence_case{"~i.living", "(not i.living)"},
        precedence_case{"- -5", "(negate (negate 5))"}, precedence_case{"~~a", "(not (not a))"},
        precedence_case{"-(a + b)", "(negate (plus a b))"}, precedence_case{"a -1", "(minus a 1)"},
        precedence_case{"x[i - 1].name ^ \"s\"", "(concat x[(minus i 1)].name \"s\")"}));

// --- Syntax errors -------------------------------------------------------

struct error_case {
  const char* text;
  // The whole text expected on the console, with its newline.
  const char* message;
};

class SyntaxError : public testing::TestWithParam<error_case> {};

// A syntax error goes to both places in the same words and leaves no tree, even when definitions
// before it were complete.
TEST_P(SyntaxError, FailsWithOneMessageOnConsoleAndErrorFile) {
  parse_outcome outcome = parse_text(GetParam().text);
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.console, GetParam().message) << GetParam().text;
  EXPECT_EQ(outcome.error_file, GetParam().message);
}

// "output" is the default name in parse_text(), and the programs that use this message fail on
// their first line.
constexpr const char* at_line_1 = "Error: syntax error at output template line 1\n";

// The `;` belongs to calls, `print` and `debug` alone: they fail without a terminator, while `set`
// and `end` fail with one. Only a plain name can be assigned to or called, so `x.y` is refused in
// both places. After `else` comes no `elseif` and no second `else`, and `do` and `then` cannot
// stand in for one another.
INSTANTIATE_TEST_SUITE_P(
    Statements, SyntaxError,
    testing::Values(
        error_case{"define f { set x to 1 ; }", at_line_1}, error_case{"define f { end ; }", at_line_1},
        error_case{"define f { if a then end ; }", at_line_1}, error_case{"define f { set x.y to 1 }", at_line_1},
        error_case{"define f { x.y ; }", at_line_1}, error_case{"define f { print a ^ b ; }", at_line_1},
        error_case{"define f { print a }", at_line_1}, error_case{"define f { g a }", at_line_1},
        error_case{"define f { ; }", at_line_1}, error_case{"define f { { } }", at_line_1},
        error_case{"define f { set x to }", at_line_1}, error_case{"define f { set 1 to x }", at_line_1},
        error_case{"define f { set x 1 }", at_line_1}, error_case{"define f { include }", at_line_1},
        error_case{"define f { if a end }", at_line_1},
        error_case{"define f { if a then else elseif b then end end }", at_line_1},
        error_case{"define f { if a then else x ; else y ; end }", at_line_1},
        error_case{"define f { while a then end }", at_line_1}, error_case{"define f { while a do }", at_line_1},
        error_case{"define f { for 1 in a do end }", at_line_1}, error_case{"define f { for x a do end }", at_line_1},
        error_case{"define f { for x in a then end }", at_line_1}, error_case{"define f { x = 1 ; }", at_line_1}));

// A suffix follows a variable and not a parenthesised expression, so `(a).b` fails. A subscript
// may not be empty, a qualifier must be a name, and `~` has only its unary form, so `a ~ b` leaves
// two operands side by side.
INSTANTIATE_TEST_SUITE_P(Expressions, SyntaxError,
                         testing::Values(error_case{"define f { set x to (a }", at_line_1},
                                         error_case{"define f { set x to a) }", at_line_1},
                                         error_case{"define f { set x to a + }", at_line_1},
                                         error_case{"define f { set x to * a }", at_line_1},
                                         error_case{"define f { set x to a[1 }", at_line_1},
                                         error_case{"define f { set x to a[] }", at_line_1},
                                         error_case{"define f { set x to a. }", at_line_1},
                                         error_case{"define f { set x to a.1 }", at_line_1},
                                         error_case{"define f { set x to (a).b }", at_line_1},
                                         error_case{"define f { set x to a ~ b }", at_line_1}));

INSTANTIATE_TEST_SUITE_P(
    Definitions, SyntaxError,
    testing::Values(error_case{"print 1 ;", at_line_1}, error_case{"define { }", at_line_1},
                    error_case{"define f", at_line_1}, error_case{"define f x 1 { }", at_line_1},
                    error_case{"define f local x local y { }", at_line_1}, error_case{"define if { }", at_line_1},
                    // Unbalanced braces.
                    error_case{"define f { } }", at_line_1}, error_case{"define f { if a then } end }", at_line_1},
                    error_case{"define f {\n  print 1 ;\n\n", "Error: syntax error at output template line 4\n"},
                    error_case{"define f {\n  print 1 ;", "Error: syntax error at output template line 2\n"},
                    error_case{"define f { }\n# trailing comment\nx",
                               "Error: syntax error at output template line 3\n"},
                    error_case{"define f {\n set x to 1\n +\n }", "Error: syntax error at output template line 4\n"}));

// An options file is parsed by the same function, and only the name passed in tells the user which
// template to look at.
TEST(SyntaxErrorMessage, NamesTheTemplateBeingParsed) {
  parse_outcome outcome = parse_text("define set_options {\n set A to ;\n}\n", "options");
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.console, "Error: syntax error at options template line 2\n");
}

TEST(SyntaxErrorMessage, AnUnclosedStringIsScannedAsTokens) {
  // The lone quote is skipped, and what follows still forms a program.
  parse_outcome accepted = parse_text("define f { print \"abc ; }");
  ASSERT_NE(accepted.tree, nullptr);
  // 34 is the character code of the double quote.
  EXPECT_EQ(accepted.console, "Unrecognized character (34) at template line 1\n");
  // A skipped character is a warning for the console only, unlike a syntax error, which also goes
  // to the error file.
  EXPECT_EQ(accepted.error_file, "");
  EXPECT_EQ(dump_tree(*accepted.tree), "define f () local ()\n  1: print ;\n    name abc\n");

  // Here no `;` follows `abc`, so the `print` is left unfinished and the scanner's warning is
  // followed by a syntax error.
  parse_outcome rejected = parse_text("define f {\n print \"abc }\n");
  EXPECT_EQ(rejected.tree, nullptr);
  EXPECT_EQ(rejected.console,
            "Unrecognized character (34) at template line 2\n"
            "Error: syntax error at output template line 2\n");
}

// A null tree alone does not mean failure. A caller has to tell an empty template from a rejected
// one by the message, which is missing here.
TEST(EmptyTemplate, GivesNoDefinitionListAndNoMessage) {
  for (const char* text : {"", "\n\n", "# only a comment\n"}) {
    parse_outcome outcome = parse_text(text);
    EXPECT_EQ(outcome.tree, nullptr) << text;
    EXPECT_EQ(outcome.console, "") << text;
  }
}

TEST(TemplateFileParse, ReadsTheStreamAsText) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("define f\r\n{ print 1 ;\r\n  x ; }\r\n", file);
  std::rewind(file);
  std::string console;
  report().capture(&console, nullptr);
  template_source source = template_source::from_file(file);
  std::unique_ptr<definition_list> tree = parse_template(source, "output");
  report().stop_capture();
  // The test closes the stream, so the source must not have done so, and the tree is read
  // afterwards without it.
  std::fclose(file);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(console, "");
  EXPECT_EQ(dump_tree(*tree), "define f () local ()\n  2: print ;\n    number 1\n  3: call x\n");
}

// --- Capacity --------------------------------------------------------------

std::string repeated(std::string_view piece, int times) {
  std::string out;
  // The full length is known, so the text is built without regrowing; some of these hold several
  // hundred thousand characters.
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string nested_ifs(int depth) {
  return "define f {\n" + repeated("if a then\n", depth) + "x ;\n" + repeated("end\n", depth) + "}\n";
}

// The bound is inclusive: exactly max_nesting_depth levels still parse.
TEST(Nesting, IfsNestedToTheBoundAreAccepted) {
  parse_outcome outcome = parse_text(nested_ifs(max_nesting_depth));
  EXPECT_NE(outcome.tree, nullptr);
  EXPECT_EQ(outcome.console, "");
}

// The thousand extra levels show that the parser stops at the first one too many and does not read
// on to the deepest.
TEST(Nesting, IfsNestedBeyondTheBoundFailAtIt) {
  // The if beyond the bound stands on line max_nesting_depth + 2, which
  // the 16-bit line counter prints wrapped.
  parse_outcome outcome = parse_text(nested_ifs(max_nesting_depth + 1000));
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.console, "Error: yacc stack overflow at output template line " +
                                 std::to_string(wrap16(max_nesting_depth + 2)) + "\n");
  EXPECT_EQ(outcome.error_file, outcome.console);
}

struct deep_case {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Holds its own text, because the programs are put together at run time.
  std::string text;
  bool accepted;
};

class DeepExpression : public testing::TestWithParam<deep_case> {};

// The accepted trees are also destroyed at the end of this test, so taking down a tree of such
// depth is covered along with building it.
TEST_P(DeepExpression, IsBoundedWithoutExhaustingTheStack) {
  parse_outcome outcome = parse_text(GetParam().text);
  EXPECT_EQ(outcome.tree != nullptr, GetParam().accepted);
  EXPECT_EQ(outcome.console, GetParam().accepted ? "" : "Error: yacc stack overflow at output template line 1\n");
}

std::string assignment_of(const std::string& expression) { return "define f { set x to " + expression + " }"; }

constexpr int bound = max_nesting_depth;
// One level more than is allowed, the smallest text that has to fail.
constexpr int beyond = max_nesting_depth + 1;

// Depth is that of the tree and not only of the brackets. `a ^ a ^ a` groups from the left, so a
// chain of operators grows one level with each of them and meets the same bound as nested
// parentheses; suffix chains such as `a.b.b` do likewise. The cases of 100000 levels parse, so the
// bound is at least that high.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DeepExpression,
    testing::Values(
        deep_case{"parentheses_at_the_bound", assignment_of(repeated("(", bound) + "a" + repeated(")", bound)), true},
        deep_case{"parentheses_beyond", assignment_of(repeated("(", beyond) + "a" + repeated(")", beyond)), false},
        deep_case{"negations_100000", assignment_of(repeated("-", 100000) + "a"), true},
        deep_case{"negations_beyond", assignment_of(repeated("-", beyond) + "a"), false},
        deep_case{"subscripts_100000", assignment_of(repeated("a[", 100000) + "1" + repeated("]", 100000)), true},
        deep_case{"subscripts_beyond", assignment_of(repeated("a[", beyond) + "1" + repeated("]", beyond)), false},
        deep_case{"qualifiers_100000", assignment_of("a" + repeated(".b", 100000)), true},
        deep_case{"qualifiers_beyond", assignment_of("a" + repeated(".b", beyond)), false},
        deep_case{"concatenations_100000", assignment_of("a" + repeated(" ^ a", 100000)), true},
        deep_case{"concatenations_beyond", assignment_of("a" + repeated(" ^ a", beyond)), false},
        deep_case{"sums_100000", assignment_of("a" + repeated(" + a", 100000)), true},
        deep_case{"right_nested_sums_beyond", assignment_of(repeated("a + (", beyond) + "a" + repeated(")", beyond)),
                  false}),
    [](const testing::TestParamInfo<deep_case>& test_case) { return std::string(test_case.param.name); });

TEST(Chains, OneHundredThousandStatementsInOneBlockAreAccepted) {
  parse_outcome outcome = parse_text("define f {\n" + repeated("x ;\n", 100000) + "}\n");
  ASSERT_NE(outcome.tree, nullptr);
  EXPECT_EQ(outcome.console, "");
  int count = 0;
  const statement* last = nullptr;
  for (const statement* s = outcome.tree->head()->body; s != nullptr; s = s->next, ++count) last = s;
  EXPECT_EQ(count, 100000);
  // Line 100001 in a 16-bit counter.
  EXPECT_EQ(last->line, -31071);
}

TEST(Chains, TenThousandDefinitionsAreAcceptedInWrittenOrder) {
  std::string text;
  // Names number the definitions, so the position of each one in the list can be checked by its
  // name.
  for (int i = 0; i < 10000; ++i) text += "define r" + std::to_string(i) + " a b { g a b ; }\n";
  parse_outcome outcome = parse_text(text);
  ASSERT_NE(outcome.tree, nullptr);
  int count = 0;
  const definition* last = nullptr;
  for (const definition* d = outcome.tree->head(); d != nullptr; d = d->next, ++count) {
    if (d->name != "r" + std::to_string(count)) {
      ADD_FAILURE() << "definition " << count << " is " << d->name;
      // Stops at the first name out of place, which would otherwise be followed by thousands of
      // further failures.
      break;
    }
    last = d;
  }
  EXPECT_EQ(count, 10000);
  ASSERT_NE(last, nullptr);
  // The lookup by name must give the very node that ends the list, not an equal copy.
  EXPECT_EQ(outcome.tree->find("r9999"), last);
}

// The call is the second statement. Its actuals are held last-first, so the head of that list is
// the 2 written after the 20000 ones.
TEST(Chains, LongPrintAndCallListsAreAccepted) {
  parse_outcome outcome =
      parse_text("define f { print " + repeated("a ", 20000) + "; g " + repeated("1 ", 20000) + "2 ; }");
  ASSERT_NE(outcome.tree, nullptr);
  const statement* call = outcome.tree->head()->body->next;
  EXPECT_EQ(call->call->actuals->value->number, 2);
}

// --- Hostile input -------------------------------------------------------

// Whatever the input, the parse ends with at most one syntax message, and
// it is the last thing said.
void expect_at_most_one_final_error(const std::string& console) {
  std::size_t error = console.find("Error: ");
  if (error == std::string::npos) return;
  EXPECT_EQ(console.find("Error: ", error + 1), std::string::npos);
  EXPECT_EQ(console.find('\n', error), console.size() - 1);
}

TEST(HostileInput, RandomBytesDoNotCrashTheParser) {
  // The fixed seed gives the same bytes on each run with a given standard library, so a failure
  // can be repeated.
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 50; ++round) {
    std::string text(4096, '\0');
    // The range covers zero bytes and those above 0x7F, which are negative where char is signed.
    for (char& c : text) c = static_cast<char>(byte(random));
    parse_outcome outcome = parse_text(text);
    // Bytes at random do not form a definition, and a template that is not empty must then be
    // refused.
    EXPECT_EQ(outcome.tree, nullptr);
    expect_at_most_one_final_error(outcome.console);
  }
}

TEST(HostileInput, RandomTokenSoupDoesNotCrashTheParser) {
  // Whole tokens get past the scanner and so reach deeper into the grammar than random bytes do.
  // The comment piece brings its own newline, so it does not swallow the tokens after it.
  static const char* const pieces[] = {"define", "f",  "x",   "{",  "}",     "if", "then",  "else",  "elseif",  "end",
                                       "while",  "do", "for", "in", "set",   "to", "print", "debug", "include", "local",
                                       ";",      ",",  "(",   ")",  "[",     "]",  ".",     "-",     "~",       "+",
                                       "^",      "=",  "<=",  "1",  "\"s\"", "\n", "# c\n", "&",     "|"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int round = 0; round < 300; ++round) {
    // The fixed opening keeps the text from being an empty template, which would give a null tree
    // without a message.
    std::string text = "define f { ";
    for (int i = 0; i < 200; ++i) text += std::string(pieces[pick(random)]) + " ";
    parse_outcome outcome = parse_text(text);
    expect_at_most_one_final_error(outcome.console);
    // Holds in both directions: no tree without an error message, and no error message beside a
    // tree. Random tokens may happen to form a valid program, so neither outcome is fixed in
    // advance.
    EXPECT_EQ(outcome.tree == nullptr, outcome.console.find("Error: ") != std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kfo
