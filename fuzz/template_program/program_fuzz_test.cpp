// The program fuzz entry runs kfo's own sequence: pages grouped as the page
// phases group them, a fatal error ends the input and not the process, and
// nothing reaches the file system or outlives the input.
#include "program_fuzz.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "option_store.h"
#include "site_test_support.h"

namespace kfo {
namespace {

// Two families whose identifiers place them on two pages of the default
// layout (f0000055 and f0000057).
constexpr const char* two_families = "0 HEAD\n1 CHAR ASCII\n0 @F1@ FAM\n0 @F3@ FAM\n0 TRLR\n";

struct fuzz_case {
  const char* what;
  const char* program;
  std::size_t printed;
};

const fuzz_case cases[] = {
    {"one call per page",
     "define do_initialize { set GENERATE_MUSTRA to 0 print \"i\" , }\n"
     "define do_families f { print \"fam\" , }",
     1 + 2 * 3},
    {"the switches the program sets",
     "define do_initialize { set GENERATE_MUSTRA to 0 set GENERATE_FAMILIES to 0 }\n"
     "define do_families f { print \"fam\" , }",
     0},
    {"a fatal error ends the input", "define do_initialize { print \"ab\" , print (1 / 0) ; }", 2},
    {"so does a missing do_mustra", "define do_initialize { print \"ab\" , }\ndefine do_families f { print \"f\" , }",
     2},
    {"and a program that does not parse", "define do_initialize {", 0},
};

TEST(ProgramFuzz, RunsThePhasesAsKfoAndLeavesNothingBehind) {
  testing_support::scratch_directory scratch;
  for (const fuzz_case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_program_over(c.program, two_families), c.printed);
    EXPECT_EQ(options().generate_mustra, 1);
    EXPECT_EQ(options().generate_families, 1);
    EXPECT_EQ(scratch.listing(), (std::map<std::string, std::string>{}));
  }
}

}  // namespace
}  // namespace kfo
