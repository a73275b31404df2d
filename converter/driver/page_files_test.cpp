// Pages as files: creation, replacement, the messages of a page that cannot
// be created or lost output, directories and the destination directory.
#include "page_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "reporter.h"
#include "site_test_support.h"

namespace kfo {
namespace {

using testing_support::scratch_directory;

struct messages {
  std::string console;
  std::string error_file;
};

// Creates `name`, writes `text` into it when it opened, and closes it.
messages write_page(page_opener& pages, const std::string& name, std::string_view text) {
  messages said;
  report().capture(&said.console, &said.error_file);
  output_sink page = pages.create(name);
  if (page.is_open()) {
    page.write(text);
    pages.close(page, name);
  }
  report().stop_capture();
  return said;
}

TEST(PageFiles, CreateReplacesAnExistingFileAndCloseKeepsItWhole) {
  scratch_directory scratch;
  std::ofstream("persons.htm") << "older and longer contents";
  page_files pages;
  const messages said = write_page(pages, "persons.htm", std::string(100000, 'x') + "end\n");
  EXPECT_EQ(said.console, "Creating persons.htm\n");
  EXPECT_EQ(said.error_file, "");
  EXPECT_EQ(scratch.listing().at("persons.htm"), std::string(100000, 'x') + "end\n");
}

TEST(PageFiles, APageThatCannotBeCreatedIsReportedOnTheConsoleAndInTheErrorFile) {
  scratch_directory scratch;
  page_files pages;
  const messages said = write_page(pages, "d0000/g0000001.htm", "lost");
  EXPECT_EQ(said.console, "Creating d0000/g0000001.htm\nFailed to create output_file file d0000/g0000001.htm\n");
  EXPECT_EQ(said.error_file, "Failed to create output file d0000/g0000001.htm\n");
  EXPECT_TRUE(scratch.listing().empty());
}

// In a child process, as lost output marks the whole run a failure: the
// console is its standard error, the error file's text is checked there.
TEST(PageFiles, OutputThatDidNotReachTheFileIsReportedWhenItCloses) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  auto write_to_a_full_device = [] {
    std::string error_file;
    report().capture(nullptr, &error_file);
    page_files pages;
    output_sink page = pages.create("/dev/full");
    page.write("more than the device takes\n");
    pages.close(page, "/dev/full");
    const bool reported = error_file == "Failed to write output file /dev/full\n" && report().output_lost();
    std::exit(reported ? 3 : 4);
  };
  EXPECT_EXIT(write_to_a_full_device(), ::testing::ExitedWithCode(3),
              ::testing::Eq("Creating /dev/full\nFailed to write output file /dev/full\n"));
}

TEST(PageFiles, AsksTheFileSystemOncePerDirectory) {
  scratch_directory scratch;
  page_files pages;
  pages.make_directory("d0000");
  EXPECT_TRUE(std::filesystem::is_directory("d0000"));
  std::filesystem::remove("d0000");
  pages.make_directory("d0000");
  EXPECT_FALSE(std::filesystem::exists("d0000"));
  pages.make_directory("d0001");
  EXPECT_TRUE(std::filesystem::is_directory("d0001"));
  EXPECT_EQ(write_page(pages, "d0001/g0000000.htm", "x").console, "Creating d0001/g0000000.htm\n");
}

TEST(PageFiles, TheTopDirectoryIsMadeOrTakenAsItIsAndEntered) {
  scratch_directory scratch;
  page_files pages;
  const std::filesystem::path site = std::filesystem::current_path();
  std::filesystem::create_directory("existing");
  EXPECT_TRUE(pages.enter_top_directory("existing"));
  EXPECT_EQ(std::filesystem::current_path(), site / "existing");
  EXPECT_TRUE(pages.enter_top_directory("html"));
  EXPECT_EQ(std::filesystem::current_path(), site / "existing" / "html");
  std::ofstream("taken") << "a file in the way";
  EXPECT_FALSE(pages.enter_top_directory("taken"));
  EXPECT_EQ(std::filesystem::current_path(), site / "existing" / "html");
}

// Before the survey every name may exist; after it, only the names the top
// directory held, in any letter case, those the run wrote since, and every
// name with a directory in it.
TEST(PageFiles, TheSurveyOfTheTopDirectorySparesLookupsOfFilesThatAreNotThere) {
  scratch_directory scratch;
  std::ofstream("I1.inc") << "hook";
  std::filesystem::create_directory("d0000");
  page_files pages;
  EXPECT_TRUE(pages.may_exist("I2.inc"));
  pages.survey_top_directory();
  EXPECT_TRUE(pages.may_exist("I1.inc"));
  EXPECT_TRUE(pages.may_exist("i1.INC"));
  EXPECT_FALSE(pages.may_exist("I2.inc"));
  EXPECT_FALSE(pages.may_exist("I1.img"));
  EXPECT_TRUE(pages.may_exist("d0000/I2.inc"));
  EXPECT_TRUE(pages.may_exist("../I2.inc"));
  std::ofstream("I3.inc") << "made by someone else after the survey";
  EXPECT_FALSE(pages.may_exist("I3.inc"));
  write_page(pages, "I2.inc", "written by the run");
  EXPECT_TRUE(pages.may_exist("I2.inc"));
  pages.record_written("I4.inc");
  EXPECT_TRUE(pages.may_exist("I4.inc"));
}

}  // namespace
}  // namespace kfo
