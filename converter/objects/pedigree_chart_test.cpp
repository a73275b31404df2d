// The built-in pedigree chart, drawn through `pedigree x ;` by the real
// interpreter into memory.
#include "pedigree_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::output_error;
using testing_support::run_to_the_end;

// Ann Lee's parents are Bo Lee and Cy Day; Bo's are Dan Lee (who has a FAMC
// link of his own) and Eve Fox; Cy's father is Guy Day, her mother unknown.
// Al's line runs through his fathers Bo, Cy and Di to Di's parents Ed (with
// a FAMC link) and Fa (with one too). Hal's family names an undefined
// husband; Ian has no FAMC at all.
constexpr const char* ancestors_gedcom =
    "0 @I1@ INDI\n1 NAME Ann Lee\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Bo Lee\n1 FAMC @F2@\n"
    "0 @I3@ INDI\n1 NAME Cy Day\n1 FAMC @F3@\n"
    "0 @I4@ INDI\n1 NAME Dan Lee\n1 FAMC @F4@\n"
    "0 @I5@ INDI\n1 NAME Eve Fox\n"
    "0 @I6@ INDI\n1 NAME Guy Day\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n"
    "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n"
    "0 @F3@ FAM\n1 HUSB @I6@\n"
    "0 @F4@ FAM\n"
    "0 @A0@ INDI\n1 NAME Al\n1 FAMC @G1@\n"
    "0 @A1@ INDI\n1 NAME Bo\n1 FAMC @G2@\n"
    "0 @A2@ INDI\n1 NAME Cy\n1 FAMC @G3@\n"
    "0 @A3@ INDI\n1 NAME Di\n1 FAMC @G4@\n"
    "0 @A4@ INDI\n1 NAME Ed\n1 FAMC @F4@\n"
    "0 @A5@ INDI\n1 NAME Fa\n1 FAMC @F4@\n"
    "0 @G1@ FAM\n1 HUSB @A1@\n"
    "0 @G2@ FAM\n1 HUSB @A2@\n"
    "0 @G3@ FAM\n1 HUSB @A3@\n"
    "0 @G4@ FAM\n1 HUSB @A4@\n1 WIFE @A5@\n"
    "0 @H1@ INDI\n1 NAME Hal\n1 FAMC @H2@\n"
    "0 @H2@ FAM\n1 HUSB @NOBODY@\n"
    "0 @J1@ INDI\n1 NAME Ian\n"
    "0 @K1@ INDI\n1 NAME Kim  Two   Blanks\n1 FAMC @K2@\n"
    "0 @K2@ FAM\n1 WIFE @K3@\n"
    "0 @K3@ INDI\n1 NAME Lu   Ma\n";

class PedigreeChart : public object_model_test {
 protected:
  void SetUp() override {
    object_model_test::SetUp();
    load(ancestors_gedcom);
  }

  std::string chart(const template_value& person, std::int16_t depth) {
    site.set_pedigree_depth(depth);
    testing_support::run_result result = run_with(person, "pedigree x ;");
    EXPECT_EQ(result.console, "");
    return result.output;
  }

  // The chart without the link markup around the names.
  std::string bare_chart(const template_value& person, std::int16_t depth) {
    static const std::regex markup(R"(<A HREF="[^"]*">|</A>)");
    return std::regex_replace(chart(person, depth), markup, "");
  }
};

TEST_F(PedigreeChart, TwoGenerations) {
  EXPECT_EQ(bare_chart(record("I1"), 2),
            "<PRE>\n"
            "          _Dan Lee_+\n"
            " _Bo Lee_|\n"
            "|        |_Eve Fox_\n"
            "|\n"
            "|--Ann Lee\n"
            "|\n"
            "|         _Guy Day_\n"
            "|_Cy Day_|\n"
            "         |_________\n"
            "</PRE>\n");
}

TEST_F(PedigreeChart, OneGenerationMarksParentsWithAncestry) {
  EXPECT_EQ(bare_chart(record("I1"), 1),
            "<PRE>\n"
            " _Bo Lee_+\n"
            "|\n"
            "|--Ann Lee\n"
            "|\n"
            "|_Cy Day_+\n"
            "</PRE>\n");
}

TEST_F(PedigreeChart, EveryShownPersonLinksToThePage) {
  EXPECT_EQ(chart(record("I1"), 1),
            "<PRE>\n"
            " <A HREF=\"person:I2\">_Bo Lee_</A>+\n"
            "|\n"
            "|--<A HREF=\"person:I1\">Ann Lee</A>\n"
            "|\n"
            "|<A HREF=\"person:I3\">_Cy Day_</A>+\n"
            "</PRE>\n");
}

// Above depth 3 the last mother stands to the right of her child, and
// carries no plus sign of her own.
TEST_F(PedigreeChart, DeepChartsDrawTheLastPairOnOneLine) {
  EXPECT_EQ(bare_chart(record("A0"), 4),
            "<PRE>\n"
            "                _Ed_+\n"
            "           _Di_|_Fa_\n"
            "      _Cy_|\n"
            "     |    |     ____\n"
            "     |    |____|____\n"
            " _Bo_|\n"
            "|    |          ____\n"
            "|    |     ____|____\n"
            "|    |____|\n"
            "|         |     ____\n"
            "|         |____|____\n"
            "|\n"
            "|--Al\n"
            "|\n"
            "|               ____\n"
            "|          ____|____\n"
            "|     ____|\n"
            "|    |    |     ____\n"
            "|    |    |____|____\n"
            "|____|\n"
            "     |          ____\n"
            "     |     ____|____\n"
            "     |____|\n"
            "          |     ____\n"
            "          |____|____\n"
            "</PRE>\n");
}

TEST_F(PedigreeChart, MissingParentsAreEmptySlots) {
  const std::string without_parents =
      "<PRE>\n"
      "    __\n"
      " __|\n"
      "|  |__\n"
      "|\n"
      "|--<A HREF=\"person:J1\">Ian</A>\n"
      "|\n"
      "|   __\n"
      "|__|\n"
      "   |__\n"
      "</PRE>\n";
  EXPECT_EQ(chart(record("J1"), 2), without_parents);
  // A husband link to the empty record gives no father either.
  std::string undefined_husband = chart(record("H1"), 2);
  EXPECT_EQ(undefined_husband, std::regex_replace(without_parents, std::regex("J1\">Ian"), "H1\">Hal"));
}

TEST_F(PedigreeChart, RunsOfBlanksShowAndCountAsOne) {
  EXPECT_EQ(bare_chart(record("K1"), 1),
            "<PRE>\n"
            " _______\n"
            "|\n"
            "|--Kim Two Blanks\n"
            "|\n"
            "|_Lu Ma_\n"
            "</PRE>\n");
}

// Widths grow with the longest name, however long: a name past 32765 bytes
// still gets its closing underscore and widens the empty slots beside it.
TEST_F(PedigreeChart, AVeryLongNameWidensItsColumn) {
  const std::string long_name(40000, 'a');
  load("0 @L1@ INDI\n1 NAME Kid\n1 FAMC @L2@\n0 @L2@ FAM\n1 HUSB @L3@\n0 @L3@ INDI\n1 NAME " + long_name + "\n");
  EXPECT_EQ(bare_chart(record("L1"), 1),
            "<PRE>\n"
            " _" +
                long_name +
                "_\n"
                "|\n"
                "|--Kid\n"
                "|\n"
                "|" +
                std::string(40002, '_') +
                "\n"
                "</PRE>\n");
}

TEST_F(PedigreeChart, AnAbsentIndividualIsAChartOfEmptySlots) {
  EXPECT_EQ(chart(template_value::reference(KIND_INDIVIDUAL, nullptr), 1),
            "<PRE>\n"
            " __\n"
            "|\n"
            "|--\n"
            "|\n"
            "|__\n"
            "</PRE>\n");
}

TEST_F(PedigreeChart, DepthZeroDrawsNothing) { EXPECT_EQ(chart(record("I1"), 0), ""); }

// The two PRE lines, the root's three, one line for each slot of levels 1
// to 13 and two for each of the 2^14 slots of level 14 (its own line, with
// the mother, and its father's).
TEST_F(PedigreeChart, TheDeepestChartHasOneLinePerSlot) {
  std::string drawn = chart(record("I1"), 15);
  auto lines = std::count(drawn.begin(), drawn.end(), '\n');
  EXPECT_EQ(lines, 2 + 3 + (16384 - 2) + 2 * 16384);
  EXPECT_EQ(drawn.substr(drawn.size() - 7), "</PRE>\n");
}

// The writer itself, called as the interpreter would with a larger depth.
TEST_F(PedigreeChart, DepthsBeyondFifteenAreDrawnAsFifteen) {
  std::string at_most = chart(record("I1"), 15);
  std::string drawn;
  testing_support::template_program empty_routine("define main { }");
  run.run_routine(empty_routine.tree(), "main", output_sink::memory(&drawn));
  write_pedigree(run, record("I1").object(), 40);
  run.close_output();
  EXPECT_EQ(drawn, at_most);
}

TEST_F(PedigreeChart, ACrossReferenceIsNotAnIndividual) {
  auto run_pedigree = [&] {
    run.push(record("I1"));
    run_to_the_end(run, "define main x {\n pedigree x.families ;\n}");
  };
  EXPECT_EXIT(run_pedigree(), ::testing::ExitedWithCode(1),
              ::testing::Eq(output_error(2, "Pedigree called with argument not an individual")));
}

// Identifiers and names are data: a quote in an identifier must not end
// the HREF, and markup in a name shows as written.
class PedigreeChartData : public PedigreeChart {
 protected:
  void SetUp() override {
    object_model_test::SetUp();
    load(
        "0 @I\"1@ INDI\n1 NAME Ann <b>&\n1 FAMC @F1@\n"
        "0 @a&b@ INDI\n1 NAME Bo\n"
        "0 @F1@ FAM\n1 HUSB @a&b@\n");
  }
};

TEST_F(PedigreeChartData, IdentifiersAndNamesAreEscapedAndMeasuredAsShown) {
  EXPECT_EQ(chart(record("I\"1"), 1),
            "<PRE>\n"
            " <A HREF=\"person:a&amp;b\">_Bo_</A>\n"
            "|\n"
            "|--<A HREF=\"person:I&quot;1\">Ann &lt;b&gt;&amp;</A>\n"
            "|\n"
            "|____\n"
            "</PRE>\n");
}

}  // namespace
}  // namespace kfo
