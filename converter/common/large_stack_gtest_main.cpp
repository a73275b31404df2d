// The main program of the unit and end-to-end tests: the tests run on a
// large stack, as kfo itself does, so that the nesting bounds of the
// template language can be tested at the bounds.
#include <gtest/gtest.h>

#include "large_stack.h"

namespace {

int run_all_tests(void*) { return RUN_ALL_TESTS(); }

}  // namespace

int main(int argc, char** argv) {
  // A death test forked from the thread of the large stack would leave the
  // leak checker without the main thread it knows of; a fresh process for
  // each death test runs it as kfo runs.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::InitGoogleTest(&argc, argv);
  return kfo::run_on_large_stack(run_all_tests, nullptr);
}
