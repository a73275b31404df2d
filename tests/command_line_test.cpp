// The converter's options: the two passes, -D values, -f, -t, -v and -H.
#include <gtest/gtest.h>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

// A normal run prints this once before anything else on standard output, so the exact comparisons
// below all begin with it. The -v option prints it a second time.
const std::string banner = "KINFOLIO v3.5e-WIN31 (Sep 26 1998)\n\n";
// The smallest input used here: four GEDCOM lines and one individual, the same counts the last
// test looks for in the "Processed" message.
const std::string one_person = "0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n";

// The usage text names the program by the path it was started with, so the expected text is built
// from KFO_EXECUTABLE, not from a fixed name.
std::string usage() {
  const std::string program = KFO_EXECUTABLE;
  return "Usage: " + program + " [-HvDft] [[--] <gedcom-file> ...]\nUse `" + program +
         " -H' for a more detailed list of options\n";
}

// An output program that prints the variables under test while initialising.
const std::string show_program =
    "define do_initialize {\n"
    "  print \"INDEX_WIDTH=\" INDEX_WIDTH \" FLAG=\" FLAG \" X=\" X \" Y=[\" Y \"]\" ;\n"
    "  print \"LIVING_CUTOFF_YEAR=\" LIVING_CUTOFF_YEAR \" INDIVIDUALS_PER_FILE=\" INDIVIDUALS_PER_FILE ;\n"
    "}\n"
    "define do_mustra first {\n}\n";

// A bare name such as FLAG becomes 1, and variables never set print as 0. A value in quotes loses
// them, even when empty. Digits, with or without a minus sign, make an integer that stops at the
// first other character, so 007abc gives 7. Integers wrap to 16 bits: 40000 - 65536 = -25536. Text
// that merely contains quotes, such as say "hi", keeps them.
TEST(CommandLine, DefineValuesTakeTheirKindFromTheirShape) {
  struct example {
    std::vector<std::string> defines;
    std::string printed;
  };
  const example examples[] = {
      {{"INDEX_WIDTH=0", "FLAG"}, "INDEX_WIDTH=0 FLAG=1 X=0 Y=[0]"},
      {{"X=-5", "Y=\"two words\""}, "INDEX_WIDTH=28 FLAG=0 X=-5 Y=[two words]"},
      {{"X=40000", "Y=\"\""}, "INDEX_WIDTH=28 FLAG=0 X=-25536 Y=[]"},
      {{"X=007abc", "Y=say \"hi\""}, "INDEX_WIDTH=28 FLAG=0 X=7 Y=[say \"hi\"]"},
  };
  for (const auto& e : examples) {
    kfo_sandbox box;
    box.write("show.tpl", show_program);
    box.write("one.ged", one_person);
    // The inner quotes are part of the argument, since no shell strips them here. This -D has its
    // value as a separate argument, while the loop below glues it on, so both spellings are
    // exercised.
    std::vector<std::string> args = {"-D", "OUTPUT_PROGRAM=\"show.tpl\""};
    for (const auto& d : e.defines) args.push_back("-D" + d);
    args.push_back("one.ged");
    run_result r = box.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    // The newline ties the match to the end of the printed line, so extra text after Y's closing
    // bracket would fail.
    EXPECT_NE(r.out.find(e.printed + "\n"), std::string::npos) << r.out;
  }
}

TEST(CommandLine, LivingCutoffTakesTheLeadingDigits) {
  kfo_sandbox box;
  box.write("show.tpl", show_program);
  box.write("one.ged", one_person);
  run_result r = box.run({"-DOUTPUT_PROGRAM=\"show.tpl\"", "-D", "LIVING_CUTOFF_YEAR=1920abc", "one.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The space after 1920 is the separator that show_program prints. Without it, a value still
  // carrying abc would match too.
  EXPECT_NE(r.out.find("LIVING_CUTOFF_YEAR=1920 "), std::string::npos) << r.out;
}

TEST(CommandLine, MalformedOptionsEndTheRunWithTheirMessage) {
  struct example {
    const char* what;
    std::vector<std::string> args;
    std::string err;
    // Decides which template a wrong-kind error is blamed on: the options template when
    // options.tpl exists, the built-in one when it doesn't. Only the last row turns it off.
    bool options_file = true;
  };
  const example examples[] = {
      {"bad name",
       {"-D", "my-var=1", "one.ged"},
       "Variables set by -D must consist of alphanumerics and underscores\n"},
      {"lone quote", {"-D", "X=\"", "one.ged"}, "Unmatched quotes in option initialization\n"},
      {"open quote", {"-D", "X=\"abc", "one.ged"}, "Unmatched quotes in option initialization\n"},
      {"unknown letter", {"-x", "one.ged"}, "Unrecognized option: 'x'\n" + usage()},
      {"lone dash", {"-", "one.ged"}, "Unrecognized option: '-'\n" + usage()},
      {"-f last", {"-f"}, "Option 'f' requires an argument\nOption 'f' requires an argument\n" + usage()},
      {"missing options file", {"-f", "missing.opt", "one.ged"}, "Can't open options file 'missing.opt'\n"},
      {"wrong kind after the options file",
       {"-D", "GENERATE_INDEX=\"0\"", "one.ged"},
       "Output error (options template line 0): GENERATE_INDEX must receive an integer value\n"},
      {"wrong kind without options file",
       {"-D", "GENERATE_INDEX=\"0\"", "one.ged"},
       "Output error (built-in template line 0): GENERATE_INDEX must receive an integer value\n",
       false},
  };
  for (const auto& e : examples) {
    kfo_sandbox box;
    box.write("one.ged", one_person);
    // The converter picks up options.tpl from its working directory without -f. An empty
    // set_options is enough to make it the current template without changing a value.
    if (e.options_file) box.write("options.tpl", "define set_options {\n}\n");
    run_result r = box.run(e.args);
    EXPECT_EQ(r.status, 1) << e.what;
    // The whole error text is compared, so a stray extra message fails too. For a trailing -f the
    // complaint is expected twice.
    EXPECT_EQ(r.err, e.err) << e.what;
  }
}

TEST(CommandLine, VersionAndHelpEndTheRunAtOnce) {
  kfo_sandbox box;
  // The named file is never created. Status 0 and an empty error text show that the run ended
  // before looking for it.
  run_result v = box.run({"-v", "never-read.ged"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, banner + banner);
  EXPECT_EQ(v.err, "");

  run_result h = box.run({"-H"});
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(h.out, banner + usage() +
                       " -H\t\t\tPrint a brief message listing the available options.\n"
                       " -v\t\t\tPrint version number of program and copyright info.\n"
                       " -D name=value\t\tInitialize variable 'name' to 'value'.\n"
                       " -f options_file\tSpecify an options file.\n"
                       " -t template_file\tDump out internal template file.\n"
                       "\n"
                       "Other options are configurable from the options file or using -D.\n"
                       "See the documentation for details.\n");
}

// The program is kept in UTF-8 in the repository and carried in ISO 8859-1.
std::string latin1_from_utf8(const std::string& utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // Bytes below 0x80 are the same in both encodings. A last byte with no partner is copied as it
    // stands, which keeps the read of the next byte inside the string.
    if (byte < 0x80 || i + 1 == utf8.size()) {
      latin1 += static_cast<char>(byte);
    } else {
      const auto next = static_cast<unsigned char>(utf8[++i]);
      // Joins the low two bits of the lead byte with the low six of the next: C3 A9 gives 0xC0 |
      // 0x29 = E9, an e with an acute accent. This holds only for two-byte sequences up to U+00FF;
      // longer ones would come out garbled.
      latin1 += static_cast<char>(((byte & 0x03u) << 6) | (next & 0x3Fu));
    }
  }
  return latin1;
}

TEST(CommandLine, DumpWritesTheBuiltInProgramExactly) {
  kfo_sandbox box;
  const std::string builtin =
      latin1_from_utf8(box.read(std::string(KFO_SOURCE_DIR) + "/converter/builtin/builtin_program.tpl"));
  // An empty expected text would let the comparisons below accept an empty dump.
  ASSERT_FALSE(builtin.empty());
  // The French texts hold accented letters: the dump carries them as single bytes.
  EXPECT_NE(builtin.find("\"HTML cr\xE9\xE9 par\""), std::string::npos);

  // A dash sends the dump to standard output. The progress message goes to standard error, so the
  // program text follows the banner undisturbed.
  run_result to_stdout = box.run({"-t", "-"});
  EXPECT_EQ(to_stdout.status, 0);
  EXPECT_EQ(to_stdout.out, banner + builtin);
  EXPECT_EQ(to_stdout.err, "Dumping built-in template\n");

  run_result to_file = box.run({"-t", "dump.tpl", "ignored.ged"});
  EXPECT_EQ(to_file.status, 0);
  EXPECT_EQ(box.read("dump.tpl"), builtin);

  // The directory doesn't exist, so the file can't be opened. The dump then falls back to standard
  // output and still counts as a success.
  run_result unwritable = box.run({"-t", "no/such/dump.tpl"});
  EXPECT_EQ(unwritable.status, 0);
  EXPECT_EQ(unwritable.out, banner + builtin);
  EXPECT_EQ(unwritable.err, "Dumping built-in template\n");
}

// SITE_STYLE chooses which built-in program -t writes, whether set before
// it with -D or in the options file; a -D after -t comes too late.
TEST(CommandLine, DumpWritesTheProgramOfTheChosenStyle) {
  kfo_sandbox box;
  const std::string source = std::string(KFO_SOURCE_DIR) + "/converter/builtin/";
  const std::string modern = latin1_from_utf8(box.read(source + "modern_program.tpl"));
  const std::string classic = latin1_from_utf8(box.read(source + "builtin_program.tpl"));
  // Only the comparison with a text known to hold do_files shows that the modern program was
  // chosen.
  ASSERT_NE(modern.find("define do_files"), std::string::npos);

  EXPECT_EQ(box.run({"-D", "SITE_STYLE=\"modern\"", "-t", "-"}).out, banner + modern);
  EXPECT_EQ(box.run({"-D", "SITE_STYLE=classic", "-t", "-"}).out, banner + classic);
  EXPECT_EQ(box.run({"-t", "-", "-D", "SITE_STYLE=modern"}).out, banner + classic);
  // Written only now because it stays in the sandbox and would affect the runs above. The capital
  // M shows that case doesn't matter.
  box.write("options.tpl", "define set_options { set SITE_STYLE to \"Modern\" }\n");
  EXPECT_EQ(box.run({"-t", "-"}).out, banner + modern);

  // options.tpl still asks for a valid style here, so the failure also shows that -D wins over it.
  run_result unknown = box.run({"-D", "SITE_STYLE=plain", "-t", "-"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("SITE_STYLE must be \"classic\" or \"modern\""), std::string::npos) << unknown.err;
}

TEST(CommandLine, DefineOverridesTheOptionsFile) {
  kfo_sandbox box;
  box.write("show.tpl", show_program);
  box.write("one.ged", one_person);
  box.write("options.tpl",
            "define set_options {\n  set INDIVIDUALS_PER_FILE to 5\n  set OUTPUT_PROGRAM to \"show.tpl\"\n}\n");
  // show.tpl is named only in the options file, so seeing its output proves that file was read,
  // while 20 in place of 5 proves -D had the last word.
  run_result with_define = box.run({"-D", "INDIVIDUALS_PER_FILE=20", "one.ged"});
  EXPECT_EQ(with_define.status, 0) << with_define.err;
  EXPECT_NE(with_define.out.find("INDIVIDUALS_PER_FILE=20\n"), std::string::npos) << with_define.out;

  // The same sandbox without -D gives 5, so the 20 above came from the option and not from a
  // default.
  run_result without = box.run({"one.ged"});
  EXPECT_NE(without.out.find("INDIVIDUALS_PER_FILE=5\n"), std::string::npos) << without.out;
}

TEST(CommandLine, OptionsFileProblemsEndTheRun) {
  struct example {
    const char* what;
    std::string options;
    std::string err;
  };
  const example examples[] = {
      {"does not parse", "define set_options {\n  set X to\n}\n",
       "Error: syntax error at options template line 3\nInvalid options file -- giving up\n"},
      {"no set_options", "define other {\n}\n",
       "Output error (options template line 0): Call to function not defined in template\n"},
  };
  for (const auto& e : examples) {
    kfo_sandbox box;
    box.write("one.ged", one_person);
    box.write("my.opt", e.options);
    run_result r = box.run({"-f", "my.opt", "one.ged"});
    EXPECT_EQ(r.status, 1) << e.what;
    EXPECT_EQ(r.err, e.err) << e.what;
  }
}

TEST(CommandLine, DoubleDashLetsAFileNameBeginWithADash) {
  kfo_sandbox box;
  box.write("-file.ged", one_person);
  // Without the double dash the leading dash would make the name an option. The counts show the
  // file was really read.
  run_result r = box.run({"--", "-file.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Processed 4 GEDCOM lines, 1 individuals\n"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kfo_test
