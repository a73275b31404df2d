#include "fuzz_input.h"

#include <gtest/gtest.h>

#include "option_store.h"
#include "reporter.h"

namespace kfo {
namespace {

// A fuzz entry runs many inputs in one process: a fatal error must end the
// input alone, and nothing the input set may reach the next one.
TEST(FuzzInput, AFatalErrorEndsTheInputAndItsSettingsAreUndone) {
  const std::int16_t code_page_before = options().dos_code_page;
  bool ended = false;
  std::string console;
  {
    fuzz_input guard;
    options().dos_code_page = 863;
    try {
      report().note("before\n");
      report().fatal("No valid GEDCOM lines found\n");
    } catch (const fatal_end&) {
      ended = true;
    }
    console = guard.console();
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(console, "before\nNo valid GEDCOM lines found\n");
  EXPECT_EQ(options().dos_code_page, code_page_before);
}

TEST(FuzzInput, OutsideAGuardAFatalErrorStillEndsTheProcess) {
  EXPECT_EXIT(report().fatal("No valid GEDCOM lines found\n"), ::testing::ExitedWithCode(1),
              "No valid GEDCOM lines found");
}

}  // namespace
}  // namespace kfo
