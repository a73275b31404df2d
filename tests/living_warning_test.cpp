// With the cutoff rule of the living off, a run that shows persons born in
// the last hundred years without a recorded death says so at its end, with
// the setting that hides them; the status stays 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

// 2020-06-01: persons born in or after 1920 may be alive.
constexpr const char* moment = "1590969600";

const std::string recent =
    "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1930\n"                  // shown, perhaps alive
    "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 BIRT\n2 DATE 1925\n1 DEAT Y\n"                // died
    "0 @I3@ INDI\n1 NAME Cy /Lee/\n1 BIRT\n2 DATE 1850\n"                           // too old
    "0 @I4@ INDI\n1 NAME Di /Lee/\n1 BIRT\n2 DATE 1920\n"                           // the first year counts
    "0 @I5@ INDI\n1 NAME Ed /Lee/\n1 BIRT\n2 DATE 1960\n1 NOTE !LIVING\n0 TRLR\n";  // hidden already

TEST(LivingWarning, SaysHowManyAreShownAndHowToHideThem) {
  const std::string two =
      "Warning: 2 persons born in or after 1920 without a recorded death are shown with details; to hide the "
      "details of persons presumed living, set LIVING_CUTOFF_YEAR (for example -D LIVING_CUTOFF_YEAR=1920)\n";
  const std::string one =
      "Warning: 1 person born in or after 1920 without a recorded death is shown with details; to hide the "
      "details of persons presumed living, set LIVING_CUTOFF_YEAR (for example -D LIVING_CUTOFF_YEAR=1920)\n";
  struct {
    const char* what;
    std::string gedcom;
    std::vector<std::string> args;
    std::string warning;
  } cases[] = {
      {"cutoff off", recent, {}, two},
      {"one person", "0 HEAD\n0 @I1@ INDI\n1 BIRT\n2 DATE 2001\n0 TRLR\n", {}, one},
      {"cutoff set", recent, {"-D", "LIVING_CUTOFF_YEAR=1990"}, ""},
      {"nobody recent", "0 HEAD\n0 @I1@ INDI\n1 BIRT\n2 DATE 1800\n0 TRLR\n", {}, ""},
  };
  ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", moment, 1), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kfo_sandbox box;
    box.write("family.ged", c.gedcom);
    std::vector<std::string> args = c.args;
    args.push_back("family.ged");
    const run_result r = box.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(box.read("KFOERRS.TXT"), c.warning);
    // On the console it is the last word before the closing line.
    EXPECT_EQ(r.err.substr(r.err.size() - c.warning.size() - 20), c.warning + "Processing complete\n");
  }
  ::unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace kfo_test
