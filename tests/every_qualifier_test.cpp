// An output program written for the tests walks every qualifier of every
// kind over a GEDCOM file that holds every structure; the site it writes
// through the real executable is compared with the expected pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

namespace fs = std::filesystem;

TEST(EveryQualifier, SiteMatchesTheExpectedPages) {
  kfo_sandbox box;
  box.copy_fixture("every_structure.ged");
  box.copy_fixture("every_qualifier.tpl");
  run_result r = box.run({"-D", "FILES_PER_DIRECTORY=0", "-D", "INDIVIDUALS_PER_FILE=0", "-D", "INDEX_WIDTH=2", "-D",
                          "SURNAME_WIDTH=2", "-D", "OUTPUT_PROGRAM=\"every_qualifier.tpl\"", "every_structure.ged"});
  ASSERT_EQ(r.status, 0) << r.err;

  const fs::path expected_dir = fixture_path("every_qualifier.expected");
  std::vector<std::string> expected_files;
  for (const auto& entry : fs::directory_iterator(expected_dir))
    expected_files.push_back("html/" + entry.path().filename().string());
  std::sort(expected_files.begin(), expected_files.end());

  std::vector<std::string> written;
  for (const std::string& name : box.files())
    if (name.rfind("html/", 0) == 0) written.push_back(name);
  EXPECT_EQ(written, expected_files);

  for (const std::string& name : expected_files) {
    kfo_sandbox reader;
    EXPECT_EQ(box.read(name), reader.read((expected_dir / fs::path(name).filename()).string())) << name;
  }

  const char* const warnings[] = {
      "Undefined cross-reference ID: 'F9' at GEDCOM line 169\n",
      "ASSO tag in INDI records not yet implemented",
  };
  for (const char* warning : warnings) EXPECT_NE(r.err.find(warning), std::string::npos) << warning << "\n" << r.err;
  EXPECT_NE(r.err.find("Date missing or uninterpretable ("), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kfo_test
