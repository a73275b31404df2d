// Pages as files: creation, replacement, the messages of a page that cannot
// be created or lost output, directories and the destination directory.
#include "page_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// An unchanged page keeps its time where a file could have been before the
// run: in the top directory and in a directory that was there at the
// survey. A directory made since holds only what the run wrote, and its
// pages are written without reading an old one.
TEST(PageFiles, OnlyPagesInPlacesThatWereThereAtTheSurveyAreComparedWithTheOldOnes) {
  scratch_directory scratch;
  const struct timespec old_times[2] = {{1600000000, 0}, {1600000000, 0}};
  auto plant = [&](const std::string& name) {
    std::ofstream(name) << "same bytes";
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), old_times, 0), 0) << name;
  };
  auto kept_time = [](const std::string& name) {
    struct stat s {};
    EXPECT_EQ(::stat(name.c_str(), &s), 0) << name;
    return s.st_mtim.tv_sec == 1600000000;
  };
  std::filesystem::create_directory("d0000");
  plant("top.htm");
  plant("d0000/I1.htm");
  page_files pages;
  pages.survey_top_directory();
  // Made behind the run's back after the survey: taken as new.
  std::filesystem::create_directory("d0001");
  plant("d0001/I2.htm");
  pages.make_directory("d0001");
  const struct {
    const char* name;
    bool keeps_time;
  } cases[] = {{"top.htm", true}, {"d0000/I1.htm", true}, {"d0001/I2.htm", false}};
  for (const auto& c : cases) {
    write_page(pages, c.name, "same bytes");
    EXPECT_EQ(kept_time(c.name), c.keeps_time) << c.name;
    std::ifstream in(c.name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "same bytes") << c.name;
  }
}

// Pages written one after another each reach their own file whole, also
// when one is still open as the next is created.
TEST(PageFiles, PagesOpenTogetherKeepTheirOwnBytes) {
  scratch_directory scratch;
  page_files pages;
  const std::string long_text(100000, 'x');
  output_sink first = pages.create("first.htm");
  output_sink second = pages.create("second.htm");
  ASSERT_TRUE(first.is_open() && second.is_open());
  first.write(long_text);
  second.write("second");
  first.write("end");
  pages.close(first, "first.htm");
  output_sink third = pages.create("third.htm");
  third.write("third");
  pages.close(second, "second.htm");
  pages.close(third, "third.htm");
  const std::map<std::string, std::string> files = scratch.listing();
  EXPECT_EQ(files.at("first.htm"), long_text + "end");
  EXPECT_EQ(files.at("second.htm"), "second");
  EXPECT_EQ(files.at("third.htm"), "third");
}

}  // namespace
}  // namespace kfo
