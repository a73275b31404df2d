// Qualifiers of individuals and families, read from a small GEDCOM file
// through the real builders and printed by the real interpreter.
#include <gtest/gtest.h>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::output_error;
using testing_support::printed_case;
using testing_support::run_result;

// I1 has a christening before her birth, two names, two TITL lines (the
// first empty) and two FAMC lines; I3's SEX is a small m and her family F2
// has no husband; I4 has no name and a FAMC link to an undefined family.
constexpr const char* family_gedcom =
    "0 @I1@ INDI\n"
    "1 NAME Ann /Lee/\n"
    "1 NAME Annie /Leigh/\n"
    "1 SEX F\n"
    "1 CHR\n"
    "2 DATE 2 FEB 1850\n"
    "1 BIRT\n"
    "2 DATE BET 1850 AND 1860\n"
    "1 OCCU Farmer\n"
    "1 TITL\n"
    "1 TITL Dr\n"
    "1 BAPL\n"
    "2 TEMP SLAKE\n"
    "1 AFN A1\n"
    "1 RFN F1\n"
    "1 RIN 11\n"
    "1 REFN 42\n"
    "1 ALIA @I2@\n"
    "1 ANCI @U1@\n"
    "1 DESI @U1@\n"
    "1 SUBM @U1@\n"
    "1 SOUR @S1@\n"
    "1 NOTE @N1@\n"
    "1 NOTE inline note\n"
    "1 FAMC @F1@\n"
    "1 FAMC @F3@\n"
    "1 FAMS @F2@\n"
    "1 DEAT Y\n"
    "2 DATE ABT 1920\n"
    "0 @I2@ INDI\n"
    "1 NAME Bo /Lee/\n"
    "1 SEX M\n"
    "1 FAMS @F1@\n"
    "0 @I3@ INDI\n"
    "1 NAME Cy /Day/\n"
    "1 SEX m\n"
    "1 FAMS @F1@\n"
    "1 FAMC @F2@\n"
    "0 @I4@ INDI\n"
    "1 FAMC @F9@\n"
    "0 @I5@ INDI\n"
    "1 NOTE !LIVING\n"
    "0 @F1@ FAM\n"
    "1 HUSB @I2@\n"
    "1 WIFE @I3@\n"
    "1 CHIL @I1@\n"
    "1 CHIL @I4@\n"
    "1 MARR\n"
    "2 DATE 1849\n"
    "1 DIV\n"
    "1 NCHI 2\n"
    "1 RIN 12\n"
    "1 SLGS\n"
    "1 NOTE family note\n"
    "1 SOUR @S1@\n"
    "1 SUBM @U1@\n"
    "1 REFN FR\n"
    "0 @F2@ FAM\n"
    "1 WIFE @I1@\n"
    "0 @F3@ FAM\n"
    "1 HUSB @I4@\n"
    "0 @U1@ SUBM\n"
    "1 NAME Sam\n"
    "0 @S1@ SOUR\n"
    "1 TITL Parish book\n"
    "0 @N1@ NOTE Note record\n"
    "0 TRLR\n";

// GoogleTest makes a new fixture for each TEST_F, so the file is read again for each test and
// every expectation starts from a fresh load.
class PersonQualifiers : public object_model_test {
 protected:
  // GoogleTest calls only the most derived SetUp, so the base version has to be called by hand,
  // and before the load.
  void SetUp() override {
    object_model_test::SetUp();
    load(family_gedcom);
  }
};

// Each pair is an expression on x and the text it prints; a double ~ prints 1 for a value that is
// there and 0 for an absent one. Where I1 has several lines of a kind, the first answers and NEXT
// leads on: TITLE is "" because the empty TITL comes before "Dr", and the father is I2 from F1,
// not I4 from F3. EVENTS keeps file order, so CHR precedes BIRT, while BIRTH finds its event by
// tag. "Ann /Lee/" prints with a blank for each slash and the surname in capitals, hence the two
// spaces before LEE and one after.
constexpr printed_case first_person[] = {
    {"x.xref", "I1"},
    {"x.tagcode", "INDI"},
    {"x.tagname", "Individual"},
    {"x.url", "person:I1"},
    {"x.first.xref", "I1"},
    {"x.next.xref", "I2"},
    {"x.surname", "LEE"},
    {"x.name.fullname", "Ann  LEE "},
    {"x.names.surname", "LEE"},
    {"x.names.next.surname", "LEIGH"},
    {"x.birth.date.string", "BET 1850 AND 1860"},
    {"x.death.text", "Y"},
    {"x.events.tagcode", "CHR"},
    {"x.events.next.tagcode", "BIRT"},
    {"x.attributes.text", "Farmer"},
    {"x.attributes.next.tagcode", "TITL"},
    {"x.title", ""},
    {"x.ordinances.temple", "SLAKE"},
    {"x.afn.text", "A1"},
    {"x.rfn.text", "F1"},
    {"x.rin.text", "11"},
    {"x.refns.number", "42"},
    {"x.aliases.name.fullname", "Bo  LEE "},
    {"x.anci.name.text", "Sam"},
    {"x.desi.tagcode", "SUBM"},
    {"x.submitters.name.text", "Sam"},
    {"x.sources.source.title.text", "Parish book"},
    {"x.notes.text.text", "Note record"},
    {"x.notes.next.text.text", "inline note"},
    {"x.families.xref", "F1"},
    {"x.families.next.xref", "F3"},
    {"x.marriages.xref", "F2"},
    {"x.father.xref", "I2"},
    {"x.mother.xref", "I3"},
    {"x.isfemale", "1"},
    {"x.ismale", "0"},
    {"~~x.living", "0"},
    {"~~x.objects", "0"},
};

TEST_F(PersonQualifiers, IndividualQualifiersReadThePerson) { expect_printed(record("I1"), first_person); }

TEST_F(PersonQualifiers, QualifierNamesIgnoreAsciiLetterCase) {
  // The mixed spelling xReF shows that letters are compared one by one, not against an all-capital
  // and an all-small form.
  constexpr printed_case spellings[] = {{"x.XREF", "I1"}, {"x.Xref", "I1"}, {"x.xReF", "I1"}};
  expect_printed(record("I1"), spellings);
}

TEST_F(PersonQualifiers, SexAndParentsFollowTheirRules) {
  // I2 has no FAMC line at all, so his father is absent for want of a link; I3 and I4 below do
  // have a link, but it leads to no husband.
  constexpr printed_case father_side[] = {{"x.ismale", "1"}, {"x.isfemale", "0"}, {"~~x.father", "0"}};
  expect_printed(record("I2"), father_side);
  // A small m is neither; the first family has no husband.
  constexpr printed_case mother_side[] = {
      {"x.ismale", "0"}, {"x.isfemale", "0"}, {"~~x.father", "0"}, {"x.mother.xref", "I1"}};
  expect_printed(record("I3"), mother_side);
  // The only FAMC link leads to the empty family, which has no parents.
  constexpr printed_case orphan[] = {{"~~x.father", "0"}, {"~~x.mother", "0"}, {"x.surname", ""}};
  expect_printed(record("I4"), orphan);
}

// The records are built by hand here because the test needs a link whose marked kind disagrees
// with the object it points to.
TEST_F(PersonQualifiers, ParentsComeOnlyThroughALinkToAFamily) {
  // The husband link borrows the object of I2 from the loaded file, so that the second half has a
  // father with an XREF to print.
  cross_reference husband{"I2", KIND_INDIVIDUAL, 0, record("I2").object(), nullptr};
  family_record family{};
  family.husband = &husband;
  // The link points at a real family but is marked as leading to an individual. The father must
  // then be absent: the mark decides, not the object behind the pointer.
  cross_reference first_famc{"F1", KIND_INDIVIDUAL, 0, &family, nullptr};
  individual_record child{};
  child.famc = &first_famc;
  // The value holds the address of child, so the change made to the link further down is seen
  // through the same subject without building it again.
  const template_value subject = template_value::reference(KIND_INDIVIDUAL, &child);
  constexpr printed_case not_a_family[] = {{"~~x.father", "0"}};
  expect_printed(subject, not_a_family);
  first_famc.expected_kind = KIND_FAMILY;
  // Only the mark has changed, and the father now appears. The mother stays absent because the
  // braces left the wife of the family null.
  constexpr printed_case a_family[] = {{"x.father.xref", "I2"}, {"~~x.mother", "0"}};
  expect_printed(subject, a_family);
}

TEST_F(PersonQualifiers, ALivingNoteMakesThePersonLiving) {
  // LIVING answers with the note itself and not with a flag, so its text can be read on from
  // there. I1 also has notes, but none that reads !LIVING, and gets 0 in the first table.
  constexpr printed_case living[] = {{"~~x.living", "1"}, {"x.living.text.text", "!LIVING"}};
  expect_printed(record("I5"), living);
}

TEST_F(PersonQualifiers, AQualifierOnAnAbsentFatherWarns) {
  // I2 has no father, so NAME is applied to an absent value. The run goes on after that warning,
  // and print then complains about the result it was given, so two messages are expected in this
  // order and just the line end is printed.
  run_result result = print_of(record("I2"), "x.father.name");
  EXPECT_EQ(result.output, "\n");
  EXPECT_EQ(result.console, output_error(2, "Qualifier applied to a nonexistent cross-reference") +
                                output_error(2, "Attempt to print something not an integer or string"));
}

TEST_F(PersonQualifiers, AssociationsWarnAndGiveTheEmptyValue) {
  // The print after the assignment proves that the warning does not end the run.
  run_result result = run_with(record("I1"), "set y to x.associations\nprint \"after\" ;");
  EXPECT_EQ(result.output, "after\n");
  EXPECT_EQ(result.console, output_error(2, "ASSO tag in INDI records not yet implemented") +
                                output_error(2, "Warning: new global variable created by assignment"));
  // This has to be an ASSERT, since the next line dereferences the pointer and an EXPECT would
  // carry on with a null one.
  ASSERT_NE(run.find_global("y"), nullptr);
  EXPECT_TRUE(run.find_global("y")->is_empty());
}

TEST_F(PersonQualifiers, AWalkOverMarriagesVisitsTheFamilies) {
  // The loop variable is the family, so XREF and FIRST both answer F1. The closing comma keeps
  // print from ending the line, which is why the expected output has no line break.
  const char* const walk = "for f in x.marriages do\nprint f.xref \" \" f.first.xref \";\" ,\nend";
  EXPECT_EQ(run_with(record("I2"), walk).output, "F1 F1;");
  // I4 has no FAMS line; a loop over an absent value runs zero times.
  EXPECT_EQ(run_with(record("I4"), walk).output, "");
  EXPECT_EQ(run_with(record("I1"), "for n in x.names do\nprint n.surname \" \" ,\nend").output, "LEE LEIGH ");
}

// The last two rows compare records reached by different paths: the husband of F1 and the father
// of its first child are both I2, so they are equal, while wife I3 and husband I2 are not.
// ATTRIBUTES is absent although the family has an NCHI line, which NCHILDREN answers instead.
constexpr printed_case first_family[] = {
    {"x.xref", "F1"},
    {"x.tagcode", "FAM"},
    {"x.tagname", "Family"},
    {"x.url", "family:F1"},
    {"x.first.xref", "F1"},
    {"x.next.xref", "F2"},
    {"x.husband.xref", "I2"},
    {"x.wife.xref", "I3"},
    {"x.children.xref", "I1"},
    {"x.children.next.xref", "I4"},
    {"~~x.children.next.next", "0"},
    {"x.events.tagcode", "MARR"},
    {"x.events.date.string", "1849"},
    {"x.events.next.tagcode", "DIV"},
    {"x.nchildren.text", "2"},
    {"x.rin.text", "12"},
    {"x.ordinances.tagcode", "SLGS"},
    {"x.notes.text.text", "family note"},
    {"x.sources.source.xref", "S1"},
    {"x.submitters.name.text", "Sam"},
    {"x.refns.number", "FR"},
    {"~~x.attributes", "0"},
    {"(x.husband = x.children.father)", "1"},
    {"(x.wife = x.husband)", "0"},
};

TEST_F(PersonQualifiers, FamilyQualifiersReadTheFamily) { expect_printed(record("F1"), first_family); }

TEST_F(PersonQualifiers, AFamilyWithoutHusbandHasAnAbsentLink) {
  // F2 is followed by F3, the last family in the file, so a second NEXT finds nothing.
  constexpr printed_case cases[] = {{"~~x.husband", "0"}, {"x.wife.xref", "I1"}, {"~~x.next.next", "0"}};
  expect_printed(record("F2"), cases);
}

}  // namespace
}  // namespace kfo
