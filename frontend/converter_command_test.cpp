// The converter's argument vector and the choice of the program that runs it.
#include "converter_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kinfolio {
namespace {

namespace fs = std::filesystem;
using words = std::vector<std::string>;

// The expected words pin down the quoting rules that a user's option line relies on. Blanks and
// tabs part words, and a double quote opens or closes a group in which blanks stay, even in the
// middle of a word.
TEST(ConverterCommand, AdditionalOptionsSplitLikeACommandLine) {
  struct example {
    const char* line;
    words split;
  };
  // For X="""1""" the first quote opens a group, each doubled quote inside it yields one literal
  // quote, and the last one closes it, which leaves X="1". A group with nothing in it adds no
  // word, and an unclosed one ends with the line.
  const example examples[] = {
      {"", {}},
      {"   \t ", {}},
      {"-D LANGUAGE=French", {"-D", "LANGUAGE=French"}},
      {"  -D\tA=1   -DB=2 ", {"-D", "A=1", "-DB=2"}},
      {"-D OUTPUT_PROGRAM=\"my program.tpl\"", {"-D", "OUTPUT_PROGRAM=my program.tpl"}},
      {"\"two words\" three", {"two words", "three"}},
      {"a\"b c\"d", {"ab cd"}},
      {"-D X=\"\"\"1\"\"\"", {"-D", "X=\"1\""}},
      {"\"\"", {}},
      {"a \"\" b", {"a", "b"}},
      {"\"unclosed group", {"unclosed group"}},
  };
  for (const auto& e : examples) EXPECT_EQ(split_command_line(e.line), e.split) << e.line;
}

// The order is fixed: -f and the template, then the split options, then the GEDCOM file as the
// last word.
TEST(ConverterCommand, TheGedcomFileIsOneArgumentAndAnEmptyFieldPassesNone) {
  const char* const options = "/run/user/1000/kinfolio-run-a1/KFOOPTS.TMP";
  EXPECT_EQ(converter_arguments(options, "", ""), (words{"-f", options}));
  EXPECT_EQ(converter_arguments(options, "-D LANGUAGE=French", "/home/me/family.ged"),
            (words{"-f", options, "-D", "LANGUAGE=French", "/home/me/family.ged"}));
  // The file name is not split or unquoted as the options are, so its blanks and quotes reach kfo
  // unchanged.
  EXPECT_EQ(converter_arguments(options, "", "/home/me/My Family \"1998\".ged"),
            (words{"-f", options, "/home/me/My Family \"1998\".ged"}));
  EXPECT_EQ(converter_arguments("my options", "  ", "/a/ leading blank.ged"),
            (words{"-f", "my options", "/a/ leading blank.ged"}));
}

class ProgramSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kinfolio-path-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so it needs a writable buffer; each test
    // gets a fresh tree.
    root_ = ::mkdtemp(pattern.data());
    for (const char* d : {"a", "b", "own"}) fs::create_directory(root_ / d);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string program(const std::string& relative, bool executable = true) {
    fs::path p = root_ / relative;
    // The temporary stream closes at the end of this statement, so the text is written before the
    // mode is set.
    std::ofstream(p) << "#!/bin/sh\n";
    ::chmod(p.c_str(), executable ? 0755 : 0644);
    return p.string();
  }
  std::string dir(const char* d) const { return (root_ / d).string(); }
  fs::path root_;
};

TEST_F(ProgramSearch, ThePathIsSearchedInOrderForAnExecutableFile) {
  program("a/tool", false);                   // not executable
  fs::create_directory(root_ / "a" / "kfo");  // a directory
  std::string in_b = program("b/tool");
  std::string path = dir("a") + ":" + dir("b");
  EXPECT_EQ(find_on_path("tool", path), in_b);
  // A directory named kfo does not count as a program.
  EXPECT_EQ(find_on_path("kfo", path), std::nullopt);
  EXPECT_EQ(find_on_path("tool", dir("a")), std::nullopt);
  EXPECT_EQ(find_on_path("tool", ""), std::nullopt);
  EXPECT_EQ(find_on_path(in_b, ""), in_b) << "a name with a slash is taken as it is";

  std::string in_a = program("a/kfo2");
  // The two empty entries in front do not keep the search from reaching a.
  EXPECT_EQ(find_on_path("kfo2", "::" + dir("a")), in_a);
}

TEST_F(ProgramSearch, TheConverterBesideTheFrontEndComesBeforeThePath) {
  std::string on_path = program("b/kfo");
  // The folder own is still empty here, so the search falls through to b; once own/kfo exists, it
  // wins.
  EXPECT_EQ(find_converter(dir("own"), dir("b")), on_path);
  std::string beside = program("own/kfo");
  EXPECT_EQ(find_converter(dir("own"), dir("b")), beside);
  EXPECT_EQ(find_converter(dir("a"), dir("a")), std::nullopt);
}

TEST_F(ProgramSearch, TheConverterRunsInATerminalWindowWhenOneIsAvailable) {
  const words args = {"-f", "KFOOPTS.TMP", "my family.ged"};
  const std::string kfo = "/opt/kfo";
  // The third argument stands for $TERMINAL and the last for PATH. With no terminal in a, kfo is
  // started directly with its arguments untouched.
  start_plan direct = terminal_plan(kfo, args, std::nullopt, dir("a"));
  EXPECT_EQ(direct.program, kfo);
  EXPECT_EQ(direct.arguments, args);

  std::string emulator = program("a/x-terminal-emulator");
  start_plan standard = terminal_plan(kfo, args, std::nullopt, dir("a"));
  EXPECT_EQ(standard.program, emulator);
  // The emulator becomes the program, and -e and kfo go in front of kfo's own arguments.
  EXPECT_EQ(standard.arguments, (words{"-e", kfo, "-f", "KFOOPTS.TMP", "my family.ged"}));

  std::string own = program("b/myterm");
  // The folder a comes first and still holds x-terminal-emulator, yet the terminal the user named
  // is taken.
  start_plan chosen = terminal_plan(kfo, args, "myterm", dir("a") + ":" + dir("b"));
  EXPECT_EQ(chosen.program, own);
  EXPECT_EQ(chosen.arguments, (words{"-e", kfo, "-f", "KFOOPTS.TMP", "my family.ged"}));

  // The standard emulator is still in a, so this also shows that it does not stand in for a named
  // terminal that is missing.
  EXPECT_EQ(terminal_plan(kfo, args, "absent-term", dir("a")).program, kfo)
      << "a $TERMINAL that is not there leaves the direct start";
  EXPECT_EQ(terminal_plan(kfo, args, "", dir("a")).program, emulator) << "an empty $TERMINAL counts as unset";
}

}  // namespace
}  // namespace kinfolio
