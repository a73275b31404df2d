// Qualifiers of events, attributes, ordinances, places and dates.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;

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
  void SetUp() override {
    object_model_test::SetUp();
    load(facts_gedcom);
  }
};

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
    std::optional<date_value> parsed = parse_date(c.written);
    date_record date{c.written, parsed ? &*parsed : nullptr, nullptr, c.phrase};
    testing_support::run_result result = print_of(template_value::reference(KIND_DATE, &date),
                                                  "x.value \"|\" x.exact \"|\" x.day \"|\" x.month \"|\" x.year");
    EXPECT_EQ(result.output, std::string(c.printed) + "\n");
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(print_of(template_value::reference(KIND_DATE, &date), "x.string").output, std::string(c.written) + "\n");
    EXPECT_EQ(print_of(template_value::reference(KIND_DATE, &date), "x.phrase").output,
              std::string(c.phrase != nullptr ? c.phrase : "") + "\n");
  }
}

TEST_F(FactQualifiers, DatesNameTheirTag) {
  date_record date{"1900", nullptr, nullptr, nullptr};
  constexpr printed_case cases[] = {{"x.tagcode", "DATE"}, {"x.tagname", "Date"}};
  expect_printed(template_value::reference(KIND_DATE, &date), cases);
}

}  // namespace
}  // namespace kfo
