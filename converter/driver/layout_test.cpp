/*
 * Checks the layout arithmetic in two ways. The table test gives compute_layout a hook that only
 * writes down what is assigned, so derived numbers, their order and the warnings can be compared
 * as text. The PublishedLayout fixture installs the real option variables instead, so the same
 * assignments are range-checked and land in the option store. Its tests publish settings first,
 * then compute the layout, and either read the store back or expect the run to end.
 */
#include "layout.h"

#include <gtest/gtest.h>

#include <string>

#include "index_test_people.h"
#include "interpreter.h"
#include "option_store.h"
#include "option_variables.h"
#include "reporter.h"

namespace kfo {
namespace {

using index_fixtures::option_guard;

// What reached the option hook, in order.
std::string published;

// Stands in for the checking hook and leaves the option store alone, so numbers past the maxima
// are recorded here rather than refused.
void record_assignment(interpreter&, std::string_view name, const template_value& value) {
  if (!published.empty()) published += ' ';
  published += std::string(name) + "=" + std::to_string(value.as_integer());
}

// The fields stand in the order in which the cases below fill them by position.
struct settings {
  std::int32_t individuals_per_file;
  std::int32_t files_per_directory;
  std::int32_t number_of_directories;
};

struct layout_case {
  const char* what;
  settings given;
  std::int32_t individuals;
  const char* expected;  // the published assignments
  // The expected text of the console and of the error file alike; empty when nothing is to be
  // reported.
  const char* warnings;
};

// Both texts repeat the wording of compute_layout, final newline included, and are compared whole,
// so a change there must be made here too.
constexpr const char* too_many_directories = "Warning: number of directories exceeds design maximum of 1000\n";
constexpr const char* too_many_files = "Warning: number of files per directory exceeds design maximum of 10000\n";

TEST(ComputeLayout, CompletesAndPublishesTheLayoutNumbers) {
  // Divisions round up. With 10 per file and 100 files, a directory holds 1000, so 2500
  // individuals need 3. With 3 directories for 1000 individuals, each takes 334, which makes 34
  // files of 10. With 3 directories and nobody, the share of 0 is raised to 1, which gives 1
  // individual per file instead of 0.
  const layout_case cases[] = {
      {"defaults with 2500 individuals",
       {10, 100, 0},
       2500,
       "INDIVIDUALS_PER_FILE=10 FILES_PER_DIRECTORY=100 NUMBER_OF_DIRECTORIES=3 SOURCES_PER_FILE=20 "
       "NOTES_PER_FILE=7",
       ""},
      {"directories replace individuals per file",
       {10, 100, 5},
       2000,
       "INDIVIDUALS_PER_FILE=4 FILES_PER_DIRECTORY=100 NUMBER_OF_DIRECTORIES=5 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"directories alone give files per directory",
       {0, 0, 5},
       2000,
       "INDIVIDUALS_PER_FILE=0 FILES_PER_DIRECTORY=400 NUMBER_OF_DIRECTORIES=5 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"directories and individuals per file",
       {10, 0, 5},
       2000,
       "INDIVIDUALS_PER_FILE=10 FILES_PER_DIRECTORY=40 NUMBER_OF_DIRECTORIES=5 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"rounding up",
       {10, 0, 3},
       1000,
       "INDIVIDUALS_PER_FILE=10 FILES_PER_DIRECTORY=34 NUMBER_OF_DIRECTORIES=3 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"a page per person in directories",
       {0, 100, 0},
       2500,
       "INDIVIDUALS_PER_FILE=0 FILES_PER_DIRECTORY=100 NUMBER_OF_DIRECTORIES=25 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"no directories: nothing changes",
       {10, 0, 0},
       2500,
       "INDIVIDUALS_PER_FILE=10 FILES_PER_DIRECTORY=0 NUMBER_OF_DIRECTORIES=0 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"no individuals",
       {10, 100, 0},
       0,
       "INDIVIDUALS_PER_FILE=10 FILES_PER_DIRECTORY=100 NUMBER_OF_DIRECTORIES=0 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"no individuals, directories given",
       {10, 100, 3},
       0,
       "INDIVIDUALS_PER_FILE=1 FILES_PER_DIRECTORY=100 NUMBER_OF_DIRECTORIES=3 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"exactly the most directories",
       {1, 1, 0},
       1000,
       "INDIVIDUALS_PER_FILE=1 FILES_PER_DIRECTORY=1 NUMBER_OF_DIRECTORIES=1000 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"one directory too many",
       {1, 1, 0},
       1001,
       "INDIVIDUALS_PER_FILE=1 FILES_PER_DIRECTORY=1 NUMBER_OF_DIRECTORIES=1001 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       too_many_directories},
      {"exactly the most files",
       {0, 0, 1},
       10000,
       "INDIVIDUALS_PER_FILE=0 FILES_PER_DIRECTORY=10000 NUMBER_OF_DIRECTORIES=1 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       ""},
      {"one file too many",
       {0, 0, 1},
       10001,
       "INDIVIDUALS_PER_FILE=0 FILES_PER_DIRECTORY=10001 NUMBER_OF_DIRECTORIES=1 SOURCES_PER_FILE=20 NOTES_PER_FILE=7",
       too_many_files},
  };
  for (const layout_case& c : cases) {
    option_guard guard;
    options().individuals_per_file = c.given.individuals_per_file;
    options().files_per_directory = c.given.files_per_directory;
    options().number_of_directories = c.given.number_of_directories;
    // Two different values that the calculation does not use: they must come out unchanged, and a
    // mix-up of the two would show.
    options().sources_per_file = 20;
    options().notes_per_file = 7;
    interpreter run;
    run.set_option_hook(record_assignment);
    run.set_initialisation_mode(true);
    published.clear();
    std::string console, error_file;
    // The capture is given the addresses of strings local to this pass of the loop, so it is
    // stopped before they go out of scope.
    report().capture(&console, &error_file);
    compute_layout(run, c.individuals);
    report().stop_capture();
    EXPECT_EQ(published, c.expected) << c.what;
    EXPECT_EQ(console, c.warnings) << c.what;
    EXPECT_EQ(error_file, c.warnings) << c.what;
    // Besides reaching the hook, the number must exist as a global of integer type.
    const template_value* directories = run.find_global("NUMBER_OF_DIRECTORIES");
    ASSERT_NE(directories, nullptr) << c.what;
    EXPECT_TRUE(directories->is_integer()) << c.what;
  }
}

// With the real option hook the store follows the published numbers, and
// a number past the design maximum ends the run right after its warning.
class PublishedLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook goes in before the defaults are assigned, so that they reach the option store as
    // well.
    install_option_variables(run);
    run.set_initialisation_mode(true);
    set_defaults(run);
    run.set_template_name("output");
  }

  option_guard guard;
  interpreter run;
};

TEST_F(PublishedLayout, ReachesTheOptionStore) {
  // Only the directories are given. Each takes 2000 / 5 = 400 individuals, and the default 100
  // files then hold 4 each, which replaces the default 10.
  publish(run, "NUMBER_OF_DIRECTORIES", template_value::integer(5));
  compute_layout(run, 2000);
  EXPECT_EQ(options().individuals_per_file, 4);
  EXPECT_EQ(options().files_per_directory, 100);
  EXPECT_EQ(options().number_of_directories, 5);
  EXPECT_TRUE(options().directories_used());
}

// The defaults of a file too large for them: the files per directory grow
// until the directories fit, then the individuals per file.
TEST_F(PublishedLayout, ALayoutNobodyAskedForGrowsToFitTheDesignMaxima) {
  struct fitted {
    std::int32_t individuals;
    std::int32_t individuals_per_file;
    std::int32_t files_per_directory;
    std::int32_t number_of_directories;
  };
  // For 1000001 the defaults need 1001 directories; 100001 pages over 1000 directories make 101
  // files each, and 1010 individuals per directory need 991. For 100000001 that step gives 10001
  // files, so they stop at 10000, each page takes 11, and 910 directories suffice.
  const fitted cases[] = {
      {1000000, 10, 100, 1000},      // the defaults still fit
      {1000001, 10, 101, 991},       // one more: more files to a directory
      {3000000, 10, 300, 1000},      //
      {100000000, 10, 10000, 1000},  // the most files and directories
      {100000001, 11, 10000, 910},   // then more persons to a page
  };
  for (const fitted& c : cases) {
    // The previous case published its results through the hook, which overwrote the numbers and
    // marked the layout as given; without fresh defaults this case would not grow.
    set_defaults(run);
    std::string console;
    std::string error_file;
    report().capture(&console, &error_file);
    compute_layout(run, c.individuals);
    report().stop_capture();
    EXPECT_EQ(options().individuals_per_file, c.individuals_per_file) << c.individuals;
    EXPECT_EQ(options().files_per_directory, c.files_per_directory) << c.individuals;
    EXPECT_EQ(options().number_of_directories, c.number_of_directories) << c.individuals;
    EXPECT_EQ(console, "") << c.individuals;
    EXPECT_EQ(error_file, "") << c.individuals;
  }
}

// A layout that was asked for, even one that only repeats the defaults,
// keeps its warning and its fatal error.
TEST_F(PublishedLayout, ALayoutAskedForIsNotChanged) {
  // The value equals the default, but its assignment sets layout_given. 3000000 individuals at
  // 1000 per directory then stay at 3000 directories.
  publish(run, "FILES_PER_DIRECTORY", template_value::integer(100));
  // The call runs in a child process, so its exit does not end the tests. Eq compares the whole
  // standard error output, so nothing else may be printed.
  EXPECT_EXIT(compute_layout(run, 3000000), ::testing::ExitedWithCode(1),
              ::testing::Eq(std::string(too_many_directories) +
                            "Output error (output template line 0): Out-of-range value for NUMBER_OF_DIRECTORIES\n"));
}

TEST_F(PublishedLayout, TooManyDirectoriesIsFatalAfterTheWarning) {
  // One file of one individual per directory turns 1001 individuals into 1001 directories. The two
  // numbers published before it are in range.
  publish(run, "FILES_PER_DIRECTORY", template_value::integer(1));
  publish(run, "INDIVIDUALS_PER_FILE", template_value::integer(1));
  EXPECT_EXIT(compute_layout(run, 1001), ::testing::ExitedWithCode(1),
              ::testing::Eq(std::string(too_many_directories) +
                            "Output error (output template line 0): Out-of-range value for NUMBER_OF_DIRECTORIES\n"));
}

TEST_F(PublishedLayout, TooManyFilesIsFatalAfterTheWarning) {
  // Both zeros are needed: with 100 files kept, the calculation would raise the individuals per
  // file to 101 and no maximum would be passed. With neither given, the single directory gets
  // 10001 files.
  publish(run, "FILES_PER_DIRECTORY", template_value::integer(0));
  publish(run, "INDIVIDUALS_PER_FILE", template_value::integer(0));
  publish(run, "NUMBER_OF_DIRECTORIES", template_value::integer(1));
  EXPECT_EXIT(compute_layout(run, 10001), ::testing::ExitedWithCode(1),
              ::testing::Eq(std::string(too_many_files) +
                            "Output error (output template line 0): Out-of-range value for FILES_PER_DIRECTORY\n"));
}

}  // namespace
}  // namespace kfo
