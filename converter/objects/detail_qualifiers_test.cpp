// The details kept for output programs: the pieces of names, the parts of
// addresses, telephones, e-mail and web pages, map coordinates,
// restrictions, and the records that cite a source.
#include <gtest/gtest.h>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;

// London occurs three times: with coordinates at the birth, without any at the death and with
// different ones at the burial. The order counts, as the death takes over what the birth gave
// before it. Five citations name S1, at different depths and in three kinds of record, while S2
// stays uncited.
constexpr const char* details_gedcom =
    "0 @I1@ INDI\n"
    "1 NAME Dr. Johann /von Berg/ Jr.\n"
    "2 NPFX Dr.\n"
    "2 GIVN Johann\n"
    "2 NICK Hans\n"
    "2 SPFX von\n"
    "2 SURN Berg\n"
    "2 NSFX Jr.\n"
    "1 RESN privacy\n"
    "1 SOUR @S1@\n"
    "2 PAGE 12\n"
    "1 RESI\n"
    "2 ADDR 1 Main St\n"
    "3 CONT Springfield\n"
    "3 ADR1 1 Main St\n"
    "3 ADR2 Flat 2\n"
    "3 CITY Springfield\n"
    "3 STAE IL\n"
    "3 POST 62701\n"
    "3 CTRY USA\n"
    "2 PHON 555-1\n"
    "2 PHON 555-2\n"
    "2 EMAIL a@b.org\n"
    "2 WWW www.b.org\n"
    "1 BIRT\n"
    "2 PLAC London\n"
    "3 MAP\n"
    "4 LATI N51.5\n"
    "4 LONG W0.1275\n"
    "2 RESN locked\n"
    "2 SOUR @S1@\n"
    "3 PAGE 3\n"
    "1 DEAT\n"
    "2 PLAC London\n"
    "2 CAUS fever\n"
    "2 AGE 80y\n"
    "1 BURI\n"
    "2 PLAC London\n"
    "3 MAP\n"
    "4 LATI N51.6\n"
    "4 LONG W0.2\n"
    "1 EVEN\n"
    "2 TYPE Feast\n"
    "2 PLAC Paris\n"
    "3 MAP\n"
    "4 LATI 48,85\n"
    "4 LONG E2.35\n"
    "1 OBJE\n"
    "2 FILE x.jpg\n"
    "2 SOUR @S1@\n"
    "3 PAGE in the picture\n"
    "0 @F1@ FAM\n"
    "1 RESN confidential\n"
    "1 MARR\n"
    "2 SOUR @S1@\n"
    "0 @N1@ NOTE A note\n"
    "1 SOUR @S1@\n"
    "0 @R1@ REPO\n"
    "1 NAME Archive\n"
    "1 ADDR\n"
    "2 CITY Leiden\n"
    "1 EMAIL r@a.nl\n"
    "1 WWW a.nl\n"
    "0 @U1@ SUBM\n"
    "1 NAME Sub\n"
    "1 EMAIL s@x.org\n"
    "1 WWW x.org\n"
    "0 @S1@ SOUR\n"
    "0 @S2@ SOUR\n"
    "0 TRLR\n";

class DetailQualifiers : public object_model_test {
 protected:
  // The base set-up must come first, because load works on the model it prepares.
  void SetUp() override {
    object_model_test::SetUp();
    load(details_gedcom);
  }
};

// The restriction and address rows for the death print 1 for absent: neither the person's privacy
// nor the birth's locked carries over to another event. Decimal coordinates take their sign from
// the letter, so W0.1275 becomes -0.1275 and E2.35 becomes 2.35, and a decimal comma is read as a
// point. The plain latitude keeps the spelling of the file, 48,85. RESI is reached through the
// attributes and is not among the events, so two steps from the birth lead to the burial.
constexpr printed_case person_cases[] = {
    {"x.name.prefix", "Dr."},
    {"x.name.given", "Johann"},
    {"x.name.nickname", "Hans"},
    {"x.name.surnameprefix", "von"},
    {"x.name.surnamepiece", "Berg"},
    {"x.name.suffix", "Jr."},
    {"x.restriction", "privacy"},
    {"x.attributes.event.address.text.text", "1 Main St"},
    {"x.attributes.event.address.text.cont.text", "Springfield"},
    {"x.attributes.event.address.adr1", "1 Main St"},
    {"x.attributes.event.address.adr2", "Flat 2"},
    {"~x.attributes.event.address.adr3", "1"},
    {"x.attributes.event.address.city", "Springfield"},
    {"x.attributes.event.address.state", "IL"},
    {"x.attributes.event.address.postalcode", "62701"},
    {"x.attributes.event.address.country", "USA"},
    {"x.attributes.event.phone.text", "555-1"},
    {"x.attributes.event.phone.next.text", "555-2"},
    {"x.attributes.event.email.text", "a@b.org"},
    {"x.attributes.event.www.text", "www.b.org"},
    {"x.attributes.event.email.tagname", "E-mail"},
    {"x.birth.place.latitude", "N51.5"},
    {"x.birth.place.longitude", "W0.1275"},
    {"x.birth.place.decimallatitude", "51.5"},
    {"x.birth.place.decimallongitude", "-0.1275"},
    {"x.birth.restriction", "locked"},
    // The death's London shares the place, and with it the coordinates;
    // the burial's London gives others and keeps them.
    {"x.death.place.latitude", "N51.5"},
    {"x.death.cause", "fever"},
    {"x.death.age", "80y"},
    {"x.events.next.next.place.name", "London"},
    {"x.events.next.next.place.latitude", "N51.6"},
    {"x.events.next.next.next.type", "Feast"},
    {"x.events.next.next.next.place.latitude", "48,85"},
    {"x.events.next.next.next.place.decimallatitude", "48.85"},
    {"x.events.next.next.next.place.decimallongitude", "2.35"},
    {"~x.death.restriction", "1"},
    {"~x.death.address", "1"},
};

TEST_F(DetailQualifiers, OfAPerson) { expect_printed(record("I1"), person_cases); }

// The same qualifiers work on records that carry the tags directly at level 1, with no event in
// between. The repository's ADDR line has no text of its own, and its CITY is still found.
TEST_F(DetailQualifiers, OfFamiliesRepositoriesAndSubmitters) {
  constexpr printed_case family_cases[] = {{"x.restriction", "confidential"}};
  expect_printed(record("F1"), family_cases);
  constexpr printed_case repository_cases[] = {
      {"x.address.city", "Leiden"}, {"x.email.text", "r@a.nl"}, {"x.www.text", "a.nl"}, {"x.www.tagcode", "WWW"}};
  expect_printed(record("R1"), repository_cases);
  constexpr printed_case submitter_cases[] = {{"x.email.text", "s@x.org"}, {"x.www.text", "x.org"}};
  expect_printed(record("U1"), submitter_cases);
}

// Every citation of the source once, with the record it stands in: the
// person's own, its birth's, its inline object's; the family's marriage's;
// the note record's. A source nobody cites has none.
constexpr printed_case citing_cases[] = {
    {"x.citedby.record.xref", "I1"},
    {"x.citedby.citation.page.text", "12"},
    {"x.citedby.next.record.xref", "I1"},
    {"x.citedby.next.citation.page.text", "3"},
    {"x.citedby.next.next.record.xref", "I1"},
    {"x.citedby.next.next.citation.page.text", "in the picture"},
    {"x.citedby.next.next.next.record.xref", "F1"},
    {"x.citedby.next.next.next.record.tagcode", "FAM"},
    {"x.citedby.next.next.next.next.record.xref", "N1"},
    {"x.citedby.next.next.next.next.record.tagcode", "NOTE"},
    {"~x.citedby.next.next.next.next.next", "1"},
    {"x.citedby.first.record.tagcode", "INDI"},
    {"x.citedby.citation.source.xref", "S1"},
};

TEST_F(DetailQualifiers, ASourceListsTheRecordsThatCiteIt) {
  // Five entries are expected in file order, and a fifth NEXT finds nothing. The person appears
  // three times because the list has one entry per citation, not per record. RECORD changes its
  // kind along the way, from INDI through FAM to NOTE, and the citation's SOURCE leads back to S1.
  expect_printed(record("S1"), citing_cases);
  // A single ~ prints 1 for an absent value, so an uncited source has no list at all rather than
  // an entry without a record.
  constexpr printed_case uncited[] = {{"~x.citedby", "1"}};
  expect_printed(record("S2"), uncited);
}

}  // namespace
}  // namespace kfo
