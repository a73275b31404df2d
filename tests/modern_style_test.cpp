// The modern style as kfo runs it: the program it chooses, its default
// cutoff of the living and what an explicit setting changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace {

using kfo_test::kfo_sandbox;

// Ada was born 1950 and Old Tom 1890; the runs take place in 2001.
constexpr const char* two_births =
    "0 HEAD\n1 CHAR ANSI\n"
    "0 @I1@ INDI\n1 NAME Ada /Young/\n1 BIRT\n2 DATE 1950\n"
    "0 @I2@ INDI\n1 NAME Tom /Old/\n1 BIRT\n2 DATE 1890\n"
    "0 TRLR\n";

class ModernStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1000000000", 1), 0);
    box.write("two.ged", two_births);
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  kfo_sandbox box;
};

struct cutoff_case {
  std::vector<std::string> settings;
  bool ada_shown;
  bool tom_shown;
};

TEST_F(ModernStyle, PresumesTheLastHundredYearsLivingUnlessTheCutoffIsSet) {
  const cutoff_case cases[] = {
      {{"-D", "SITE_STYLE=modern"}, false, true},
      {{"-D", "SITE_STYLE=modern", "-D", "LIVING_CUTOFF_YEAR=0"}, true, true},
      {{"-D", "LIVING_CUTOFF_YEAR=1800", "-D", "SITE_STYLE=modern"}, false, false},
  };
  for (const cutoff_case& c : cases) {
    SCOPED_TRACE(c.settings[c.settings.size() - 1]);
    std::vector<std::string> args = c.settings;
    args.push_back("two.ged");
    ASSERT_EQ(box.run(args).status, 0);
    const std::string ada = box.read("html/d0000/I1.html");
    const std::string tom = box.read("html/d0000/I2.html");
    ASSERT_NE(ada.find("Ada"), std::string::npos);
    EXPECT_EQ(ada.find("1950") != std::string::npos, c.ada_shown);
    EXPECT_EQ(tom.find("1890") != std::string::npos, c.tom_shown);
  }
}

// The classic style keeps its rule: nobody is hidden without the setting.
TEST_F(ModernStyle, ClassicStyleHasNoDefaultCutoff) {
  ASSERT_EQ(box.run({"two.ged"}).status, 0);
  EXPECT_NE(box.read("html/persons.htm").find("1950"), std::string::npos);
  EXPECT_FALSE(box.exists("html/style.css"));
}

TEST_F(ModernStyle, OwnOutputProgramWinsOverTheStyle) {
  box.write("own.tpl",
            "define do_initialize { set GENERATE_MUSTRA to 0 }\n"
            "define do_individuals i { print \"own \" i.xref ; }\n");
  ASSERT_EQ(box.run({"-D", "SITE_STYLE=modern", "-D", "OUTPUT_PROGRAM=\"own.tpl\"", "two.ged"}).status, 0);
  EXPECT_FALSE(box.exists("html/style.css"));
  EXPECT_FALSE(box.exists("html/index.html"));
  int own_pages = 0;
  for (const std::string& file : box.files())
    if (file.rfind("html/d", 0) == 0 && box.read(file).rfind("own I", 0) == 0) ++own_pages;
  EXPECT_GT(own_pages, 0);
}

// The stylesheet and the home page are files of the site's record: a
// later classic run into the same folder removes them with the rest.
TEST_F(ModernStyle, NamedFilesBelongToTheSiteRecord) {
  ASSERT_EQ(box.run({"-D", "SITE_STYLE=modern", "two.ged"}).status, 0);
  ASSERT_TRUE(box.exists("html/style.css"));
  EXPECT_NE(box.read("html/.kinfolio-files").find("style.css"), std::string::npos);
  ASSERT_EQ(box.run({"two.ged"}).status, 0);
  EXPECT_FALSE(box.exists("html/style.css"));
  EXPECT_FALSE(box.exists("html/index.html"));
  EXPECT_TRUE(box.exists("html/persons.htm"));
}

// A given name in the file's own Windows Latin-1 (o acute, the euro sign) and
// beyond it (L with stroke, a character reference): the modern pages hold
// UTF-8, as their meta element says; the classic pages and an own program
// without UTF8_PAGES keep the bytes; UTF8_PAGES gives an own program UTF-8.
TEST_F(ModernStyle, PagesAreInUtf8WhereUtf8PagesIsSet) {
  box.write("names.ged",
            "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Krak\xf3w\x80 /Jan/\n"
            "0 @I2@ INDI\n1 NAME &#321;ucja /Nowak/\n0 TRLR\n");
  box.write("own.tpl",
            "define do_initialize { set GENERATE_MUSTRA to 0 }\n"
            "define do_individuals i { print i.name.fullname ; }\n");
  struct page_case {
    std::vector<std::string> args;
    const char* page;
    bool utf8;
  };
  const page_case cases[] = {
      {{"-D", "SITE_STYLE=modern", "names.ged"}, "html/d0000/I1.html", true},
      {{"names.ged"}, "html/persons.htm", false},
      {{"-D", "OUTPUT_PROGRAM=\"own.tpl\"", "-D", "INDIVIDUALS_PER_FILE=0", "names.ged"}, "html/d0000/I1.htm", false},
      {{"-D", "OUTPUT_PROGRAM=\"own.tpl\"", "-D", "INDIVIDUALS_PER_FILE=0", "-D", "UTF8_PAGES=1", "names.ged"},
       "html/d0000/I1.htm",
       true},
  };
  for (const page_case& c : cases) {
    std::string settings;
    for (const std::string& arg : c.args) settings += arg + " ";
    SCOPED_TRACE(settings);
    ASSERT_EQ(box.run(c.args).status, 0);
    const std::string page = box.read(c.page);
    EXPECT_EQ(page.find("Krak\xc3\xb3w\xe2\x82\xac") != std::string::npos, c.utf8);
    EXPECT_EQ(page.find("Krak\xf3w\x80") != std::string::npos, !c.utf8);
  }
  ASSERT_EQ(box.run(cases[0].args).status, 0);
  const std::string modern = box.read("html/persons.html");
  EXPECT_NE(modern.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(modern.find("&#321;ucja"), std::string::npos);
}

}  // namespace
