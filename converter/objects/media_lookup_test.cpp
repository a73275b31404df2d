/*
 * Tests the way from the text of a media reference to a file on disk. The first test feeds
 * split_media_reference text alone and compares the parts it returns. The others build a small
 * folder in the temporary directory, pass it through real_folder, and look files up with
 * find_below and find_trailing_below, which report through the caller's escaped flag when a path
 * leads outside.
 */
#include "media_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kfo {
namespace {

// The components are compared for refused references too: "../../etc/passwd" is refused and still
// yields its four parts.
struct reference_case {
  const char* reference;
  std::vector<std::string> components;
  bool absolute;
  bool refused;
};

// A drive followed by a separator is dropped and makes the reference absolute, while "C:a.jpg"
// stays one component and is refused for its colon. "" and "/" are refused with no component left
// to look up.
TEST(MediaLookup, ReferencesAreTakenApartAndEscapesRefused) {
  const reference_case cases[] = {
      {"photos/a.jpg", {"photos", "a.jpg"}, false, false},
      {"./photos//a.jpg", {"photos", "a.jpg"}, false, false},
      {"C:\\Users\\x\\Pictures\\a.jpg", {"Users", "x", "Pictures", "a.jpg"}, true, false},
      {"\\\\server\\share\\a.jpg", {"server", "share", "a.jpg"}, true, false},
      {"/home/x/a.jpg", {"home", "x", "a.jpg"}, true, false},
      {"file:///home/x/a.jpg", {"home", "x", "a.jpg"}, true, false},
      {"FILE://host/a.jpg", {"a.jpg"}, true, false},
      {"../../etc/passwd", {"..", "..", "etc", "passwd"}, false, true},
      {"photos\\..\\..\\x", {"photos", "..", "..", "x"}, false, true},
      {"C:a.jpg", {"C:a.jpg"}, false, true},
      {"a.jpg:stream", {"a.jpg:stream"}, false, true},
      {"a\x01.jpg", {"a\x01.jpg"}, false, true},
      {"", {}, false, true},
      {"/", {}, true, true},
  };
  for (const reference_case& c : cases) {
    SCOPED_TRACE(c.reference);
    const media_reference parts = split_media_reference(c.reference);
    EXPECT_EQ(parts.components, c.components);
    EXPECT_EQ(parts.absolute, c.absolute);
    EXPECT_EQ(parts.refused, c.refused);
  }
}

// A folder with a photo, a link to a file outside it and a link inside it.
class MediaLookupFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    top_ = std::filesystem::temp_directory_path() / ("kfo_lookup_" + std::to_string(::getpid()));
    // Leftovers of an earlier run with the same id must go first, since create_symlink throws when
    // the link already exists.
    std::filesystem::remove_all(top_);
    std::filesystem::create_directories(top_ / "folder/Pictures");
    std::ofstream(top_ / "folder/Pictures/a.jpg") << "photo";
    std::ofstream(top_ / "secret.txt") << "secret";
    std::filesystem::create_symlink(top_ / "secret.txt", top_ / "folder/out.jpg");
    // A relative link target counts from the folder holding the link, so this one leads to
    // folder/Pictures/a.jpg.
    std::filesystem::create_symlink("Pictures/a.jpg", top_ / "folder/in.jpg");
    // A failed lookup becomes an empty string, and the assertion then keeps the test body from
    // running.
    folder_ = real_folder((top_ / "folder").string()).value_or("");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(top_); }

  std::filesystem::path top_;
  std::string folder_;
};

TEST_F(MediaLookupFolder, OnlyFilesWhoseRealPathStaysInsideAreFound) {
  bool escaped = false;
  std::optional<found_media> found = find_below(folder_, "Pictures/a.jpg", escaped);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->relative, "Pictures/a.jpg");
  EXPECT_EQ(found->real_path, folder_ + "/Pictures/a.jpg");
  found = find_below(folder_, "in.jpg", escaped);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->real_path, folder_ + "/Pictures/a.jpg");
  // Two hits, one of them through a link, must leave the flag as it was.
  EXPECT_FALSE(escaped);
  EXPECT_FALSE(find_below(folder_, "out.jpg", escaped));
  EXPECT_TRUE(escaped);
  // Cleared by hand, so that the last check shows that neither a folder nor a missing file raises
  // the flag.
  escaped = false;
  EXPECT_FALSE(find_below(folder_, "Pictures", escaped));  // a folder is no file
  EXPECT_FALSE(find_below(folder_, "missing.jpg", escaped));
  EXPECT_FALSE(escaped);
  EXPECT_FALSE(real_folder((top_ / "secret.txt").string()));
}

// Of the tails of Users, x, Pictures, a.jpg only "Pictures/a.jpg" exists in the folder; a bare
// a.jpg does not lie at its top.
TEST_F(MediaLookupFolder, TrailingComponentsAreTriedLongestFirst) {
  bool escaped = false;
  std::optional<found_media> found =
      find_trailing_below(folder_, split_media_reference("C:\\Users\\x\\Pictures\\a.jpg").components, escaped);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->relative, "Pictures/a.jpg");
  // The file secret.txt exists beside the folder, not in it, so no tail of the reference may reach
  // it.
  EXPECT_FALSE(find_trailing_below(folder_, split_media_reference("/x/secret.txt").components, escaped));
}

}  // namespace
}  // namespace kfo
