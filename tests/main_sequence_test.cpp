// The converter's run from the command line to the summary line.
#include <gtest/gtest.h>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

const std::string banner = "KINFOLIO v3.5e-WIN31 (Sep 26 1998)\n\n";

std::string usage(const std::string& program) {
  return "Usage: " + program + " [-HvDft] [[--] <gedcom-file> ...]\nUse `" + program +
         " -H' for a more detailed list of options\n";
}

const std::string small_family =
    "0 HEAD\n1 CHAR ASCII\n"
    "0 @I1@ INDI\n1 NAME John /Smith/\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
    "0 @S1@ SOUR\n1 TITL Parish register\n"
    "0 TRLR\n";

TEST(MainSequence, WithoutArgumentsExplainsHowToStartAndFails) {
  kfo_sandbox box;
  run_result r = box.run({});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, banner);
  EXPECT_EQ(r.err,
            "Launch this program from the File Manager, using the\n"
            "'Run' item under the 'File' menu to specify command-line\n"
            "arguments.\n" +
                usage(KFO_EXECUTABLE));
}

TEST(MainSequence, SummaryCountsTheFourRecordKinds) {
  kfo_sandbox box;
  box.write("family.ged", small_family);
  run_result r = box.run({"family.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Reading GEDCOM data\n"), std::string::npos);
  EXPECT_NE(r.err.find("Processed 14 GEDCOM lines, 2 individuals, 1 families, 1 sources\n"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.substr(r.err.size() - 20), "Processing complete\n");
}

TEST(MainSequence, SummaryWithoutRecordsIsTheLineCountAlone) {
  kfo_sandbox box;
  box.write("empty.ged", "0 HEAD\n0 TRLR\n");
  run_result r = box.run({"empty.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Processed 2 GEDCOM lines\n"), std::string::npos) << r.err;
}

TEST(MainSequence, TwoFilesFeedOneRunAndAMissingOneIsSkipped) {
  kfo_sandbox box;
  box.write("a.ged", "0 @I1@ INDI\n1 NAME A /B/\n");
  box.write("b.ged", "0 @I2@ INDI\n0 @N1@ NOTE hello\n0 TRLR\n");
  run_result r = box.run({"missing.ged", "a.ged", "b.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Can't open GEDCOM file 'missing.ged'\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Processed 5 GEDCOM lines, 2 individuals, 1 notes\n"), std::string::npos) << r.err;
}

TEST(MainSequence, NothingValidEndsTheRun) {
  struct scenario {
    const char* name;
    std::vector<std::string> args;
  };
  const scenario scenarios[] = {
      {"unreadable file only", {"missing.ged"}},
      {"file of malformed lines", {"junk.ged"}},
      {"options but no file", {"--"}},
  };
  for (const auto& s : scenarios) {
    kfo_sandbox box;
    box.write("junk.ged", "no level here\nnor here\n");
    run_result r = box.run(s.args);
    EXPECT_EQ(r.status, 1) << s.name;
    EXPECT_NE(r.err.find("No valid GEDCOM lines found\n"), std::string::npos) << s.name << ": " << r.err;
    EXPECT_EQ(r.err.find("Processing complete"), std::string::npos) << s.name;
  }
}

TEST(MainSequence, ErrorFileIsEmptiedAndReceivesTheReaderWarnings) {
  kfo_sandbox box;
  box.write("KFOERRS.TXT", "left over from an earlier run\n");
  box.write("bad.ged", "0 HEAD\n1\n0 @I1 INDI\n0 TRLR\n");
  run_result r = box.run({"bad.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string warnings =
      "bad.ged: 2: Malformed GEDCOM line ignored\n"
      "bad.ged: 3: Non-terminated cross-reference -- line ignored\n";
  EXPECT_NE(r.err.find(warnings), std::string::npos) << r.err;
  EXPECT_EQ(box.read("KFOERRS.TXT"), warnings);
}

TEST(MainSequence, ReadsTheSampleFamily) {
  kfo_sandbox box;
  run_result r = box.run({std::string(KFO_SOURCE_DIR) + "/examples/sample-family.ged"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find(", 9 individuals, 3 families, 2 sources, 1 notes\n"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kfo_test
