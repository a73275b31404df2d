// SOURCE_DATE_EPOCH: the moment of TODAY comes from the environment, so
// that two runs on the same input write the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

const std::string sample = std::string(KFO_SOURCE_DIR) + "/examples/sample-family.ged";

class SourceDateEpoch : public ::testing::Test {
 protected:
  // Each test sets the variable in the test process itself, so it is removed here, which runs even
  // after a failed ASSERT, and no value carries over into a later test.
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

TEST_F(SourceDateEpoch, TwoRunsOfTheSampleWriteIdenticalSites) {
  // 2026-12-22 00:00:00 UTC.
  setenv("SOURCE_DATE_EPOCH", "1797897600", 1);
  kfo_sandbox first;
  kfo_sandbox second;
  const run_result a = first.run({sample});
  ASSERT_EQ(a.status, 0) << a.err;
  const run_result b = second.run({sample});
  ASSERT_EQ(b.status, 0) << b.err;

  ASSERT_EQ(first.files(), second.files());
  // Two equally empty sites would also match, so a minimum number of files is required before the
  // bytes are compared.
  ASSERT_GT(first.files().size(), 5u);
  for (const std::string& file : first.files()) EXPECT_EQ(first.read(file), second.read(file)) << file;
  // TODAY is that moment, in the "C" locale and Coordinated Universal Time.
  const std::string today = "Tue Dec 22 00:00:00 2026 GMT";
  // rfind with position 0 matches only at the very start, so the result 0 means that the file
  // begins with this line.
  EXPECT_EQ(first.read("html/mustra.txt").rfind(";; KINFOLIO v3.5e-WIN31 (Sep 26 1998), " + today + "\n", 0), 0u);
  EXPECT_NE(first.read("html/persons.htm").find("<META NAME=\"Date\" content=\"" + today + "\">"), std::string::npos);
}

TEST_F(SourceDateEpoch, ReachesTodayInEveryFormOfTheTime) {
  struct epoch_case {
    const char* value;
    const char* today;
  };
  // 86399 is 23 * 3600 + 59 * 60 + 59, the last second of the first day. 4102444800 is above
  // 2147483647, so it fails if the seconds pass through a signed 32-bit number.
  const epoch_case cases[] = {
      {"0", "Thu Jan  1 00:00:00 1970 GMT"},
      {"86399", "Thu Jan  1 23:59:59 1970 GMT"},
      {"4102444800", "Fri Jan  1 00:00:00 2100 GMT"},
  };
  for (const epoch_case& c : cases) {
    setenv("SOURCE_DATE_EPOCH", c.value, 1);
    kfo_sandbox box;
    box.write("today.tpl", "define set_options {\n  print TODAY ;\n}\n");
    const run_result r = box.run({"-f", "today.tpl"});
    EXPECT_EQ(r.out, "KINFOLIO v3.5e-WIN31 (Sep 26 1998)\n\n" + std::string(c.today) + "\n") << c.value;
  }
}

TEST_F(SourceDateEpoch, AValueThatIsNoNumberOfSecondsEndsTheRun) {
  // Each value breaks a different reading: no digits, digits with a tail, a sign, an exponent, a
  // leading blank, and twenty digits, more than 64 bits hold.
  for (const char* value : {"soon", "12abc", "-1", "1e9", " 12", "99999999999999999999"}) {
    setenv("SOURCE_DATE_EPOCH", value, 1);
    kfo_sandbox box;
    const run_result r = box.run({sample});
    EXPECT_EQ(r.status, 1) << value;
    EXPECT_EQ(r.err, "SOURCE_DATE_EPOCH must be a number of seconds since 1970-01-01 00:00:00 UTC\n") << value;
    // The run must stop before it creates the output directory.
    EXPECT_FALSE(box.exists("html")) << value;
  }
}

TEST_F(SourceDateEpoch, AnEmptyValueCountsAsUnset) {
  setenv("SOURCE_DATE_EPOCH", "", 1);
  kfo_sandbox box;
  const run_result r = box.run({sample});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(box.exists("html/mustra.txt"));
}

}  // namespace
}  // namespace kfo_test
