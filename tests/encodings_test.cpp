// One family written in every character set and line end that the reader
// accepts reads to the same names, byte for byte, in ISO 8859-1.
#include <gtest/gtest.h>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

TEST(Encodings, EveryCharacterSetGivesTheSameNames) {
  struct example {
    const char* file;
    const char* lines;  // the summary's line count: a byte-order mark line has no CHAR line
    bool unicode_message;
  };
  const example examples[] = {
      {"ansel-crlf.ged", "31", false}, {"ansel-cr.ged", "31", false}, {"ansi-lf.ged", "31", false},
      {"ibmpc-850.ged", "31", false},  {"utf8.ged", "31", false},     {"utf8-bom.ged", "30", false},
      {"utf16-le.ged", "31", true},    {"utf16-be.ged", "31", true},  {"utf16-le-unmarked.ged", "31", true},
  };
  kfo_sandbox reference;
  const std::string expected = reference.read(fixture_path("encodings/names.expected"));
  ASSERT_FALSE(expected.empty());
  for (const auto& e : examples) {
    kfo_sandbox box;
    box.copy_fixture(std::string("encodings/") + e.file);
    box.copy_fixture("encodings/names.tpl");
    run_result r = box.run({"-D", "OUTPUT_PROGRAM=\"names.tpl\"", "-D", "GENERATE_INDEX=0", e.file});
    EXPECT_EQ(r.status, 0) << e.file << "\n" << r.err;
    EXPECT_NE(r.err.find(std::string("Processed ") + e.lines +
                         " GEDCOM lines, 5 individuals, 1 families, 1 sources, 1 notes\n"),
              std::string::npos)
        << e.file << "\n"
        << r.err;
    EXPECT_EQ(r.err.find("UNICODE character set not currently supported -- assuming ANSEL\n") != std::string::npos,
              e.unicode_message)
        << e.file;
    EXPECT_EQ(r.err.find("Output error"), std::string::npos) << e.file << "\n" << r.err;
    EXPECT_EQ(box.read("html/mustra.txt") + box.read("html/notes.htm"), expected) << e.file;
  }
}

}  // namespace
}  // namespace kfo_test
