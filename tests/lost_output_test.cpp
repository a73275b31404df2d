// Output that does not reach its file is a failure, named on the console
// and in the error file: a run that lost a page, the MUSTRA file, the
// error file or a dump ends with status 1 instead of reporting success.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

// One person whose note makes her page far larger than the others.
std::string family_with_a_long_note() {
  std::string ged = "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 NOTE Start";
  for (int i = 0; i < 4000; ++i) ged += "\n2 CONT A line of the long note that makes this page large.";
  ged += "\n0 @I2@ INDI\n1 NAME Bo /Lee/\n0 TRLR\n";
  return ged;
}

TEST(LostOutput, APageBeyondTheFileSizeLimitFailsTheRun) {
  kfo_sandbox box;
  box.write("family.ged", family_with_a_long_note());
  // 64 blocks hold every page but Ann's; SIGXFSZ is ignored so that the
  // write fails instead of killing the run.
  const std::string command = "cd '" + box.dir().string() +
                              "' && (trap '' XFSZ; ulimit -f 64; exec '" KFO_EXECUTABLE
                              "' -D INDIVIDUALS_PER_FILE=0 -D FILES_PER_DIRECTORY=0 family.ged) "
                              ">out.txt 2>err.txt; echo $? > status";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string err = box.read("err.txt");
  EXPECT_EQ(box.read("status"), "1\n") << err;
  EXPECT_NE(err.find("Failed to write output file I1.htm\n"), std::string::npos) << err;
  EXPECT_EQ(err.find("Failed to write output file I2.htm"), std::string::npos) << err;
  // The run goes on with the other pages and says that it is complete.
  EXPECT_NE(err.find("Creating I2.htm\n"), std::string::npos) << err;
  EXPECT_NE(err.find("Processing complete\n"), std::string::npos) << err;
  EXPECT_NE(box.read("KFOERRS.TXT").find("Failed to write output file I1.htm\n"), std::string::npos);
  EXPECT_NE(box.read("html/I2.htm").find("</HTML>\n"), std::string::npos);
}

TEST(LostOutput, ADumpOrAnErrorFileOnAFullDeviceFailsTheRun) {
  kfo_sandbox box;
  run_result dump = box.run({"-t", "/dev/full"});
  EXPECT_EQ(dump.status, 1);
  EXPECT_EQ(dump.err, "Dumping built-in template\nFailed to write output file /dev/full\n");

  // A warning is written to the error file, which cannot hold it.
  box.write("family.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMS @F9@\n0 TRLR\n");
  run_result warned = box.run({"-D", "ERROR_FILE=\"/dev/full\"", "family.ged"});
  EXPECT_EQ(warned.status, 1) << warned.err;
  EXPECT_NE(warned.err.find("Undefined cross-reference ID: 'F9'"), std::string::npos) << warned.err;
  const std::string last_lines = "Processing complete\nFailed to write output file /dev/full\n";
  ASSERT_GE(warned.err.size(), last_lines.size());
  EXPECT_EQ(warned.err.substr(warned.err.size() - last_lines.size()), last_lines) << warned.err;

  // Without a failure the status stays 0.
  run_result fine = box.run({"family.ged"});
  EXPECT_EQ(fine.status, 0) << fine.err;
}

}  // namespace
}  // namespace kfo_test
