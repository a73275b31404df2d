// Where a run of the converter happens, where its site lands and what the
// launch script is given.
#include "converter_launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "launch_script.h"

namespace kinfolio {
namespace {

namespace fs = std::filesystem;
using words = std::vector<std::string>;

// Gives each test its own tree with one real file, home/genealogy/family.ged. The tests use home
// as the front end's current folder.
class LaunchFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kinfolio-launch-XXXXXX").string();
    // The returned pointer refers to the local pattern, and the assignment to root_ copies the
    // name before that string goes away.
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "home" / "genealogy");
    std::ofstream(root_ / "home" / "genealogy" / "family.ged") << "0 HEAD\n";
  }
  // This also clears the run folders that a test creates below home.
  void TearDown() override { fs::remove_all(root_); }
  // Only joins names, so it serves for paths that do not exist as well.
  std::string at(const std::string& relative) const { return (root_ / relative).string(); }
  fs::path root_;
};

// The rows cover a relative, an absolute and a dotted way to the same file, which must all end in
// one path and one run folder.
TEST_F(LaunchFolders, KfoRunsInTheFolderOfTheGedcomFile) {
  const std::string home = at("home");
  struct example {
    std::string field;
    std::string gedcom;
    std::string run_folder;
  };
  // Only the folder has to exist, not the file: home/family.ged is never created, yet its run
  // folder is home because home is there.
  const example examples[] = {
      {"genealogy/family.ged", at("home/genealogy/family.ged"), at("home/genealogy")},
      {at("home/genealogy/family.ged"), at("home/genealogy/family.ged"), at("home/genealogy")},
      {"./genealogy/../genealogy/family.ged", at("home/genealogy/family.ged"), at("home/genealogy")},
      {"family.ged", at("home/family.ged"), home},
      // A folder that is not there: kfo runs where the front end does and
      // reports the missing file itself.
      {"nowhere/family.ged", at("home/nowhere/family.ged"), home},
      {"", "", home},
  };
  for (const auto& e : examples) {
    // The result feeds the next call, as it does in plan_launch, so each row checks both steps
    // together.
    const std::string gedcom = gedcom_path(e.field, home);
    EXPECT_EQ(gedcom, e.gedcom) << e.field;
    EXPECT_EQ(run_folder_for(gedcom, home), e.run_folder) << e.field;
  }
}

// No fixture is needed, since the site folder is worked out as text and "/g" need not exist.
TEST(SiteFolder, TheTargetDirectoryOrTheLastDefineOfItSaysWhereTheSiteGoes) {
  struct example {
    const char* destination;  // in the table, or none
    words additional;
    const char* site;
  };
  // Rows with additional words show that these beat the table and that the last definition wins.
  // "-D" may stand apart from its definition or be joined to it, and quotes around the value are
  // dropped. A similar name or a "-D" with nothing after it leaves the default.
  const example examples[] = {
      {nullptr, {}, "/g/html"},
      {"my site", {}, "/g/my site"},
      {"/srv/www/family/", {}, "/srv/www/family"},
      {"../public", {}, "/public"},
      {"", {}, "/g"},
      {"my site", {"-D", "DESTINATION_DIRECTORY=other"}, "/g/other"},
      {nullptr, {"-DDESTINATION_DIRECTORY=\"quoted\""}, "/g/quoted"},
      {nullptr, {"-D", "DESTINATION_DIRECTORY=a", "-D", "DESTINATION_DIRECTORY=b"}, "/g/b"},
      {nullptr, {"-D", "LANGUAGE=French", "-D", "DESTINATION_DIRECTORY_X=c"}, "/g/html"},
      {nullptr, {"-D"}, "/g/html"},
  };
  for (const auto& e : examples) {
    option_table table;
    // A null destination leaves the option out of the table and gives "/g/html", while an empty
    // text is a value of its own and gives "/g", the run folder.
    if (e.destination) table.set_option("DESTINATION_DIRECTORY", std::optional<std::string_view>(e.destination));
    EXPECT_EQ(site_folder_for(table, e.additional, "/g"), e.site) << (e.destination ? e.destination : "(none)");
  }
  option_table table;
  table.set_option("DESTINATION_DIRECTORY", 5);  // not a string: kfo refuses it; the default is shown
  EXPECT_EQ(site_folder_for(table, {}, "/g"), "/g/html");
}

TEST(FileUrl, EveryByteOutsideTheUnreservedOnesIsEscaped) {
  // The third slash is the path's own first one.
  EXPECT_EQ(file_url("/home/me/html"), "file:///home/me/html");
  // The percent sign has to be escaped too, or a reader of the URL would take it as the start of
  // an escape.
  EXPECT_EQ(file_url("/home/me/My Family #2/100%/site"), "file:///home/me/My%20Family%20%232/100%25/site");
  // The letter takes two bytes in UTF-8, and each is escaped by itself.
  EXPECT_EQ(file_url("/home/j\xC3\xB6rg/a~b_c-d.e"), "file:///home/j%C3%B6rg/a~b_c-d.e");
  EXPECT_EQ(file_url("/a?b&c=d\"e'f"), "file:///a%3Fb%26c%3Dd%22e%27f");
}

TEST_F(LaunchFolders, TheRunsFilesLiveInAPrivateFolderOfTheRuntimeDirectory) {
  EXPECT_EQ(run_files_parent("/run/user/1000", "/var/tmp"), "/run/user/1000");
  // An empty variable is passed over just like an unset one.
  EXPECT_EQ(run_files_parent("", "/var/tmp"), "/var/tmp");
  EXPECT_EQ(run_files_parent(std::nullopt, std::nullopt), "/tmp");
  EXPECT_EQ(run_files_parent(std::nullopt, ""), "/tmp");

  std::optional<std::string> first = make_run_files(at("home"));
  std::optional<std::string> second = make_run_files(at("home"));
  // Stops the test here if either folder is missing, because the lines below dereference both.
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(fs::path(*first).parent_path(), fs::path(at("home")));
  // The mask keeps the nine permission bits, and only the owner's three may be set, which is mode
  // 0700.
  EXPECT_EQ(fs::status(*first).permissions() & fs::perms::all, fs::perms::owner_all);
  // mkdtemp creates just the last folder of the path, so a missing parent means no folder at all.
  EXPECT_EQ(make_run_files(at("absent/folder")), std::nullopt);
}

TEST_F(LaunchFolders, ThePlanPassesTheTemplateAndTheAbsoluteGedcomPathToKfo) {
  option_table table;
  table.set_option("DESTINATION_DIRECTORY", std::optional<std::string_view>("web"));
  // The run files' folder does not exist here; planning only puts names together and needs nothing
  // in it.
  const converter_launch launch =
      plan_launch(table, "-D LANGUAGE=French", "genealogy/family.ged", at("home"), "/run/user/7/kinfolio-run-x");
  EXPECT_EQ(launch.run_folder, at("home/genealogy"));
  EXPECT_EQ(launch.run_files, "/run/user/7/kinfolio-run-x");
  EXPECT_EQ(launch.options_template, "/run/user/7/kinfolio-run-x/KFOOPTS.TMP");
  EXPECT_EQ(launch.arguments, (words{"-f", "/run/user/7/kinfolio-run-x/KFOOPTS.TMP", "-D", "LANGUAGE=French",
                                     at("home/genealogy/family.ged")}));
  // The relative "web" is taken from the GEDCOM file's folder, not from home, where the front end
  // runs.
  EXPECT_EQ(launch.site_folder, at("home/genealogy/web"));

  // The script takes its own values first, each one argument, then kfo's.
  EXPECT_EQ(launch_script_arguments("/run/user/7/kinfolio-run-x/kinfolio-run.sh", "/usr/bin/kfo", launch),
            (words{"/run/user/7/kinfolio-run-x/kinfolio-run.sh", "/usr/bin/kfo", at("home/genealogy"),
                   "/run/user/7/kinfolio-run-x/KFOOPTS.TMP", at("home/genealogy/web"),
                   file_url(at("home/genealogy/web")), "-f", "/run/user/7/kinfolio-run-x/KFOOPTS.TMP", "-D",
                   "LANGUAGE=French", at("home/genealogy/family.ged")}));
}

}  // namespace
}  // namespace kinfolio
