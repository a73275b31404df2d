// Qualifiers of events, attributes, ordinances, places and dates.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;
using testing_support::run_result;

// RELI and ENDL have no subordinate lines on purpose: they are the cases for an attribute without
// detail and an ordinance without date or temple. ADOP stands at level 3 under FAMC, yet the
// adoption is asked of the event. The F1 and S1 records are empty and serve only as link targets.
constexpr const char* facts_gedcom =
    "0 @I1@ INDI\n"
    "1 BIRT\n"
    "2 DATE BET 1850 AND 1860\n"
    "2 PLAC Town, County\n"
    "2 AGE 0\n"
    "2 CAUS natural\n"
    "2 TYPE normal\n"
    "2 AGNC Midwife\n"
    "2 NOTE birth note\n"
    "2 SOUR @S1@\n"
    "1 ADOP Y\n"
    "2 FAMC @F1@\n"
    "3 ADOP BOTH\n"
    "1 OCCU Farmer\n"
    "2 DATE 1880\n"
    "2 PLAC Field\n"
    "2 NOTE work note\n"
    "1 RELI Quaker\n"
    "1 BAPL\n"
    "2 DATE 1900\n"
    "2 TEMP SLAKE\n"
    "2 STAT DONE\n"
    "2 PLAC Salt Lake\n"
    "2 FAMC @F1@\n"
    "2 SOUR @S1@\n"
    "1 ENDL\n"
    "0 @F1@ FAM\n"
    "0 @S1@ SOUR\n"
    "0 TRLR\n";

class FactQualifiers : public object_model_test {
 protected:
  // The fixture is built anew for each test, so every test loads the file afresh and none sees the
  // changes of another.
  void SetUp() override {
    object_model_test::SetUp();
    load(facts_gedcom);
  }
};

// In these cases ~ negates: ~ printing 1 means the value is null or false, and ~~ turns a value
// into 0 or 1. The last case shows that the event chain ends after ADOP, although attribute and
// ordinance lines follow in the file.
constexpr printed_case event_cases[] = {
    {"x.birth.tagcode", "BIRT"},
    {"x.birth.tagname", "Birth"},
    {"x.birth.text", ""},
    {"x.birth.first.tagcode", "BIRT"},
    {"x.birth.next.tagcode", "ADOP"},
    {"x.birth.date.string", "BET 1850 AND 1860"},
    {"x.birth.place.name", "Town, County"},
    {"x.birth.place.tagcode", "PLAC"},
    {"x.birth.place.tagname", "Place"},
    {"x.birth.age", "0"},
    {"x.birth.cause", "natural"},
    {"x.birth.type", "normal"},
    {"x.birth.agency.text", "Midwife"},
    {"x.birth.agency.tagcode", "AGNC"},
    {"x.birth.notes.text.text", "birth note"},
    {"x.birth.sources.source.xref", "S1"},
    {"~x.birth.adoption", "1"},
    {"~~x.birth.family", "0"},
    {"x.events.next.text", "Y"},
    {"x.events.next.family.xref", "F1"},
    {"x.events.next.adoption", "BOTH"},
    {"~~x.events.next.next", "0"},
};

TEST_F(FactQualifiers, Events) { expect_printed(record("I1"), event_cases); }

// An attribute's detail is an event without tag or value.
constexpr printed_case attribute_cases[] = {
    {"x.attributes.tagcode", "OCCU"},
    {"x.attributes.tagname", "Occupation"},
    {"x.attributes.text", "Farmer"},
    {"x.attributes.first.text", "Farmer"},
    {"x.attributes.next.text", "Quaker"},
    {"x.attributes.event.date.string", "1880"},
    {"x.attributes.event.place.name", "Field"},
    {"x.attributes.event.notes.text.text", "work note"},
    {"~x.attributes.event.tagcode", "1"},
    {"~x.attributes.event.tagname", "1"},
    {"~x.attributes.event.text", "1"},
    {"~~x.attributes.next.event", "0"},
};

TEST_F(FactQualifiers, Attributes) { expect_printed(record("I1"), attribute_cases); }

// The two last cases ask the bare ENDL, which has neither date nor temple.
constexpr printed_case ordinance_cases[] = {
    {"x.ordinances.tagcode", "BAPL"},       {"x.ordinances.tagname", "Baptism"},
    {"x.ordinances.first.tagcode", "BAPL"}, {"x.ordinances.next.tagcode", "ENDL"},
    {"x.ordinances.date.year", "1900"},     {"x.ordinances.place.name", "Salt Lake"},
    {"x.ordinances.temple", "SLAKE"},       {"x.ordinances.status", "DONE"},
    {"x.ordinances.family.xref", "F1"},     {"x.ordinances.sources.source.xref", "S1"},
    {"~~x.ordinances.next.date", "0"},      {"~x.ordinances.next.temple", "1"},
};

TEST_F(FactQualifiers, Ordinances) { expect_printed(record("I1"), ordinance_cases); }

struct date_case {
  const char* written;
  const char* printed;  // VALUE|EXACT|DAY|MONTH|YEAR
  // Left out for a date without a PHRASE line; PHRASE then prints as empty.
  const char* phrase = nullptr;
};

// DAY, MONTH and YEAR come from the start date, or from the end date when
// the start is not set; a rejected value prints as written with zeros.
constexpr date_case date_cases[] = {
    {"12 JAN 1901", "12 Jan 1901|1|12|1|1901"},
    {"5 mar 1901", "05 Mar 1901|1|5|3|1901"},
    {"950", "0950|1|0|0|950"},
    {"BET 1850 AND 1860", "BET 1850 AND 1860|0|0|0|1850"},
    {"FROM 1890 TO 1895", "FROM 1890 TO 1895|0|0|0|1890"},
    {"BEF 3 MAR 1900", "BEF 03 Mar 1900|0|3|3|1900"},
    {"AFT 1900", "AFT 1900|0|0|0|1900"},
    {"ABT JAN 1850", "ABT Jan 1850|0|0|1|1850"},
    {"EST 1850", "ABT 1850|0|0|0|1850"},
    {"INT 1900 (text)", "INT 1900 (text)|0|0|0|0"},
    {"1 JANUARY 1901", "1 JANUARY 1901|0|0|0|0"},
    // Accepted without any date part: the text as written, and exact.
    {"JAN", "JAN|1|0|0|0"},
    {"", "|1|0|0|0"},
    // GEDCOM 7: calendars, epochs and dual years print normalised; a
    // PHRASE stands in for a date that has no normalised form.
    {"JULIAN 12 FEB 1740/41", "JULIAN 12 Feb 1740/41|1|12|2|1740"},
    {"8 MAR 1401 BCE", "08 Mar 1401 BCE|1|8|3|1401", "8 MAR 1401/8 B.C."},
    {"_ROMAN 24 _MONTH 15", "_ROMAN 24 _MONTH 15|1|24|0|15"},
    {"_ROMAN 24 _MONTH 15", "the Ides|1|24|0|15", "the Ides"},
    {"", "in the spring|1|0|0|0", "in the spring"},
    {"INT 1900 (text)", "about 1900|0|0|0|0", "about 1900"},
};

TEST_F(FactQualifiers, Dates) {
  for (const date_case& c : date_cases) {
    SCOPED_TRACE(c.written);
    // The record below only points at the parsed value, so this optional has to live until the
    // last print of the round.
    std::optional<date_value> parsed = parse_date(c.written);
    // Built by hand instead of loaded, so a rejected text is simply a record with a null parsed
    // value.
    date_record date{c.written, parsed ? &*parsed : nullptr, nullptr, c.phrase};
    testing_support::run_result result = print_of(template_value::reference(KIND_DATE, &date),
                                                  "x.value \"|\" x.exact \"|\" x.day \"|\" x.month \"|\" x.year");
    EXPECT_EQ(result.output, std::string(c.printed) + "\n");
    // Even a rejected date must print without a warning.
    EXPECT_EQ(result.console, "");
    // STRING has to return the written text for each case, also where VALUE prints a normalised
    // form or the phrase.
    EXPECT_EQ(print_of(template_value::reference(KIND_DATE, &date), "x.string").output, std::string(c.written) + "\n");
    EXPECT_EQ(print_of(template_value::reference(KIND_DATE, &date), "x.phrase").output,
              std::string(c.phrase != nullptr ? c.phrase : "") + "\n");
  }
}

TEST_F(FactQualifiers, DatesNameTheirTag) {
  // The date is left unparsed: the tag rows are constants and need nothing from the record.
  date_record date{"1900", nullptr, nullptr, nullptr};
  constexpr printed_case cases[] = {{"x.tagcode", "DATE"}, {"x.tagname", "Date"}};
  expect_printed(template_value::reference(KIND_DATE, &date), cases);
}

// FACTS: dated facts by the earliest day they may mean whatever their
// form, facts of one day in file order, the rest after them in file order
// (events before attributes: RESI is an attribute); each item answers for
// its fact.
class FactsInDateOrder : public object_model_test {};

TEST_F(FactsInDateOrder, DatedByDayThenUndatedInFileOrder) {
  // The file order differs from the date order throughout. AFT 1860, 1860 and BEF 1860 are written
  // in that order and must come out reversed, as all three have the same day and only the rest of
  // the key sorts them. DEAT and BURI share one full date, so they test that equal keys keep their
  // file order. RESI stands second in the file to show that it still ends up behind the undated
  // event.
  load(
      "0 @I1@ INDI\n"
      "1 DEAT\n2 DATE 1 MAR 1900\n"
      "1 RESI\n2 PLAC Town\n"
      "1 OCCU Farmer\n2 DATE BET 1855 AND 1870\n"
      "1 BIRT\n2 DATE 12 FEB 1830/31\n"
      "1 CHR\n2 DATE JULIAN 20 FEB 1831\n"
      "1 EVEN Move\n2 DATE AFT 1860\n"
      "1 CENS\n2 DATE 1860\n"
      "1 EVEN Leave\n2 DATE BEF 1860\n"
      "1 EDUC School\n"
      "1 IMMI\n2 DATE HEBREW 1 TSH 5622\n"
      "1 EVEN Grant\n2 DATE FRENCH_R 1 VEND 40\n"
      "1 EVEN Legend\n2 DATE 50 BCE\n"
      "1 EVEN Rumour\n2 DATE 12 JAN\n"
      "1 BURI\n2 DATE 1 MAR 1900\n"
      "0 TRLR\n");
  // The trailing comma keeps the output on one line until the last print ends it. The day number
  // is printed only for a fact that has a DATE line, so RESI and EDUC end after the attribute
  // flag.
  const run_result result = run_with(record("I1"),
                                     "for x in x.facts do\n"
                                     "  print x.tagcode \" \" x.text \" \" x.isattribute ,\n"
                                     "  if x.date then print \" \" x.date.daynumber , end\n"
                                     "  print \"\" ;\n"
                                     "end");
  EXPECT_EQ(result.console, "");
  // Two blanks after a tag mean an empty text. 12 FEB 1830/31 counts as 1831, day 2389861, and
  // JULIAN 20 FEB 1831 is 4 March in the Gregorian calendar, 20 days later at 2389881. BET 1855
  // AND 1870 sorts by its first day, 1 January 1855. Rumour has a date without a year, so it
  // prints 0 and sorts with the undated facts.
  EXPECT_EQ(result.output,
            "EVEN Legend 0 1703163\n"
            "BIRT  0 2389861\n"
            "CHR  0 2389881\n"
            "EVEN Grant 0 2390085\n"
            "OCCU Farmer 1 2398585\n"
            "EVEN Leave 0 2400411\n"
            "CENS  0 2400411\n"
            "EVEN Move 0 2400411\n"
            "IMMI  0 2401024\n"
            "DEAT  0 2415080\n"
            "BURI  0 2415080\n"
            "EVEN Rumour 0 0\n"
            "RESI  1\n"
            "EDUC School 1\n");
}

TEST_F(FactsInDateOrder, ItemsAnswerForTheirFact) {
  load(
      "0 @I1@ INDI\n1 OCCU Farmer\n2 DATE 1880\n2 PLAC Field\n1 TITL Sir\n"
      "0 @F1@ FAM\n1 MARR\n2 DATE 1860\n1 ENGA\n2 DATE 1859\n"
      "0 @I2@ INDI\n"
      "0 TRLR\n");
  // OCCU has a detail and TITL has none, so the second fact checks that date and event are null
  // then. Comparing x.facts with itself asks for the chain twice, which holds because
  // facts_in_date_order remembers the last owner; without that the two sides would be separate
  // chains.
  const printed_case person[] = {
      {"x.facts.fact.text", "Farmer"},    {"x.facts.event.place.name", "Field"}, {"x.facts.place.name", "Field"},
      {"x.facts.date.value", "1880"},     {"x.facts.tagname", "Occupation"},     {"x.facts.next.fact.text", "Sir"},
      {"~~x.facts.next.event", "0"},      {"~~x.facts.next.date", "0"},          {"(x.facts = x.facts)", "1"},
      {"(x.facts.first = x.facts)", "1"}, {"~~x.facts.next.next", "0"},
  };
  expect_printed(record("I1"), person);
  // MARR is written first but dated 1860, so ENGA of 1859 must lead.
  const printed_case family[] = {{"x.facts.tagcode", "ENGA"}, {"x.facts.next.tagcode", "MARR"}};
  expect_printed(record("F1"), family);
  // I2 has no lines at all, so there is no chain and FACTS is false.
  const printed_case nothing[] = {{"~~x.facts", "0"}};
  expect_printed(record("I2"), nothing);
}

}  // namespace
}  // namespace kfo
