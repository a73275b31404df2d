/*
 * Checks which names may be removed, and the exact bytes of the record after a complete run
 * followed by an incomplete one.
 */
#include "site_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "site_test_support.h"

namespace kfo {
namespace {

// A single trailing slash is taken off before the parts are checked: "d0000/" passes as "d0000",
// while "/" leaves an empty name and is refused.
TEST(SiteRecord, OnlyNamesInsideTheSiteMayBeRemoved) {
  const struct {
    const char* name;
    bool removable;
  } cases[] = {
      {"persons.htm", true},
      {"d0000/g0000001.htm", true},
      {"d0000/", true},
      {"index/sur0001.htm", true},
      {"../outside.txt", false},
      {"d0000/../../x", false},
      {"/etc/passwd", false},
      {"./x.htm", false},
      {"a//b.htm", false},
      {"", false},
      {"/", false},
      {".kinfolio-files", false},
      {"..", false},
      {"d0000/.", false},
      {"~2E~2E.htm", true},
  };
  for (const auto& c : cases) EXPECT_EQ(removable_site_name(c.name), c.removable) << c.name;
  // The length is given because a plain literal would end at the zero byte and test "a", which is
  // removable.
  EXPECT_FALSE(removable_site_name(std::string("a\0b", 3)));
}

// Read as binary to compare the line ends too; a missing record gives an empty string.
std::string saved_record() {
  std::ifstream in(site_record_name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record names each file and directory once, in byte order, whatever
// the order and the repeats in which the run wrote them; an incomplete run
// keeps the last run's names too.
TEST(SiteRecord, KeepsEveryNameOnceInByteOrder) {
  testing_support::scratch_directory scratch;
  {
    site_record record;
    record.load();
    // Directories are not named here, yet "a/b/c.htm" must bring "a/" and "a/b/" into the record.
    for (const char* name : {"d0001/I2.htm", "style.css", "d0000/I1.htm", "d0001/I3.htm", "style.css", "a/b/c.htm"})
      record.written(name);
    record.finish_complete();
  }
  EXPECT_EQ(saved_record(),
            "a/\na/b/\na/b/c.htm\nd0000/\nd0000/I1.htm\nd0001/\nd0001/I2.htm\nd0001/I3.htm\nstyle.css\n");
  {
    site_record record;
    record.load();
    record.written("d0002/I4.htm");
    record.written("style.css");
    // Merges both runs' names: "style.css", written by both, still stands once.
    record.finish_incomplete();
  }
  EXPECT_EQ(saved_record(),
            "a/\na/b/\na/b/c.htm\nd0000/\nd0000/I1.htm\nd0001/\nd0001/I2.htm\nd0001/I3.htm\nd0002/\nd0002/"
            "I4.htm\nstyle.css\n");
}

}  // namespace
}  // namespace kfo
