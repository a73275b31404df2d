/*
 * Checks how template text becomes tokens: which token each spelling yields, how numbers wrap, how
 * literals are unescaped and cut, how lines are counted and what is reported for characters that
 * fit no token. Most cases pass through scan_all, which drains a scanner and writes its tokens as
 * one string, so a table row can state a whole scan as text. Messages go through the process-wide
 * reporter, so a captured_console has to exist before the scan whose messages a test compares. The
 * last tests start a step earlier, with files and line arrays turned into text by template_source.
 */
#include "template_scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reporter.h"
#include "template_source.h"

namespace kfo {
namespace {

// Console text collected while a test scans.
class captured_console {
 public:
  // The reporter is given the addresses of the two strings, which are already constructed when
  // this body runs. The object must therefore stay in place and outlive each scan it watches.
  captured_console() { report().capture(&console, &error_file); }
  // Capture ends before the members are destroyed, so the reporter does not write into dead
  // strings.
  ~captured_console() { report().stop_capture(); }
  std::string console;
  std::string error_file;
};

// Brackets make empty text and blanks at the edges visible: an empty string literal gives T_STRING
// [], and a literal holding one tab shows that tab between the brackets.
std::string describe(const token& t) {
  std::string out(token_name(t.code));
  if (t.code == T_NUMBER) out += " " + std::to_string(t.number);
  if (t.code == T_STRING || t.code == T_IDENTIFIER) out += " [" + t.text + "]";
  return out;
}

// The tokens of `text` up to the end of input, separated by " | ".
std::string scan_all(std::string_view text) {
  template_scanner scanner(text);
  std::string out;
  token t;
  // The end token stops the loop and is left out, so text made up of blanks and comments gives "".
  // The first token is fetched in the loop header, so `t` is not described before it is filled.
  for (scanner.next_token(t); t.code != T_END_OF_INPUT; scanner.next_token(t)) {
    if (!out.empty()) out += " | ";
    out += describe(t);
  }
  return out;
}

// `tokens` must match the output of scan_all exactly, including the blanks around each bar.
struct scan_case {
  const char* text;
  const char* tokens;
};

class ScannerTokens : public testing::TestWithParam<scan_case> {};

// Every row here must also scan without a message; text that causes one belongs in the
// ScannerUnrecognized tables.
TEST_P(ScannerTokens, YieldTheLongestMatch) {
  captured_console capture;
  EXPECT_EQ(scan_all(GetParam().text), GetParam().tokens) << "text: " << GetParam().text;
  EXPECT_EQ(capture.console, "");
}

// Keywords match in lower case and as whole words: do_index is one identifier, not T_DO and a
// rest, while the dot in do.end ends the word and leaves two keywords.
INSTANTIATE_TEST_SUITE_P(
    KeywordsAndIdentifiers, ScannerTokens,
    testing::Values(scan_case{"define print debug set to if then else elseif while do end include for in local",
                              "T_DEFINE | T_PRINT | T_DEBUG | T_SET | T_TO | T_IF | T_THEN | T_ELSE | T_ELSEIF | "
                              "T_WHILE | T_DO | T_END | T_INCLUDE | T_FOR | T_IN | T_LOCAL"},
                    scan_case{"Define IF PRINT", "T_IDENTIFIER [Define] | T_IDENTIFIER [IF] | T_IDENTIFIER [PRINT]"},
                    scan_case{"break continue return file",
                              "T_IDENTIFIER [break] | T_IDENTIFIER [continue] | T_IDENTIFIER [return] | "
                              "T_IDENTIFIER [file]"},
                    scan_case{"do_index done end_ elseiff in2",
                              "T_IDENTIFIER [do_index] | T_IDENTIFIER [done] | T_IDENTIFIER [end_] | "
                              "T_IDENTIFIER [elseiff] | T_IDENTIFIER [in2]"},
                    scan_case{"_x1 A_b9", "T_IDENTIFIER [_x1] | T_IDENTIFIER [A_b9]"},
                    scan_case{"do.end", "T_DO | T_DOT | T_END"}));

// A number stops at its first non-digit, and a minus is a token of its own. Values wrap to signed
// 16 bits instead of being refused or clamped: 40000 - 65536 = -25536, and 99999 - 2 * 65536 =
// -31073. The thirty-digit row shows that the wrap holds far beyond the range of native integers.
INSTANTIATE_TEST_SUITE_P(Numbers, ScannerTokens,
                         testing::Values(scan_case{"12ab", "T_NUMBER 12 | T_IDENTIFIER [ab]"},
                                         scan_case{"007", "T_NUMBER 7"}, scan_case{"-5", "T_MINUS | T_NUMBER 5"},
                                         scan_case{"32767", "T_NUMBER 32767"}, scan_case{"32768", "T_NUMBER -32768"},
                                         scan_case{"40000", "T_NUMBER -25536"}, scan_case{"65535", "T_NUMBER -1"},
                                         scan_case{"65536", "T_NUMBER 0"}, scan_case{"99999", "T_NUMBER -31073"},
                                         scan_case{"123456789012345678901234567890", "T_NUMBER 2770"}));

// Two-character operators exist for <= and >= and need their characters side by side. The longest
// match is taken from the left, so <== is T_LESSEQ then T_EQUALS, while <> and == stay two tokens
// each.
INSTANTIATE_TEST_SUITE_P(
    Operators, ScannerTokens,
    testing::Values(scan_case{"+-*/%()[]{};.,^=<>&|~",
                              "T_PLUS | T_MINUS | T_TIMES | T_DIVIDE | T_REMAINDER | T_LPAREN | T_RPAREN | "
                              "T_LBRACK | T_RBRACK | T_LBRACE | T_RBRACE | T_SEMI | T_DOT | T_COMMA | T_CONCAT | "
                              "T_EQUALS | T_LESS | T_GREATER | T_AND | T_OR | T_NOT"},
                    scan_case{"<>", "T_LESS | T_GREATER"}, scan_case{"==", "T_EQUALS | T_EQUALS"},
                    scan_case{"< =", "T_LESS | T_EQUALS"}, scan_case{"> =", "T_GREATER | T_EQUALS"},
                    scan_case{"<=>=", "T_LESSEQ | T_GREATEQ"}, scan_case{"<==", "T_LESSEQ | T_EQUALS"},
                    scan_case{"a<=b", "T_IDENTIFIER [a] | T_LESSEQ | T_IDENTIFIER [b]"}));

INSTANTIATE_TEST_SUITE_P(
    Strings, ScannerTokens,
    testing::Values(scan_case{"\"\"", "T_STRING []"}, scan_case{"\"a b\"", "T_STRING [a b]"},
                    // Quote, a, backslash, quote, blank, b, quote: one string.
                    scan_case{"\"a\\\" b\"", "T_STRING [a\" b]"}, scan_case{"\"\\t\"", "T_STRING [\t]"},
                    scan_case{"\"\\n\\f\"", "T_STRING [\n\f]"}, scan_case{"\"\\\\\"", "T_STRING [\\]"},
                    scan_case{"\"\\q\"", "T_STRING [\\q]"}, scan_case{"\"x\\\"\"", "T_STRING [x\"]"},
                    // Even backslashes before the quote, alone on the line.
                    scan_case{"\"a\\\\\"", "T_STRING [a\\]"},
                    // Odd backslashes before the last quote: the backslash stays.
                    scan_case{"\"a\\\"", "T_STRING [a\\]"}, scan_case{"\"a\" \"b\"", "T_STRING [a] | T_STRING [b]"},
                    scan_case{"\"#\" # \"not a string\"\nx", "T_STRING [#] | T_IDENTIFIER [x]"},
                    scan_case{"\"\xE9t\xE9\"", "T_STRING [\xE9t\xE9]"}));

// A comment needs no blank before it, and a quote inside it opens no string.
INSTANTIATE_TEST_SUITE_P(BlanksAndComments, ScannerTokens,
                         testing::Values(scan_case{" \t x \t\n\n y ", "T_IDENTIFIER [x] | T_IDENTIFIER [y]"},
                                         scan_case{"# whole line\nx", "T_IDENTIFIER [x]"},
                                         scan_case{"x # set y to \"z\n", "T_IDENTIFIER [x]"},
                                         scan_case{"x#y\nz", "T_IDENTIFIER [x] | T_IDENTIFIER [z]"},
                                         scan_case{"", ""}));

// `console` holds all messages of the scan in order, so a missing, extra or repeated message fails
// the row.
struct unrecognized_case {
  const char* text;
  const char* tokens;
  const char* console;
};

class ScannerUnrecognized : public testing::TestWithParam<unrecognized_case> {};

// The empty error file is part of the rule: scanner messages reach the console alone.
TEST_P(ScannerUnrecognized, ReportsAndSkipsTheCharacter) {
  captured_console capture;
  EXPECT_EQ(scan_all(GetParam().text), GetParam().tokens);
  EXPECT_EQ(capture.console, GetParam().console);
  EXPECT_EQ(capture.error_file, "");
}

// Codes are printed as signed bytes, so 0xE9 appears as 233 - 256 = -23. One character is skipped
// per message and scanning resumes right after it. That is why the words behind an unclosed quote,
// or behind a number sign with no newline after it, come out as ordinary tokens.
INSTANTIATE_TEST_SUITE_P(
    Characters, ScannerUnrecognized,
    testing::Values(unrecognized_case{"a!b", "T_IDENTIFIER [a] | T_IDENTIFIER [b]",
                                      "Unrecognized character (33) at template line 1\n"},
                    unrecognized_case{"\n\xE9", "", "Unrecognized character (-23) at template line 2\n"},
                    unrecognized_case{"\x80\xFF", "",
                                      "Unrecognized character (-128) at template line 1\n"
                                      "Unrecognized character (-1) at template line 1\n"},
                    unrecognized_case{"a\rb", "T_IDENTIFIER [a] | T_IDENTIFIER [b]",
                                      "Unrecognized character (13) at template line 1\n"},
                    unrecognized_case{":@$?'`\\", "",
                                      "Unrecognized character (58) at template line 1\n"
                                      "Unrecognized character (64) at template line 1\n"
                                      "Unrecognized character (36) at template line 1\n"
                                      "Unrecognized character (63) at template line 1\n"
                                      "Unrecognized character (39) at template line 1\n"
                                      "Unrecognized character (96) at template line 1\n"
                                      "Unrecognized character (92) at template line 1\n"},
                    // A comment on a last line without its newline.
                    unrecognized_case{"x\ny # z", "T_IDENTIFIER [x] | T_IDENTIFIER [y] | T_IDENTIFIER [z]",
                                      "Unrecognized character (35) at template line 2\n"},
                    // A quote without its closing quote on the line.
                    unrecognized_case{"print \"abc ;\nx", "T_PRINT | T_IDENTIFIER [abc] | T_SEMI | T_IDENTIFIER [x]",
                                      "Unrecognized character (34) at template line 1\n"},
                    unrecognized_case{"\"a\nb\"", "T_IDENTIFIER [a] | T_IDENTIFIER [b]",
                                      "Unrecognized character (34) at template line 1\n"
                                      "Unrecognized character (34) at template line 2\n"},
                    // Even backslashes and another literal on the line: the token runs
                    // to the quote before b, the conversion stops after the pair, " x "
                    // is lost and the last quote is left unclosed.
                    unrecognized_case{"\"a\\\\\" x \"b\"", "T_STRING [a\\] | T_IDENTIFIER [b]",
                                      "Unrecognized character (34) at template line 1\n"}));

TEST(ScannerControlBytes, ANullByteAndAControlCharacterAreReported) {
  captured_console capture;
  // The explicit length keeps the bytes from the null onwards in the view; built from the literal
  // alone, it would end after the a. The second message shows that a null byte does not end the
  // input.
  EXPECT_EQ(scan_all(std::string_view("a\0\x01", 3)), "T_IDENTIFIER [a]");
  EXPECT_EQ(capture.console,
            "Unrecognized character (0) at template line 1\n"
            "Unrecognized character (1) at template line 1\n");
}

TEST(ScannerEnd, KeepsReturningEndOfInput) {
  template_scanner scanner("x");
  token t;
  scanner.next_token(t);
  EXPECT_EQ(t.code, T_IDENTIFIER);
  // Asking again after the end must be harmless, so a caller may look for more tokens without
  // remembering that it has seen the end.
  for (int i = 0; i < 3; ++i) {
    scanner.next_token(t);
    EXPECT_EQ(t.code, T_END_OF_INPUT);
  }
}

TEST(ScannerLines, CountNewlinesAndCommentEnds) {
  template_scanner scanner("a\nb # note\n\n c\n#\nd");
  std::vector<int> lines;
  token t;
  // The line is read straight after each token, before the newline behind it is consumed, so it is
  // the token's own line. Here b is on 2, the blank line is 3, c is on 4, the bare comment takes 5
  // and d is on 6.
  for (scanner.next_token(t); t.code != T_END_OF_INPUT; scanner.next_token(t)) lines.push_back(scanner.line());
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 6}));
  EXPECT_EQ(scanner.line(), 6);
}

TEST(ScannerLines, AnIdentifierAndACommentTakeOneLine) {
  template_scanner scanner("name # comment\n");
  token t;
  scanner.next_token(t);
  EXPECT_EQ(describe(t), "T_IDENTIFIER [name]");
  scanner.next_token(t);
  EXPECT_EQ(t.code, T_END_OF_INPUT);
  // The newline that ends the comment is counted once: neither lost with the comment nor counted
  // again as a blank.
  EXPECT_EQ(scanner.line(), 2);
}

TEST(ScannerLines, TheCounterIsSixteenBitsWide) {
  captured_console capture;
  std::string text(32766, '\n');
  text += "!\n!";
  scan_all(text);
  EXPECT_EQ(capture.console,
            "Unrecognized character (33) at template line 32767\n"
            "Unrecognized character (33) at template line -32768\n");
}

TEST(ScannerLiterals, StringsAndIdentifiersAreCutTo1023Characters) {
  std::string long_text(2000, 'a');
  std::string string_text = "\"" + long_text + "\" x";
  template_scanner strings(string_text);
  token t;
  strings.next_token(t);
  EXPECT_EQ(t.code, T_STRING);
  EXPECT_EQ(t.text, long_text.substr(0, 1023));
  // The 977 letters beyond the cut are consumed with the literal: the next token is x, not the
  // remainder. The identifier below is held to the same rule.
  strings.next_token(t);
  EXPECT_EQ(describe(t), "T_IDENTIFIER [x]");

  std::string word_text = long_text + " 5";
  template_scanner words(word_text);
  words.next_token(t);
  EXPECT_EQ(t.code, T_IDENTIFIER);
  EXPECT_EQ(t.text, long_text.substr(0, 1023));
  words.next_token(t);
  EXPECT_EQ(describe(t), "T_NUMBER 5");
}

TEST(ScannerLiterals, TheCutCountsConvertedCharacters) {
  std::string escapes;
  // 600 escapes are 1200 characters of source but 600 of text, so nothing is cut. A limit applied
  // before conversion would shorten this string.
  for (int i = 0; i < 600; ++i) escapes += "\\t";
  std::string escaped_text = "\"" + escapes + "\"";
  template_scanner scanner(escaped_text);
  token t;
  scanner.next_token(t);
  EXPECT_EQ(t.text, std::string(600, '\t'));

  // 1022 letters and an unknown escape: only its backslash fits.
  std::string edge_text = "\"" + std::string(1022, 'a') + "\\q\"";
  template_scanner at_the_edge(edge_text);
  at_the_edge.next_token(t);
  EXPECT_EQ(t.text, std::string(1022, 'a') + "\\");
}

// The scanner reads what the source gives: a file read as text, lines, or bytes.
class TemplateFile : public testing::Test {
 protected:
  // Writes `bytes` to a temporary file and scans what template_source reads back. tmpfile opens in
  // binary mode, so carriage returns reach the source unchanged, and the rewind is needed between
  // writing and reading. The tokens are copied into a string of their own before the file is
  // closed, which also deletes it.
  std::string scan_file(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    template_source source = template_source::from_file(file);
    std::string tokens = scan_all(source.text());
    std::fclose(file);
    return tokens;
  }
  // As a fixture member, the capture is in place before the test body starts and is new for each
  // test.
  captured_console capture;
};

// The pair must become one newline before the scanner sees it, since a carriage return that
// reaches the scanner is reported as code 13.
TEST_F(TemplateFile, CarriageReturnLineFeedScansWithoutMessages) {
  EXPECT_EQ(scan_file("a\r\nb # c\r\nd\r\n"), "T_IDENTIFIER [a] | T_IDENTIFIER [b] | T_IDENTIFIER [d]");
  EXPECT_EQ(capture.console, "");
}

// A carriage return with no line feed after it, here before b and at the end of the file, is
// passed on and does not advance the line.
TEST_F(TemplateFile, ALoneCarriageReturnIsCode13) {
  EXPECT_EQ(scan_file("a\rb\r"), "T_IDENTIFIER [a] | T_IDENTIFIER [b]");
  EXPECT_EQ(capture.console,
            "Unrecognized character (13) at template line 1\n"
            "Unrecognized character (13) at template line 1\n");
}

TEST_F(TemplateFile, ALineEndSplitAcrossReadBlocksIsOneNewline) {
  std::string bytes(65535, ' ');
  bytes += "\r\n!";
  EXPECT_EQ(scan_file(bytes), "");
  EXPECT_EQ(capture.console, "Unrecognized character (33) at template line 2\n");
}

TEST(TemplateLines, AreReadInOrderAsOneText) {
  // Each line brings its own newline and nothing is put between them; the closing null pointer
  // adds no text.
  const char* const lines[] = {"define f\n", "{ print \"a\" ; }\n", nullptr};
  template_source source = template_source::from_lines(lines);
  EXPECT_EQ(source.text(), "define f\n{ print \"a\" ; }\n");
}

}  // namespace
}  // namespace kfo
