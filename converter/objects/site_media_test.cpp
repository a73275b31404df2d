/*
 * Checks which paths count as plain relative ones, how references name archive entries, and what
 * extraction writes or refuses. The fixture builds a real zip archive on disk and hands it to a
 * site_media, while memory_pages takes the place of the page opener, so that a test can read what
 * was written by its site name.
 */
#include "site_media.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "memory_pages.h"
#include "zip_test_support.h"

namespace kfo {
namespace {

using testing_support::write_zip;

struct path_case {
  const char* path;
  bool plain;
};

// Dots matter only as a whole component, so "..photo" passes where "../photo.jpg" fails. Empty
// components fail too, from a doubled or a trailing slash. The literal with the control byte is
// split because "b" is a hexadecimal digit: unsplit, it would be read as part of the escape.
constexpr path_case path_cases[] = {
    {"photo.jpg", true},
    {"media/2020/photo one.jpg", true},
    {"..photo", true},
    {"", false},
    {"/etc/passwd", false},
    {"../photo.jpg", false},
    {"media/../../x", false},
    {"media/./x", false},
    {"media//x", false},
    {"media/", false},
    {"C:photo.jpg", false},
    {"media\\..\\x", false},
    {"a\x01"
     "b",
     false},
    {".", false},
};

TEST(SiteMedia, PlainRelativePathsStayInsideTheirDirectory) {
  for (const path_case& c : path_cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(is_plain_relative_path(c.path), c.plain);
  }
}

// An archive in a fresh directory, which is also the current directory
// while a test runs, as the destination is while pages are written.
class SiteMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // The process id keeps test processes that run at the same time apart; a folder left by an
    // earlier run is cleared first.
    dir_ = std::filesystem::temp_directory_path() / ("kfo_media_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "site");
    std::string archive = (dir_ / "family.gdz").string();
    ASSERT_TRUE(write_zip(archive, {{"gedcom.ged", "0 TRLR\n"},
                                    {"media/photo one.jpg", "JPEG bytes"},
                                    {"../outside.jpg", "no"},
                                    {"/absolute.jpg", "no"}}));
    std::string problem;
    std::unique_ptr<zip_archive> opened = zip_archive::open(archive, problem);
    ASSERT_NE(opened, nullptr) << problem;
    media_.add_archive(std::move(opened));
    std::filesystem::current_path(dir_ / "site");
  }
  void TearDown() override {
    // Leaves the folder before removing it, so the process does not stand in a directory that is
    // gone.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path previous_;
  std::filesystem::path dir_;
  site_media media_;
};

TEST_F(SiteMediaTest, FileReferencesNameArchiveEntriesAsWrittenOrDecoded) {
  EXPECT_EQ(media_.archive_path("media/photo one.jpg"), std::optional<std::string>("media/photo one.jpg"));
  EXPECT_EQ(media_.archive_path("media/photo%20one.jpg"), std::optional<std::string>("media/photo one.jpg"));
  // "%2" is no complete escape, so decoding cannot turn it into the blank of the entry's name. The
  // next line shows that case counts.
  EXPECT_EQ(media_.archive_path("media/photo%2"), std::nullopt);
  EXPECT_EQ(media_.archive_path("MEDIA/photo one.jpg"), std::nullopt);
  EXPECT_EQ(media_.archive_path(""), std::nullopt);
  EXPECT_EQ(site_media().archive_path("media/photo one.jpg"), std::nullopt);
}

// A FILE line of reference `file`, the serial-th of the run.
media_file file_named(const char* file, std::int32_t serial) {
  // Values not set here are zero. Each file in a test needs its own serial: site_media remembers
  // answers by serial, and a repeated one would bring back the first file's answer.
  media_file f{};
  f.file = file;
  f.serial = serial;
  return f;
}

TEST_F(SiteMediaTest, ExtractionWritesTheFileThroughTheOpenerUnderItsArchiveName) {
  memory_pages pages;
  const media_file escaped = file_named("media/photo%20one.jpg", 0);
  const media_file plain = file_named("media/photo one.jpg", 1);
  const media_file missing = file_named("missing.jpg", 2);
  // With no files there are no entries, so nothing is mapped: the extractions below run on local
  // states without locks.
  media_.prepare({});
  site_media::copy first = media_.extract(escaped, pages);
  EXPECT_EQ(first.result, site_media::outcome::copied);
  EXPECT_EQ(first.site_name, "media/photo one.jpg");
  EXPECT_EQ(pages.page("media/photo one.jpg"), "JPEG bytes");
  // Both references name one entry: one key, told once.
  site_media::copy again = media_.extract(plain, pages);
  EXPECT_EQ(again.key, first.key);
  EXPECT_EQ(again.events, first.events);
  EXPECT_EQ(media_.extract(missing, pages).result, site_media::outcome::not_found);
}

TEST_F(SiteMediaTest, ArchiveNamesThatLeaveTheDestinationAreRefused) {
  memory_pages pages;
  std::int32_t serial = 0;
  for (const char* reference : {"../outside.jpg", "/absolute.jpg"}) {
    SCOPED_TRACE(reference);
    const media_file file = file_named(reference, serial++);
    site_media::copy copy = media_.extract(file, pages);
    EXPECT_EQ(copy.result, site_media::outcome::refused);
    // The name is given even though nothing was copied, so that a message can say which entry was
    // refused.
    EXPECT_EQ(copy.site_name, reference);
  }
  // Refusal has to come before the page opener is asked for anything.
  EXPECT_TRUE(pages.site().empty());
}

}  // namespace
}  // namespace kfo
