// The build-time generator of the tag tables, run on small fixture files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A status of -1 marks a run that did not exit by itself, so it cannot pass for the generator's
// own 0, 1 or 2.
struct generator_run {
  int status = -1;
  std::string error;
  std::optional<std::string> output;  // none: no output file left
};

// No value means the file could not be opened; an empty file gives an empty string, so the two
// stay apart.
std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TagTableGen : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests that run at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() / ("kfo_tag_table_gen_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path input_path() const { return dir_ / "names.tsv"; }

  // Runs the generator over `tsv`; an older output file is put in place
  // first, as a previous build would have left it.
  generator_run run(const std::string& tsv) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the generator starts.
    std::ofstream(input_path(), std::ios::binary) << tsv;
    const fs::path output = dir_ / "tables.cpp";
    const fs::path error = dir_ / "stderr.txt";
    std::ofstream(output, std::ios::binary) << "// an older table\n";
    // The single quotes carry paths with spaces through the shell; the paths themselves must hold
    // no single quote.
    std::string command = std::string("'") + KFO_TAG_TABLE_GEN + "' '" + input_path().string() + "' '" +
                          output.string() + "' 2>'" + error.string() + "'";
    // system() returns a wait status, not the exit code: WEXITSTATUS has a meaning only where
    // WIFEXITED is true.
    int raw = std::system(command.c_str());
    generator_run result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.error = read_file(error).value_or("");
    result.output = read_file(output);
    return result;
  }

 private:
  fs::path dir_;
};

// The fixture also holds what the reader must skip or trim: a comment, a blank line and a row
// ending in CRLF. BIRT's four fields set the width, so there are three languages and French is
// table_1.
TEST_F(TagTableGen, WritesLatin1NamesAndCodesByTagName) {
  generator_run result =
      run("# tag, English, French, German\n"
          "\n"
          "BIRT\tBirth\tNaissance\tGeburt\n"
          "CHR\tChristening\tBapt\xC3\xAAme\tTaufe\r\n"
          "DEAT\tDeath\tD\xC3\xA9"
          "c\xC3\xA8s\tTod\n");
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.error, "");
  ASSERT_TRUE(result.output.has_value());
  const std::string& source = *result.output;
  // \xE9 followed by the hex digit c must not become one escape.
  EXPECT_NE(source.find(R"(constexpr tag_entry table_1[] = {
    { "BIRT", TAG_BIRT, "Naissance" },
    { "CHR", TAG_CHR, "Bapt\xEAme" },
    { "DEAT", TAG_DEAT, "D\xE9""c\xE8s" },
};
)"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find(R"({ "CHR", TAG_CHR, "Taufe" },)"), std::string::npos);
  EXPECT_NE(source.find("static_assert(3 == language_count"), std::string::npos);
  // Tables count from 0, so three languages end at table_2.
  EXPECT_EQ(source.find("table_3"), std::string::npos);
}

struct rejection_case {
  const char* tsv;
  const char* message;  // behind "<input>:"
};

TEST_F(TagTableGen, RejectsWhatCannotBecomeALatin1Name) {
  // Some rows fail in less obvious ways. C5 93 decodes to (5 << 6) | 0x13 = 0x153, above 0xFF. C0
  // A9 decodes to 0x29, below the 0x80 that a two-byte form must reach, so it is malformed. A lone
  // BIRT sets the expected width to 1, which the message raises to 2. With no rows the line number
  // is put back to 0.
  const rejection_case cases[] = {
      {"BROT\tBrother\tFr\xC3\xA8re\nSIBL\tSibling\tFr\xC3\xA8re ou s\xC5\x93ur\n",
       "2: character U+0153 is not in ISO 8859-1 in field 3\n"},
      {"EURO\tEuro\t\xE2\x82\xAC\n", "1: character U+20AC is not in ISO 8859-1 in field 3\n"},
      {"CHR\tBapt\xEAme\tX\n", "1: malformed UTF-8 in field 2\n"},
      {"CHR\tX\tBapt\xC3\n", "1: malformed UTF-8 in field 3\n"},
      {"CHR\tX\t\xC0\xA9\n", "1: malformed UTF-8 in field 3\n"},
      {"CHR\tX\ta\x01"
       "b\n",
       "1: control character U+0001 in a name in field 3\n"},
      {"BIRT\tBirth\tNaissance\nDEAT\tDeath\n", "2: expected 3 tab-separated fields, found 2\n"},
      {"BIRT\n", "1: expected 2 tab-separated fields, found 1\n"},
      {"birt\tBirth\tNaissance\n", "1: tag 'birt' is not in capital letters\n"},
      {"_UID\tId\tId\n", "1: tag '_UID' is not in capital letters\n"},
      {"1ADR\tLine\tLigne\n", "1: tag '1ADR' is not in capital letters\n"},
      {"BIRT\t\tNaissance\n", "1: empty name in field 2\n"},
      {"# only a comment\n", "0: no rows\n"},
  };
  for (const rejection_case& c : cases) {
    SCOPED_TRACE(c.message);
    generator_run result = run(c.tsv);
    EXPECT_EQ(result.status, 1);
    // Comparing the whole text also proves that the generator stops at the first fault and prints
    // nothing else.
    EXPECT_EQ(result.error, input_path().string() + ":" + c.message);
    EXPECT_EQ(result.output, std::nullopt);
  }
}

}  // namespace
