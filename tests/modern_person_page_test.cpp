// The person pages of the modern style on one small family
// (tests/fixtures/modern/person_page.ged): facts in date order whatever
// the form of their dates, half-siblings, the ancestor chart with a missing
// grandparent and a line that loops, three generations of descendants, the
// living kept to their names, citations in full and the surname counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace {

using kfo_test::kfo_sandbox;

std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The part of a page from one heading to the next.
std::string section(const std::string& page, const std::string& heading) {
  const std::size_t start = page.find("<h2>" + heading + "</h2>");
  if (start == std::string::npos) return "";
  const std::size_t end = page.find("<h2>", start + 4);
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class ModernPersonPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1797897600", 1), 0);
    box.copy_fixture("modern/person_page.ged");
    ASSERT_EQ(box.run({"-D", "SITE_STYLE=modern", "-D", "JOBS=1", "person_page.ged"}).status, 0);
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  std::string page(const std::string& xref) const { return box.read("html/d0000/" + xref + ".html"); }

  kfo_sandbox box;
};

// Written out of order in the file, one fact for each form of date.
TEST_F(ModernPersonPage, FactsInDateOrderThenTheUndated) {
  const std::string events = section(page("I1"), "Events");
  const char* const in_order[] = {
      "50 BCE",
      "12 February 1830/31",
      "JULIAN 20 Feb 1831",
      "FRENCH_R 01 VEND 0040",
      "between 1855 and 1870",
      "before 1860",
      ">1860<",
      "after 1860",
      "HEBREW 01 TSH 5622",
      "1 March 1900",
      "5 March 1900",
      ">Sir<",
      "12 High Street",
      "Village school",
      ">Baronet<",
  };
  std::size_t last = 0;
  for (const char* text : in_order) {
    SCOPED_TRACE(text);
    const std::size_t at = events.find(text);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last);
    last = at;
  }
  // Type, cause, age from the birth in another calendar, the address.
  EXPECT_NE(events.find("<td class=\"what\">Graduation</td>"), std::string::npos);
  EXPECT_NE(events.find("<div>Cause: Fever</div><div>Age: 69</div>"), std::string::npos);
  EXPECT_NE(events.find("HEBREW 01 TSH 5622</td><td></td><td><div>Age: 30</div>"), std::string::npos);
  EXPECT_NE(events.find("Address: 12 High Street<br>"), std::string::npos);
  EXPECT_NE(page("I1").find("<p>Title: Sir, Baronet</p>"), std::string::npos);
}

TEST_F(ModernPersonPage, HalfSiblingsThroughEitherParentAreMarked) {
  const std::string parents = section(page("I1"), "Parents");
  EXPECT_NE(parents.find("I4.html\">Lucy Smith</a></li>"), std::string::npos);
  EXPECT_NE(
      parents.find("Harry Smith</a> <span class=\"life\">(born 1840)</span> <span class=\"muted\">(half-sibling)"),
      std::string::npos);
  EXPECT_NE(parents.find("Rose Green</a> <span class=\"life\">(born 1845)</span> <span class=\"muted\">(half-sibling)"),
            std::string::npos);
  EXPECT_EQ(count_of(parents, "half-sibling"), 2u);
  // Harry's half-siblings are the children of his father's first family.
  EXPECT_EQ(count_of(section(page("I6"), "Parents"), "half-sibling"), 2u);
}

// Eve's mother is missing; Old Smith is the child of Main Smith, so the
// line loops, and each chart still stops after four generations.
TEST_F(ModernPersonPage, AncestorChartOfFourGenerations) {
  const std::string chart = section(page("I1"), "Ancestors");
  EXPECT_EQ(count_of(chart, "<span class=\"box\">"), 7u);
  for (const char* xref : {"I1", "I2", "I3", "I7", "I8", "I13", "I14"})
    EXPECT_EQ(count_of(chart, std::string("/") + xref + ".html\""), 1u) << xref;
  // Lists of parents under Main, Adam, George and Eve; none under Old Smith.
  EXPECT_EQ(count_of(chart, "<ul>"), 4u);
  const std::string looped = section(page("I14"), "Ancestors");
  EXPECT_EQ(count_of(looped, "<span class=\"box\">"), 7u);
  EXPECT_EQ(count_of(looped, "/I14.html\""), 1u);
  EXPECT_EQ(section(page("I13"), "Ancestors"), "");
}

TEST_F(ModernPersonPage, DescendantsToThreeGenerations) {
  const std::string descendants = section(page("I1"), "Descendants");
  for (const char* xref : {"I16", "I17", "I18", "I14", "I7", "I2"})
    EXPECT_NE(descendants.find(std::string("/") + xref + ".html\""), std::string::npos) << xref;
  EXPECT_EQ(descendants.find("I19.html"), std::string::npos);
  EXPECT_EQ(section(page("I19"), "Descendants"), "");
}

// Lucy (born 1990), Grace (1999) and Pat (1991) are presumed living: their
// dates and places, and the marriage with Pat, appear on no page.
TEST_F(ModernPersonPage, TheLivingShowTheirNamesOnly) {
  EXPECT_NE(section(page("I1"), "Ancestors").find("Grace Hidden</a></span>"), std::string::npos);
  int pages = 0;
  for (const std::string& file : box.files()) {
    if (file.rfind("html/", 0) != 0 || file.find(".html") == std::string::npos) continue;
    ++pages;
    const std::string text = box.read(file);
    for (const char* hidden : {"1990", "1991", "1999", "2015", "Secretville"})
      EXPECT_EQ(text.find(hidden), std::string::npos) << file << ": " << hidden;
  }
  EXPECT_GT(pages, 18);
  EXPECT_NE(page("I1").find("Pat Now</a></p>"), std::string::npos);
}

TEST_F(ModernPersonPage, CitationsInFull) {
  EXPECT_NE(section(page("I1"), "Sources")
                .find("<li id=\"c1\">1. <a href=\"../sources.html#S1\">Parish register of Townsville</a> &middot; "
                      "Rev. Green &middot; <i>Townsville parish, 1900</i>, p. 12 (01 Jan 1900)"
                      "<blockquote>Born to Adam and Eve</blockquote> <span class=\"muted\">Quality: primary "
                      "evidence</span></li>"),
            std::string::npos);
}

TEST_F(ModernPersonPage, SurnameCountsAndTheMostUsed) {
  EXPECT_NE(box.read("html/surnames.html").find("#I2\">Smith</a> <span class=\"count\">(9)</span>"), std::string::npos);
  const std::string home = box.read("html/index.html");
  const std::size_t list = home.find(
      "<h2>Most used surnames</h2>\n<ol class=\"surnames\">\n<li><a href=\"persons.html#I2\">Smith</a> "
      "<span class=\"count\">(9)</span></li>\n<li><a href=\"persons.html#I12\">Green</a> "
      "<span class=\"count\">(2)</span></li>\n<li><a href=\"persons.html#I3\">Jones</a>");
  EXPECT_NE(list, std::string::npos);
  EXPECT_EQ(count_of(home, "<span class=\"count\">"), 8u);
}

TEST_F(ModernPersonPage, FourWorkersWriteTheSameSite) {
  kfo_sandbox four;
  four.copy_fixture("modern/person_page.ged");
  ASSERT_EQ(four.run({"-D", "SITE_STYLE=modern", "-D", "JOBS=4", "person_page.ged"}).status, 0);
  ASSERT_EQ(four.files(), box.files());
  for (const std::string& file : box.files()) EXPECT_EQ(four.read(file), box.read(file)) << file;
}

}  // namespace
