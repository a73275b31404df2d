// GEDCOM files that no genealogy program should write: broken lines,
// absurd levels and nesting, bad links, odd dates and plain noise. The
// converter must report what the data does wrong, in its own words, and
// never crash, hang or trip a sanitizer.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "hostile_checks.h"
#include "kfo_runner.h"

namespace kfo_test {
namespace {

// Lines "first SOUR s", "first+1 NOTE n" ... down to `last`: an inline
// citation under a note under a citation, as deep as asked.
std::string nested_citations(int first, int last) {
  // Each level adds one line, so a call yields last - first + 1 lines. The tag follows from the
  // distance to `first`, not from the level itself: both (1, 3) and (2, 4) give SOUR, NOTE, SOUR,
  // which keeps the topmost line a citation wherever the chain is hung.
  std::string text;
  for (int level = first; level <= last; ++level)
    text += std::to_string(level) + ((level - first) % 2 == 0 ? " SOUR s\n" : " NOTE n\n");
  return text;
}

// The reader's own messages carry the file name and line in front, so this helper and level_jump
// fit only a run whose input is named bad.ged.
std::string too_deep(int line) {
  return "bad.ged: " + std::to_string(line) + ": Structure nested too deeply -- line ignored\n";
}

// Messages about links name the GEDCOM line at the end and carry no file name, unlike those of the
// reader.
std::string undefined(const std::string& id, int line) {
  return "Undefined cross-reference ID: '" + id + "' at GEDCOM line " + std::to_string(line) + "\n";
}

// For an identifier that is defined, but on a record of a kind the link can't point to, such as a
// HUSB link that leads to a family.
std::string wrong_kind(const std::string& id, int line) {
  return "Cross-reference ID '" + id + "' points to object of incorrect type at GEDCOM line " + std::to_string(line) +
         "\n";
}

// `tag` is the tag of the line at fault: a link tag such as FAMC, or the record's own tag when its
// identifier is empty.
std::string missing_id(const char* tag, int line) {
  return std::string("Missing/incorrect cross-reference ID in '") + tag + "' at GEDCOM line " + std::to_string(line) +
         "\n";
}

// The offending line still counts in the summary's line total, so the numbers of the lines behind
// it don't shift.
std::string level_jump(int line) {
  return "bad.ged: " + std::to_string(line) + ": Level number increased by more than one\n";
}

// One input with everything its run must report. The texts are compared whole and in order, so a
// message too many fails just as a missing one does.
struct bad_file {
  // Used only to label failures, together with the output program's name.
  const char* what;
  // Held as std::string because some inputs contain zero bytes, which would cut a C string short.
  std::string gedcom;
  std::string summary;  // the summary line
  std::string error_file;
  // The warnings on the console, in order, when they differ from the
  // error file's.
  std::optional<std::string> console = std::nullopt;
};

// Expected messages stand in the order of the run: those raised while reading come first, by
// ascending line, then the unresolved links from the last line back to the first. A new case has
// to keep to that order. Files are built here rather than stored because several run to a mebibyte
// or more.
std::vector<bad_file> bad_files() {
  const std::string mib(1 << 20, 'x');
  const std::string long_id(1 << 20, 'y');
  std::vector<bad_file> files = {
      {"last line without a line feed", "0 HEAD\n0 @I1@ INDI\n1 FAMS @F9@", "Processed 3 GEDCOM lines, 1 individuals\n",
       undefined("F9", 3)},
      {"lone carriage returns end lines", "0 @I1@ INDI\r1 FAMS @F9@\r\r1 FAMC @F8@\r",
       "Processed 4 GEDCOM lines, 1 individuals\n", undefined("F8", 4) + undefined("F9", 2)},
      {"zero bytes end the text of their line",
       with_zero_bytes("0 @I1@ INDI\n1 FAMS @F\0 9@\n\0 0 @I2@ INDI\n0 @I\0 3@ INDI\n1 NA\0ME x\n"),
       "Processed 5 GEDCOM lines, 1 individuals\n",
       "bad.ged: 4: Non-terminated cross-reference -- line ignored\n" + undefined("F", 2)},
      {"levels of many digits do not wrap around",
       "0 @I1@ INDI\n"
       "99999999999999999999 FAMS @F1@\n"
       "18446744073709551617 FAMS @F2@\n"
       "4294967297 FAMS @F3@\n"
       "65537 FAMS @F4@\n"
       "00000000000000000001 FAMS @F5@\n",
       "Processed 6 GEDCOM lines, 1 individuals\n",
       level_jump(2) + level_jump(3) + level_jump(4) + level_jump(5) + undefined("F5", 6)},
      {"a line of a mebibyte and an identifier as long",
       "0 @I1@ INDI\n1 NAME " + mib + " /Long/\n1 FAMS @" + long_id + "@\n1 FAMC @" + mib + "@\n0 @" + mib + "@ FAM\n",
       "Processed 5 GEDCOM lines, 1 individuals, 1 families\n", undefined(long_id, 3)},
      {"CONC and CONT directly under records",
       "0 @I1@ INDI\n1 CONC x\n1 CONT y\n0 CONC z\n1 CONT w\n0 @N1@ NOTE a\n1 CONC b\n2 CONC c\n0 TRLR\n",
       "Processed 9 GEDCOM lines, 1 individuals, 1 notes\n", ""},
      {"records without identifier are counted but unreachable",
       "0 INDI\n1 NAME A /B/\n0 INDI\n0 FAM\n1 HUSB @I1@\n0 SOUR\n0 NOTE x\n0 REPO\n0 SUBM\n0 OBJE\n",
       "Processed 10 GEDCOM lines, 2 individuals, 1 families, 1 sources, 1 notes\n", undefined("I1", 5)},
      {"empty identifiers", "0 @@ INDI\n0 @F1@ FAM\n1 HUSB @@\n1 WIFE @\n1 CHIL @@x\n0 @I2@ INDI\n1 FAMS @@\n",
       "Processed 7 GEDCOM lines, 2 individuals, 1 families\n",
       missing_id("INDI", 1) + undefined("", 7) + undefined("x", 5) + undefined("", 4) + undefined("", 3)},
      {"one identifier on records of every kind",
       "0 @X1@ INDI\n0 @X1@ FAM\n0 @X1@ SOUR\n0 @X1@ NOTE n\n0 @F1@ FAM\n1 HUSB @X1@\n1 CHIL @X1@\n"
       "0 @I2@ INDI\n1 FAMS @X1@\n1 FAMC @F1@\n0 @i2@ INDI\n0 @I2@ INDI\n",
       "Processed 12 GEDCOM lines, 4 individuals, 2 families, 1 sources, 1 notes\n", wrong_kind("X1", 9),
       "Multiply defined cross-reference ID: X1\nMultiply defined cross-reference ID: X1\n"
       "Multiply defined cross-reference ID: X1\nMultiply defined cross-reference ID: I2\n" +
           wrong_kind("X1", 9)},
      {"text after the second @ of a link is dropped",
       "0 @I1@ INDI\n1 FAMS @F1@ and more text\n1 FAMC @F1@@F2@\n1 ALIA @I1@ trailing\n1 FAMS @F9\n"
       "0 @F1@ FAM\n1 HUSB @I1@@\n",
       "Processed 7 GEDCOM lines, 1 individuals, 1 families\n", undefined("F9", 5)},
      {"missing, undefined and wrong-kind links, newest first",
       "0 @I1@ INDI\n1 FAMC F1\n1 FAMS\n1 FAMS @I1@\n1 ASSO @Q1@\n0 @F1@ FAM\n1 HUSB @F1@\n1 CHIL @N1@\n"
       "1 WIFE @nobody@\n0 @N1@ NOTE x\n0 @S1@ SOUR\n1 REPO @S1@\n1 NOTE @I1@\n",
       "Processed 13 GEDCOM lines, 1 individuals, 1 families, 1 sources, 1 notes\n",
       missing_id("FAMC", 2) + missing_id("FAMS", 3) + wrong_kind("I1", 13) + wrong_kind("S1", 12) +
           undefined("nobody", 9) + wrong_kind("N1", 8) + wrong_kind("F1", 7) + undefined("Q1", 5) +
           wrong_kind("I1", 4)},
      {"a person who is his own parent and child twice over",
       "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n1 FAMC @F1@\n1 FAMS @F1@\n1 ALIA @I1@\n"
       "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n1 CHIL @I1@\n1 CHIL @I1@\n",
       "Processed 11 GEDCOM lines, 1 individuals, 1 families\n", ""},
      {"names of odd shapes",
       "0 @I1@ INDI\n1 NAME /\n0 @I2@ INDI\n1 NAME //\n0 @I3@ INDI\n1 NAME ///\n0 @I4@ INDI\n1 NAME a/\n"
       "0 @I5@ INDI\n1 NAME /b\n0 @I6@ INDI\n1 NAME a /b/ c /d/\n0 @I7@ INDI\n1 NAME\n"
       "0 @I8@ INDI\n1 NAME " +
           std::string(1 << 16, '/') +
           "\n0 @I9@ INDI\n1 NAME \xC9mile /\xD8ster/\n"
           "0 @I10@ INDI\n1 NAME /" +
           std::string(1 << 16, 'Z') + "/\n",
       "Processed 20 GEDCOM lines, 10 individuals\n", ""},
  };

  // An inline citation under a note under a citation ..., 30,000 levels
  // deep, under a person and under a family's event; the first line past
  // the builders' depth is reported and its subtree skipped, and reading
  // goes on behind it.
  const int depth = 30000;
  std::string deep = "0 @I1@ INDI\n" + nested_citations(1, depth) + "1 FAMS @F7@\n";
  const int family_line = 1 + depth + 2;
  // The nesting starts at level 2 here because it hangs under MARR. The CHIL link behind it shows
  // that the family is still being read after the skipped subtree.
  deep += "0 @F1@ FAM\n1 MARR\n" + nested_citations(2, depth) + "1 CHIL @I9@\n";
  // After the family line come MARR, the 29999 lines of levels 2 to 30000, and CHIL: 30003 + 1 +
  // 29999 + 1 = 60004.
  const int last_line = family_line + 1 + (depth - 1) + 1;
  files.push_back(
      {"structures nested thirty thousand levels deep", deep,
       "Processed " + std::to_string(last_line) + " GEDCOM lines, 1 individuals, 1 families\n",
       too_deep(202) + too_deep(family_line + 201) + undefined("I9", last_line) + undefined("F7", depth + 2)});

  // Levels beyond 16 bits: each such line is a jump, never a level that
  // wraps around to a small or negative one.
  const int beyond = 32767 + 20;
  std::string wide = "0 @I1@ INDI\n" + nested_citations(1, beyond) + "1 FAMS @F7@\n";
  std::string wide_errors = too_deep(202);
  for (int level = 32768; level <= beyond; ++level) wide_errors += level_jump(level + 1);
  files.push_back({"levels past the 16-bit range", wide,
                   "Processed " + std::to_string(beyond + 2) + " GEDCOM lines, 1 individuals\n",
                   wide_errors + undefined("F7", beyond + 2)});
  return files;
}

// Every file is read by two output programs: the built-in one, and one
// that walks everything reachable from every page. Neither may add a
// message of its own to what the data deserves.
struct output_program {
  const char* what;
  // Command-line arguments that select the program; with none, kfo runs the built-in one.
  std::vector<std::string> options;
};
// PEDIGREE_DEPTH is set for the walk only. Every test that loops over this table runs kfo once per
// entry, so another entry multiplies the work of all of them.
const output_program output_programs[] = {
    {"built-in program", {}},
    {"guarded walk", {"-D", "OUTPUT_PROGRAM=\"guarded_walk.tpl\"", "-D", "PEDIGREE_DEPTH=4"}},
};

// The template is copied in for both programs, which does no harm to the built-in one as nothing
// selects it. `args` is taken by value because the program's options are put in front of it,
// leaving the caller's options next and the GEDCOM file last.
run_result run_with(const kfo_sandbox& box, const output_program& program, std::vector<std::string> args) {
  box.copy_fixture("guarded_walk.tpl");
  args.insert(args.begin(), program.options.begin(), program.options.end());
  return box.run(args);
}

// Every input must end with status 0 and the closing message, whatever it contains: bad data costs
// a warning, not the run.
TEST(HostileGedcom, BadDataIsReportedAndTheRunGoesOn) {
  for (const bad_file& f : bad_files()) {
    for (const output_program& program : output_programs) {
      const std::string what = std::string(f.what) + " (" + program.what + ")";
      // A fresh directory for each run, so that the error file and pages of one program can't pass
      // for those of the other.
      kfo_sandbox box;
      box.write("bad.ged", f.gedcom);
      run_result r = run_with(box, program, {"bad.ged"});
      expect_clean_run(r, what);
      EXPECT_EQ(r.status, 0) << what << "\n" << r.err.substr(0, 2000);
      EXPECT_NE(r.err.find(f.summary), std::string::npos) << what << "\n" << r.err.substr(0, 2000);
      // The closing message is 20 bytes long and must be the last thing written. The size is
      // tested first because size() - 20 would wrap around on a shorter text and make substr
      // throw.
      EXPECT_TRUE(r.err.size() >= 20 && r.err.substr(r.err.size() - 20) == "Processing complete\n") << what;
      // Compared for equality, so the order of the messages and the absence of others are checked
      // too. The warning about living persons is taken out as it depends on the year of the run.
      EXPECT_EQ(without_living_warning(box.read("KFOERRS.TXT")), f.error_file) << what;
      // Console and error file must agree unless the case gives a text of its own, as the one with
      // multiply defined identifiers does: those messages are expected on the console alone.
      EXPECT_EQ(without_living_warning(console_warnings(r.err)), f.console.value_or(f.error_file)) << what;
    }
  }
}

TEST(HostileGedcom, NothingValidEndsTheRunWithItsMessage) {
  // Random bytes with every digit taken out: no line can have a level.
  std::string noise = random_bytes(20240601, 300 * 1024);
  // A single digit followed by a space at the start of a line could make it valid and change the
  // exit status.
  for (char& c : noise)
    if (c >= '0' && c <= '9') c = 'x';
  const struct {
    const char* what;
    std::string gedcom;
  } files[] = {
      {"random bytes", noise},
      {"a file of zero bytes", std::string(4096, '\0')},
      {"levels without a space behind", "0\n1\n00000000000000000000\n0HEAD\n"},
      {"an empty file", ""},
  };
  // The only message these files may leave in the error file; the group captures the line number
  // for the order check below.
  const std::regex malformed("noise\\.ged: ([0-9]+): Malformed GEDCOM line ignored");
  for (const auto& f : files) {
    kfo_sandbox box;
    box.write("noise.ged", f.gedcom);
    run_result r = box.run({"noise.ged"});
    expect_clean_run(r, f.what);
    // Status 1 sets a file with nothing usable apart from one with some bad lines, which ends with
    // 0.
    EXPECT_EQ(r.status, 1) << f.what;
    EXPECT_TRUE(r.err.size() >= 28 && r.err.substr(r.err.size() - 28) == "No valid GEDCOM lines found\n")
        << f.what << "\n"
        << r.err.substr(0, 2000);
    // Lines count from 1, so starting at 0 lets the first report pass. Requiring a strict rise
    // shows that no line is reported twice or out of turn.
    long previous = 0;
    for (const std::string& line : lines_of(box.read("KFOERRS.TXT"))) {
      std::smatch m;
      // An assertion that ends the test, since without a match m[1] would be empty and std::stol
      // would throw.
      ASSERT_TRUE(std::regex_match(line, m, malformed)) << f.what << ": " << line;
      EXPECT_GT(std::stol(m[1]), previous) << f.what;
      previous = std::stol(m[1]);
    }
  }
}

// The shapes of every message that reading and linking may write into the
// error file.
bool is_data_warning(const std::string& line, const std::string& file) {
  // Static, so that the expressions are compiled once and not for every line of a long error file.
  // The first entry holds the reader's messages, which are valid only behind a file name and line
  // number; the others stand alone.
  static const std::regex shapes[] = {
      std::regex("(Malformed GEDCOM line ignored|Non-terminated cross-reference -- line ignored|"
                 "Ignored GEDCOM line with no tag|Level number increased by more than one|"
                 "Structure nested too deeply -- line ignored)"),
      std::regex("Date missing or uninterpretable \\('.*'\\) at GEDCOM line [0-9]+"),
      std::regex("Missing/incorrect cross-reference ID in '[A-Z]+' at GEDCOM line [0-9]+"),
      std::regex("Undefined cross-reference ID: '.*' at GEDCOM line [0-9]+"),
      std::regex("Cross-reference ID '.*' points to object of incorrect type at GEDCOM line [0-9]+"),
  };
  std::string rest = line;
  const std::string reader_prefix = file + ": ";
  if (starts_with(rest, reader_prefix)) {
    rest = rest.substr(reader_prefix.size());
    std::size_t colon = rest.find(": ");
    // The digits must run right up to the colon. In "12: Ignored GEDCOM line with no tag" both
    // searches give 2, while "12a: ..." gives 2 and 3 and is turned down.
    if (colon == std::string::npos || rest.find_first_not_of("0123456789") != colon) return false;
    return std::regex_match(rest.substr(colon + 2), shapes[0]);
  }
  // Starts at 1, as a reader message without its file and line is not a valid shape. regex_match
  // wants the whole line, so trailing text fails as well.
  for (std::size_t i = 1; i < std::size(shapes); ++i)
    if (std::regex_match(rest, shapes[i])) return true;
  return false;
}

TEST(HostileGedcom, RandomBytesThroughEveryInputFilter) {
  const char* character_sets[] = {"ASCII", "ANSEL", "IBMPC", "UTF-8", "UNICODE"};
  std::uint32_t seed = 7;
  for (const char* set : character_sets) {
    // The two proper lines in front name the character set and keep the file from counting as one
    // without valid lines, so status 0 can be demanded. Each set has its own seed, but both
    // programs read the same noise.
    const std::string noise = "0 HEAD\n1 CHAR " + std::string(set) + "\n" + random_bytes(seed++, 200 * 1024);
    for (const output_program& program : output_programs) {
      const std::string what = std::string(set) + " (" + program.what + ")";
      kfo_sandbox box;
      box.write("noise.ged", noise);
      run_result r = run_with(box, program, {"noise.ged"});
      expect_clean_run(r, what);
      EXPECT_EQ(r.status, 0) << what << "\n" << r.err.substr(0, 2000);
      EXPECT_NE(r.err.find("Processing complete\n"), std::string::npos) << what;
      // What random bytes provoke can't be listed in advance, so only the shape of each message is
      // checked, not its number or order.
      for (const std::string& line : lines_of(box.read("KFOERRS.TXT")))
        EXPECT_TRUE(is_data_warning(line, "noise.ged")) << what << ": " << line;
    }
  }
}

// Lines drawn from GEDCOM's own words, so that most of them parse and
// reach the builders, the links, the sorts and the page phases in
// combinations no test would list.
std::string random_records(std::uint32_t seed, int lines) {
  static const char* const tags[] = {
      "INDI", "FAM",  "SOUR", "NOTE", "REPO", "SUBM", "OBJE", "HEAD", "TRLR", "NAME", "SEX",  "BIRT", "DEAT",
      "BURI", "MARR", "DIV",  "OCCU", "TITL", "RESI", "DATE", "PLAC", "FAMC", "FAMS", "HUSB", "WIFE", "CHIL",
      "ALIA", "ASSO", "CONC", "CONT", "CHAN", "DATA", "TEXT", "PAGE", "REFN", "ADDR", "BAPL", "SLGC", "_X",
  };
  static const char* const values[] = {
      "",
      "@I1@",
      "@I2@",
      "@F1@",
      "@S1@",
      "@N1@",
      "@R1@",
      "@U1@",
      "@@",
      "@I1",
      "@nowhere@",
      "John /Smith/",
      "/",
      "//x//",
      "!LIVING",
      "1901",
      "ABT 1850",
      "BET 1890 AND",
      "12 JAN 99999",
      "(phrase)",
      "@#DJULIAN@ 1700",
      "FROM TO",
      "M",
      "F",
      "text with @@ sign",
      "a/b\\c",
      "..",
      "\xE9\xFF\x80",
  };
  // Each identifier brings its own trailing space, so a record without one doesn't get a double
  // space before its tag. They are few, so that records often collide and links often find a
  // target.
  static const char* const ids[] = {"",      "@I1@ ", "@I2@ ", "@F1@ ", "@S1@ ",
                                    "@N1@ ", "@R1@ ", "@U1@ ", "@@ ",   "@../x@ "};
  std::mt19937 engine(seed);
  // A plain remainder instead of a standard distribution, whose results may differ between
  // libraries. `n` must not be zero.
  auto pick = [&engine](std::size_t n) { return static_cast<std::size_t>(engine() % n); };
  std::string text = "0 HEAD\n";
  int level = 0;
  for (int i = 0; i < lines; ++i) {
    // Mostly one level deeper or back up; now and then a jump.
    const std::size_t step = pick(100);
    // Of 100 draws, 8 start a new record, 52 go one level deeper, 37 go back one but not below 0,
    // and 3 jump two levels, which provokes the reader's level message.
    level = step < 8 ? 0 : step < 60 ? level + 1 : step < 97 ? std::max(0, level - 1) : level + 2;
    // Keeps levels within 0 to 6: from level 5 a jump gives 7, which becomes a new record at level
    // 0.
    if (level > 6) level = 0;
    text += std::to_string(level) + " " + (level == 0 ? ids[pick(std::size(ids))] : "");
    // Tag and value are drawn in statements of their own. Inside one expression the compiler could
    // choose the order of the draws, and the same seed would give different files.
    text += tags[pick(std::size(tags))];
    const char* value = values[pick(std::size(values))];
    if (*value != '\0') text += std::string(" ") + value;
    text += "\n";
  }
  return text;
}

TEST(HostileGedcom, RandomRecordsFromGedcomWords) {
  const struct {
    const char* what;
    std::vector<std::string> options;
  } layouts[] = {
      {"default layout", {}},
      {"a page per record in the top directory",
       {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "-D", "INDEX_WIDTH=2", "-D", "SURNAME_WIDTH=2"}},
  };
  std::uint32_t seed = 11;
  for (const auto& layout : layouts) {
    // Built outside the inner loop, so both programs get the same 20001 lines, while each layout
    // gets different ones.
    const std::string words = random_records(seed++, 20000);
    for (const output_program& program : output_programs) {
      const std::string what = std::string(layout.what) + " (" + program.what + ")";
      kfo_sandbox box;
      box.write("words.ged", words);
      std::vector<std::string> args = layout.options;
      args.push_back("words.ged");
      run_result r = run_with(box, program, args);
      expect_clean_run(r, what);
      // Shows the last 2000 bytes, as a run that stops early says so at its end; the condition
      // keeps the subtraction from wrapping around on a short text.
      EXPECT_EQ(r.status, 0) << what << "\n" << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
      EXPECT_NE(r.err.find("Processing complete\n"), std::string::npos) << what;
      for (const std::string& line : lines_of(box.read("KFOERRS.TXT")))
        EXPECT_TRUE(is_data_warning(line, "words.ged")) << what << ": " << line;
    }
  }
}

TEST(HostileGedcom, DatesOfEveryShape) {
  // Shapes that must pass without a message, including incomplete and impossible dates such as 31
  // FEB 1900. 65535 is the largest number that fits 16 bits.
  const char* accepted[] = {
      "1901",
      "12 JAN 1901",
      "JAN 1901",
      "12-Jan-1901",
      "Jan. 1901",
      "1750/51",
      "1901?",
      "ABT 1850",
      "cal 1850",
      "EST 1850",
      "BEF 3 MAR 1900",
      "AFT 1900",
      "BET 1890 AND 1895",
      "FROM 1890 TO 1895",
      "",
      "JAN",
      "12 JAN",
      "31 FEB 1900",
      "12  JAN 1901",
      "44BC",
      "TO 1900",
      "FROM 1900",
      "BET 1890 AND",
      "FROM 1900 XYZ",
      "65535",
      "0 JAN 0",
  };
  // Each of these must give one message quoting its text unchanged. 65548 is 65536 + 12, so a day
  // cut to 16 bits would pass as 12 JAN 1900.
  const char* rejected[] = {
      "INT 1900",
      "(about 1900)",
      "@#DJULIAN@ 1700",
      "1 JANUARY 1901",
      "12/25/1901",
      "1900 XYZ",
      "BET 1890",
      "32 JAN 1900",
      "JANUARY 1901",
      "12 J\xC9N 1901",
      "ABT",
      "@",
      "(",
      "BEF @#DGREGORIAN@ 1900",
      // A number past 16 bits would wrap to an unrelated year or day.
      "99999999999999999999",
      "12 JAN 99999999999999999999",
      "65548 JAN 1900",
  };
  // Every place a DATE line can stand, in turn.
  const char* owners[] = {"1 BIRT\n2 DATE ", "1 CHAN\n2 DATE ", "1 BAPL\n2 DATE ", "1 OCCU x\n2 DATE "};
  // The header's date is bad on purpose: being the first one rejected, it is the one the console
  // has to name.
  std::string gedcom = "0 HEAD\n1 DATE 1 JANUARY 1999\n0 @I1@ INDI\n";
  // The number of lines written so far; the expected messages depend on it, so it has to grow with
  // `gedcom`.
  int line = 3;
  std::string error_file = "Date missing or uninterpretable ('1 JANUARY 1999') at GEDCOM line 2\n";
  std::size_t owner = 0;
  auto add = [&](const char* date, bool bad) {
    gedcom += owners[owner++ % std::size(owners)] + std::string(date) + "\n";
    line += 2;
    if (bad)
      error_file +=
          "Date missing or uninterpretable ('" + std::string(date) + "') at GEDCOM line " + std::to_string(line) + "\n";
  };
  for (const char* date : accepted) add(date, false);
  for (const char* date : rejected) add(date, true);
  // Adds the places the rotation leaves out: a family event and a source's DATA, where a good date
  // comes before a bad one.
  gedcom += "0 @F1@ FAM\n1 MARR\n2 DATE EST\n0 @S1@ SOUR\n1 DATA\n2 DATE 1900\n2 DATE 1900 ?!\n";
  // `line` still names the last DATE written by `add`. EST is the third line of the tail, behind
  // FAM and MARR, and 1900 ?! the seventh.
  error_file += "Date missing or uninterpretable ('EST') at GEDCOM line " + std::to_string(line + 3) + "\n";
  error_file += "Date missing or uninterpretable ('1900 ?!') at GEDCOM line " + std::to_string(line + 7) + "\n";

  for (const output_program& program : output_programs) {
    kfo_sandbox box;
    box.write("dates.ged", gedcom);
    run_result r = run_with(box, program, {"dates.ged"});
    expect_clean_run(r, program.what);
    EXPECT_EQ(r.status, 0) << program.what << "\n" << r.err;
    // Messages about dates come in the order of the file, and the error file lists every one of
    // them even where the console stops after the first.
    EXPECT_EQ(box.read("KFOERRS.TXT"), error_file) << program.what;
    // The console names the first rejected date and then only says that
    // there are more.
    EXPECT_EQ(console_warnings(r.err),
              "Date missing or uninterpretable ('1 JANUARY 1999') at GEDCOM line 2\n"
              "Additional missing or uninterpretable dates (see error file)\n")
        << program.what;
  }
}

}  // namespace
}  // namespace kfo_test
