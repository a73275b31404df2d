#include "site_record.h"

#include <gtest/gtest.h>

namespace kfo {
namespace {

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
  EXPECT_FALSE(removable_site_name(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace kfo
