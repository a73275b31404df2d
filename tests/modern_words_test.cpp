// The modern style's words in every language, its dates in words, the day
// of the run, the layout the user chose and the names in links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kfo_runner.h"

namespace {

using kfo_test::kfo_sandbox;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ModernWords : public ::testing::Test {
 protected:
  void SetUp() override {
    // 22 Dec 2026, 12:00 UTC.
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1797940800", 1), 0);
    box.write("sample.ged", slurp(std::string(KFO_SOURCE_DIR) + "/examples/sample-family.ged"));
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // Every page of the site in html/, one after the other.
  std::string all_pages() const {
    std::string pages;
    for (const std::string& file : box.files())
      if (file.rfind("html/", 0) == 0 && file.size() > 5 && file.compare(file.size() - 5, 5, ".html") == 0)
        pages += box.read(file) + "\n";
    return pages;
  }

  std::string run_site(std::vector<std::string> settings, const std::string& gedcom = "sample.ged") {
    std::vector<std::string> args = {"-D", "SITE_STYLE=modern"};
    args.insert(args.end(), settings.begin(), settings.end());
    args.push_back(gedcom);
    const kfo_test::run_result result = box.run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return all_pages();
  }

  kfo_sandbox box;
};

// English words as the sample's English pages show them, each of which
// the pages of every other language must be without.
const char* const english_phrases[] = {
    ">Home<",           ">Persons<",       ">Surnames<",       "Index of persons", "Index of surnames",
    "Family tree of",   "Written on",      "Made with",        "Father: ",         "Mother: ",
    ">Children<",       ">Siblings<",      ">Events<",         ">Event<",          ">Place<",
    ">Details<",        "presumed living", "Cited by",         " persons<",        " families<",
    "(born ",           " January ",       " February ",       " March ",          " October ",
    "&ndash; about 1",  "between 18",      "Author: ",         ">Ancestors<",      ">Descendants<",
    "used surnames",    ">Places<",        "Index of places",  "Map of places",    "Places within",
    "No place has map", ">Who<",           ">Search<",         "No person found.", "more letters",
    "not be read",      "of a given name", "needs JavaScript",
};

TEST_F(ModernWords, NoEnglishWordIsLeftInAnyOtherLanguage) {
  const std::string english = run_site({});
  for (const char* phrase : english_phrases) EXPECT_NE(english.find(phrase), std::string::npos) << phrase;
  struct language_case {
    const char* language;
    const char* lang_attribute;
    const char* home_word;  // as the Latin-1 pages hold it
  };
  const language_case languages[] = {
      {"French", "fr", ">Accueil<"}, {"Dutch", "nl", ">Startpagina<"},       {"german", "de", ">Startseite<"},
      {"NORWEGIAN", "no", ">Hjem<"}, {"Italian", "it", ">Pagina iniziale<"}, {"Swedish", "sv", ">Startsida<"},
      {"Danish", "da", ">Forside<"}, {"Finnish", "fi", ">Etusivu<"},
  };
  for (const language_case& c : languages) {
    SCOPED_TRACE(c.language);
    const std::string pages = run_site({"-D", std::string("LANGUAGE=") + c.language});
    EXPECT_NE(pages.find(std::string("<html lang=\"") + c.lang_attribute + "\">"), std::string::npos);
    EXPECT_NE(pages.find(c.home_word), std::string::npos);
    for (const char* phrase : english_phrases) EXPECT_EQ(pages.find(phrase), std::string::npos) << phrase;
  }
}

// Accented words reach the pages as the ISO 8859-1 bytes they declare.
TEST_F(ModernWords, AccentedWordsAreUtf8) {
  const std::string pages = run_site({"-D", "LANGUAGE=French"});
  EXPECT_NE(pages.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(pages.find(">\xC3\x89v\xC3\xA9nements<"), std::string::npos);
  EXPECT_NE(pages.find("22 d\xC3\xA9"
                       "cembre 2026"),
            std::string::npos);
}

// A word the user sets wins over the language's; the others stay
// translated. An empty word counts as unset.
TEST_F(ModernWords, WordsSetByTheUserWin) {
  box.write("options.tpl", "define set_options {\n set MOTHER_WORD to \"Mama\"\n set HOME_WORD to \"\"\n}\n");
  const std::string pages = run_site({"-D", "LANGUAGE=German", "-D", "FATHER_WORD=\"Papa\""});
  EXPECT_NE(pages.find("Papa: "), std::string::npos);
  EXPECT_EQ(pages.find("Vater"), std::string::npos);
  EXPECT_NE(pages.find("Mama: "), std::string::npos);
  EXPECT_EQ(pages.find("Mutter"), std::string::npos);
  EXPECT_NE(pages.find(">Startseite<"), std::string::npos);
  EXPECT_NE(pages.find(">Kinder<"), std::string::npos);
}

// One person per kind of date, each the birth of its own person.
constexpr const char* dated =
    "0 HEAD\n1 CHAR ANSI\n"
    "0 @I1@ INDI\n1 NAME Exact /Day/\n1 BIRT\n2 DATE 5 MAR 1801\n"
    "0 @I2@ INDI\n1 NAME About /Year/\n1 BIRT\n2 DATE ABT 1802\n"
    "0 @I3@ INDI\n1 NAME Calculated /Year/\n1 BIRT\n2 DATE CAL 1803\n"
    "0 @I4@ INDI\n1 NAME Estimated /Year/\n1 BIRT\n2 DATE est 1804\n"
    "0 @I5@ INDI\n1 NAME Before /Day/\n1 BIRT\n2 DATE BEF 7 JUN 1805\n"
    "0 @I6@ INDI\n1 NAME After /Month/\n1 BIRT\n2 DATE AFT DEC 1806\n"
    "0 @I7@ INDI\n1 NAME Between /Years/\n1 BIRT\n2 DATE BET 1807 AND 1808\n"
    "0 @I8@ INDI\n1 NAME Period /Months/\n1 BIRT\n2 DATE FROM MAR 1809 TO 1 OCT 1810\n"
    "0 @I9@ INDI\n1 NAME Phrase /Only/\n1 BIRT\n2 DATE about the war\n"
    "0 TRLR\n";

struct date_case {
  const char* page;
  const char* german;
  const char* finnish;
  const char* english;
};

const date_case date_cases[] = {
    {"I1", "5. M\xC3\xA4rz 1801", "5. maaliskuuta 1801", "5 March 1801"},
    {"I2", "um 1802", "noin 1802", "about 1802"},
    {"I3", "errechnet 1803", "laskettu 1803", "calculated 1803"},
    {"I4", "gesch\xC3\xA4tzt 1804", "arvioitu 1804", "estimated 1804"},
    {"I5", "vor 7. Juni 1805", "ennen 7. kes\xC3\xA4kuuta 1805", "before 7 June 1805"},
    {"I6", "nach Dezember 1806", "aikaisintaan joulukuu 1806", "after December 1806"},
    {"I7", "zwischen 1807 und 1808", "aikav\xC3\xA4lill\xC3\xA4 1807 &ndash; 1808", "between 1807 and 1808"},
    {"I8", "von M\xC3\xA4rz 1809 bis 1. Oktober 1810", "ajalla maaliskuu 1809 &ndash; 1. lokakuuta 1810",
     "from March 1809 to 1 October 1810"},
    {"I9", "about the war", "about the war", "about the war"},
};

TEST_F(ModernWords, DatesAreWrittenInTheLanguage) {
  box.write("dated.ged", dated);
  for (const char* language : {"German", "Finnish", "English"}) {
    SCOPED_TRACE(language);
    run_site({"-D", std::string("LANGUAGE=") + language, "-D", "LIVING_CUTOFF_YEAR=0"}, "dated.ged");
    for (const date_case& c : date_cases) {
      SCOPED_TRACE(c.page);
      const std::string want = std::string(language) == "German"    ? c.german
                               : std::string(language) == "Finnish" ? c.finnish
                                                                    : c.english;
      const std::string page = box.read(std::string("html/d0000/") + c.page + ".html");
      EXPECT_NE(page.find("<td class=\"date\">" + want + "</td>"), std::string::npos) << want;
    }
  }
}

// The day of the run on the home page and at every page's foot, in the
// language; the month names and date words are the user's when set.
TEST_F(ModernWords, TheDayOfTheRunIsReadable) {
  const std::string english = run_site({});
  EXPECT_NE(box.read("html/index.html").find("<p>Written on 22 December 2026.</p>"), std::string::npos);
  EXPECT_NE(english.find("&middot; 22 December 2026</footer>"), std::string::npos);
  run_site({"-D", "LANGUAGE=Dutch", "-D", "MONTH_WORDS=\"jan feb mrt apr mei jun jul aug sep okt nov dec\""});
  EXPECT_NE(box.read("html/index.html").find("<p>Gemaakt op 22 dec 2026.</p>"), std::string::npos);
}

// A link holds the name and nothing after it, whatever blanks the slashes
// of the NAME value leave.
TEST_F(ModernWords, NameLinksEndAtTheName) {
  box.write("names.ged",
            "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME John  /Smith/\n1 FAMS @F1@\n"
            "0 @I2@ INDI\n1 NAME /Doe/ Jane\n1 FAMS @F1@\n0 @I3@ INDI\n1 NAME Baby /Smith/\n1 FAMC @F1@\n"
            "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n");
  const std::string pages = run_site({}, "names.ged");
  EXPECT_NE(pages.find(">John Smith</a>"), std::string::npos);
  EXPECT_NE(pages.find(">Doe Jane</a>"), std::string::npos);
  EXPECT_NE(pages.find("<h1>Baby Smith</h1>"), std::string::npos);
  EXPECT_EQ(pages.find(" </a>"), std::string::npos);
  EXPECT_EQ(pages.find("  "), std::string::npos);
}

// The style's layout gives way to the one a user set, by -D or in an
// options file; what nobody set stays the style's.
TEST_F(ModernWords, LayoutSettingsTheUserGaveAreKept) {
  run_site({});
  EXPECT_TRUE(box.exists("html/d0000/I1.html"));
  box.write("options.tpl", "define set_options {\n set INDEX_WIDTH to 3\n}\n");
  run_site({"-D", "INDIVIDUALS_PER_FILE=4", "-D", "FILES_PER_DIRECTORY=0"});
  EXPECT_TRUE(box.exists("html/g0000000.html"));
  EXPECT_TRUE(box.exists("html/g0000002.html"));
  EXPECT_FALSE(box.exists("html/d0000/I1.html"));
  // Nine persons, three names to an index page.
  EXPECT_TRUE(box.exists("html/ind0003.html"));
  EXPECT_TRUE(box.exists("html/sources.html"));
  const std::string home = box.read("html/index.html");
  EXPECT_NE(home.find("Index of persons"), std::string::npos);
}

// GIVEN_SETTINGS names what the options file and -D assigned, and not
// what do_initialize or the defaults did, nor variables that are no
// settings.
TEST_F(ModernWords, GivenSettingsNameWhatTheUserSet) {
  box.write("options.tpl", "define set_options {\n set JOBS to 2\n set HOME_WORD to \"x\"\n}\n");
  box.write("own.tpl", "define do_initialize { set NOTES_PER_FILE to 3 print \"[\" GIVEN_SETTINGS \"]\" ; }\n");
  const kfo_test::run_result result =
      box.run({"-D", "OUTPUT_PROGRAM=\"own.tpl\"", "-D", "INDEX_WIDTH=3", "-D", "GENERATE_MUSTRA=0", "sample.ged"});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::size_t open = result.out.find('[');
  ASSERT_NE(open, std::string::npos);
  const std::string given = result.out.substr(open, result.out.find(']') - open + 1);
  for (const char* name : {" JOBS ", " INDEX_WIDTH ", " GENERATE_MUSTRA ", " OUTPUT_PROGRAM "})
    EXPECT_NE(given.find(name), std::string::npos) << name << " in " << given;
  for (const char* name : {"NOTES_PER_FILE", "HOME_WORD", "LANGUAGE"})
    EXPECT_EQ(given.find(name), std::string::npos) << name << " in " << given;
}

}  // namespace
