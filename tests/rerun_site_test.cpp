// A site is exactly its last run's: a re-run into the same directory
// removes the pages the earlier run wrote and this one does not, leaves the
// user's own files alone, and keeps the file time of every page whose bytes
// did not change, so that an upload copies only what changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

namespace fs = std::filesystem;

const std::string family =
    "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1990\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Bob /Lee/\n"
    "1 SEX M\n1 FAMS @F1@\n0 @I3@ INDI\n1 NAME Cy /Lee/\n1 FAMC @F1@\n1 NOTE A note.\n0 @F1@ FAM\n1 HUSB @I2@\n"
    "1 WIFE @I1@\n1 CHIL @I3@\n0 TRLR\n";
const std::string other_family = "0 HEAD\n0 @P7@ INDI\n1 NAME Dee /Moss/\n0 TRLR\n";

// The files below html/, relative to it, the record aside.
std::vector<std::string> site_files(const kfo_sandbox& box) {
  std::vector<std::string> names;
  for (const std::string& name : box.files())
    if (name.rfind("html/", 0) == 0 && name != "html/.kinfolio-files") names.push_back(name.substr(5));
  return names;
}

// The user's own files in the site: include hooks and a picture.
void put_user_files(const kfo_sandbox& box) {
  box.write("html/I1.img", "<IMG SRC=\"ann.jpg\">\n");
  box.write("html/I3.inc", "<P>More on Cy.</P>\n");
  box.write("html/ann.jpg", "jpeg bytes");
}

TEST(RerunSite, ASecondRunLeavesExactlyItsOwnFilesBesideTheUsersFiles) {
  const std::vector<std::string> one_page_each = {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0"};
  struct second_run {
    const char* what;
    std::vector<std::string> args;
    std::string gedcom;
  } cases[] = {
      {"family groups with a living cutoff after the person style",
       {"-D", "FAMILY_GROUPS=1", "-D", "LIVING_CUTOFF_YEAR=1950"},
       family},
      {"another file", {}, other_family},
      {"another layout", {"-D", "INDIVIDUALS_PER_FILE=2", "-D", "FILES_PER_DIRECTORY=1"}, family},
  };
  for (const second_run& c : cases) {
    SCOPED_TRACE(c.what);
    // What the second run writes into a directory of its own.
    kfo_sandbox alone;
    alone.write("family.ged", c.gedcom);
    std::vector<std::string> args = c.args;
    if (c.args.empty() || c.args[1] != "INDIVIDUALS_PER_FILE=2")
      args.insert(args.begin(), one_page_each.begin(), one_page_each.end());
    args.push_back("family.ged");
    ASSERT_EQ(alone.run(args).status, 0);
    std::vector<std::string> expected = site_files(alone);
    for (const char* user_file : {"I1.img", "I3.inc", "ann.jpg"}) expected.push_back(user_file);
    std::sort(expected.begin(), expected.end());

    kfo_sandbox box;
    put_user_files(box);
    box.write("family.ged", family);
    std::vector<std::string> first = one_page_each;
    first.push_back("family.ged");
    const run_result before = box.run(first);
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_TRUE(box.exists("html/I1.htm"));
    box.write("family.ged", c.gedcom);
    const run_result after = box.run(args);
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(site_files(box), expected);
    EXPECT_EQ(box.read("html/I3.inc"), "<P>More on Cy.</P>\n");
  }
}

struct stat status_of(const kfo_sandbox& box, const std::string& name) {
  struct stat s {};
  EXPECT_EQ(::stat((box.dir() / name).c_str(), &s), 0) << name;
  return s;
}

TEST(RerunSite, UnchangedPagesKeepTheirTimeAndChangedOnesAreRewritten) {
  kfo_sandbox box;
  box.write("family.ged", family);
  // One moment for both runs, so that the pages that show it do not differ.
  const std::vector<std::string> args = {"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "family.ged"};
  ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);
  ASSERT_EQ(box.run(args).status, 0);
  // Pages a day older than they are, so that a rewrite shows.
  std::vector<std::string> pages = site_files(box);
  ASSERT_FALSE(pages.empty());
  const struct timespec day_old[2] = {{1699900000, 0}, {1699900000, 0}};
  for (const std::string& page : pages)
    ASSERT_EQ(::utimensat(AT_FDCWD, (box.dir() / "html" / page).c_str(), day_old, 0), 0);
  std::map<std::string, std::string> earlier;
  for (const std::string& page : pages) earlier[page] = box.read("html/" + page);

  // Cy's name changes: his page and the pages that show his name differ.
  std::string changed = family;
  changed.replace(changed.find("Cy /Lee/"), 8, "Cyril /Lee/");
  box.write("family.ged", changed);
  ASSERT_EQ(box.run(args).status, 0);
  ::unsetenv("SOURCE_DATE_EPOCH");
  int kept = 0;
  int rewritten = 0;
  for (const std::string& page : pages) {
    const bool same = box.read("html/" + page) == earlier[page];
    EXPECT_EQ(status_of(box, "html/" + page).st_mtim.tv_sec == 1699900000, same) << page;
    ++(same ? kept : rewritten);
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(rewritten, 0);
}

// A record that names what no run of this converter can have written (a
// damaged or planted one) removes nothing outside the site, nor a directory
// that still holds files.
TEST(RerunSite, TheRecordReachesNothingOutsideTheSite) {
  kfo_sandbox box;
  box.write("outside.txt", "keep");
  box.write("html/sub/keep.txt", "keep");
  box.write("html/.kinfolio-files", "../outside.txt\n" + box.dir().string() + "/outside.txt\nsub/\n./x\n\nold.htm\n");
  box.write("html/old.htm", "stale");
  box.write("family.ged", other_family);
  ASSERT_EQ(box.run({"family.ged"}).status, 0);
  EXPECT_EQ(box.read("outside.txt"), "keep");
  EXPECT_EQ(box.read("html/sub/keep.txt"), "keep");
  EXPECT_FALSE(box.exists("html/old.htm"));
}

// A run that ends early removes nothing, and its record keeps the names of
// both runs, so that the next complete run still cleans up after both.
TEST(RerunSite, ARunEndedByAFatalErrorRemovesNothing) {
  kfo_sandbox box;
  box.write("family.ged", family);
  ASSERT_EQ(box.run({"-D", "INDIVIDUALS_PER_FILE=0", "-D", "FILES_PER_DIRECTORY=0", "family.ged"}).status, 0);
  ASSERT_TRUE(box.exists("html/I3.htm"));
  box.write("stop.tpl",
            "define do_initialize { }\ndefine do_mustra i { print \"m\" ; }\n"
            "define do_index n { print \"index\" ; print n.no_such_qualifier ; }\n");
  box.write("family.ged", other_family);
  const run_result stopped = box.run({"-D", "OUTPUT_PROGRAM=\"stop.tpl\"", "family.ged"});
  ASSERT_EQ(stopped.status, 1) << stopped.err;
  EXPECT_TRUE(box.exists("html/I3.htm"));
  const std::string record = box.read("html/.kinfolio-files");
  EXPECT_NE(record.find("I3.htm\n"), std::string::npos) << record;
  EXPECT_NE(record.find("persons.htm\n"), std::string::npos) << record;

  ASSERT_EQ(box.run({"family.ged"}).status, 0);
  EXPECT_FALSE(box.exists("html/I3.htm"));
}

// Pages that cannot be created make the run fail, after the other pages
// and the closing line, as a full disk does.
TEST(RerunSite, AReadOnlySiteEndsTheRunWithStatusOne) {
  if (::geteuid() == 0) GTEST_SKIP() << "a read-only directory is writable for root";
  kfo_sandbox box;
  box.write("family.ged", family);
  fs::create_directory(box.dir() / "html");
  fs::permissions(box.dir() / "html", fs::perms::owner_read | fs::perms::owner_exec);
  const run_result r = box.run({"family.ged"});
  fs::permissions(box.dir() / "html", fs::perms::owner_all);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Failed to create output_file file persons.htm\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Processing complete\n"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kfo_test
