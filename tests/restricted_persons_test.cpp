// Persons whose RESN line withholds their details (confidential, privacy,
// locked; 5.5.1 and 7.0 spellings) are shown as presumed living in the
// person style, the family-group style and mustra.txt, whatever the
// cutoff rule says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {
namespace {

// Ann, Bo and Cy are restricted; Di is not.
constexpr const char* restricted_family =
    "0 HEAD\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 RESN privacy\n1 BIRT\n2 DATE 1801\n2 PLAC Hiddenville\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Bo /Lee/\n1 SEX M\n1 RESN CONFIDENTIAL, LOCKED\n1 BIRT\n2 DATE 1802\n2 PLAC Secretburg\n"
    "1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Cy /Lee/\n1 RESN Locked\n1 DEAT\n2 DATE 1890\n2 PLAC Quietton\n1 OCCU Miller\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Di /Day/\n1 BIRT\n2 DATE 1850\n2 PLAC Openfield\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n1 MARR\n2 DATE 1820\n"
    "0 TRLR\n";

struct style_case {
  const char* name;
  // Extra arguments for the run, placed before the input file's name.
  std::vector<std::string> settings;
  // The pages that show the restricted persons.
  std::vector<std::string> pages;
};

// The three restricted records write RESN differently: in lower case, as a list in capitals, and
// in mixed case. Their years, 1801 to 1890, are too old for a living person, so only RESN can
// account for the withheld details.
TEST(RestrictedPersons, AreShownAsLivingInBothStylesAndLeftOutOfMustra) {
  const style_case styles[] = {
      {"person style", {}, {"I1.htm", "I2.htm", "I3.htm"}},
      {"family-group style", {"-D", "FAMILY_GROUPS=1"}, {"F1.htm"}},
  };
  for (const style_case& style : styles) {
    SCOPED_TRACE(style.name);
    kfo_sandbox box;
    box.write("family.ged", restricted_family);
    // With both counts at 0 the pages lie directly below html/ under the names listed in the
    // cases, and the note's own wording makes it easy to find.
    std::vector<std::string> args = {"-D", "INDIVIDUALS_PER_FILE=0",           "-D", "FILES_PER_DIRECTORY=0",
                                     "-D", "LIVING_NOTE=\"Details withheld.\""};
    args.insert(args.end(), style.settings.begin(), style.settings.end());
    args.push_back("family.ged");
    const run_result r = box.run(args);
    ASSERT_EQ(r.status, 0) << r.err;

    bool di_shown = false;
    for (const std::string& file : box.files()) {
      // The input file in the sandbox holds every detail searched for below, so only the site's
      // files are read.
      if (file.rfind("html/", 0) != 0) continue;
      const std::string text = box.read(file);
      // 1820 is the marriage year from the family record, which has no RESN of its own; it must be
      // withheld because of the spouses.
      for (const char* detail : {"Hiddenville", "1801", "Secretburg", "1802", "Quietton", "1890", "Miller", "1820"})
        EXPECT_EQ(text.find(detail), std::string::npos) << detail << " in " << file;
      di_shown = di_shown || text.find("Openfield") != std::string::npos;
    }
    EXPECT_TRUE(di_shown) << "the person without a restriction keeps her details";
    for (const std::string& page : style.pages)
      EXPECT_NE(box.read("html/" + page).find("Details withheld."), std::string::npos) << page;

    const std::string mustra = box.read("html/mustra.txt");
    // Surnames stand in capitals here, as DAY does below, so LEE would show any of the three.
    EXPECT_EQ(mustra.find("LEE"), std::string::npos) << mustra;
    EXPECT_NE(mustra.find("|DAY|Di /DAY/|1850|Openfield|||\n"), std::string::npos) << mustra;
  }
}

}  // namespace
}  // namespace kfo_test
