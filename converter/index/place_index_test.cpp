// The places tree over databases made by the real builders from small
// GEDCOM texts: the hierarchy of the comma parts, the facts at each place
// and the persons presumed living, who leave no trace.
#include "place_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "build_records.h"
#include "byte_source.h"
#include "index_test_people.h"
#include "line_reader.h"
#include "reporter.h"
#include "tree_dump.h"
#include "xref_table.h"

namespace kfo {
namespace {

// Owns the text, the database and the tree together, so the pointers a test takes from build stay
// good until the test ends. A test calls build once, since the database and the tree are filled
// and not reset.
class PlaceIndex : public ::testing::Test {
 protected:
  void SetUp() override { report().capture(&console_, &error_file_); }
  void TearDown() override { report().stop_capture(); }

  const place_tree& build(std::string_view gedcom) {
    // births_at returns a temporary that ends with the calling statement, while this copy lasts as
    // long as the fixture.
    text_ = gedcom;
    byte_source source(text_);
    reader_.reset(source, "test.ged");
    build_records(reader_, db_);
    // Has to come before the places are built: partner_shown reads the target of each partner
    // link, and a link without a target counts as shown.
    resolve_links(db_);
    places_.build(db_.individuals.first, db_.families.first);
    return places_;
  }

  // The facts at a place as "<record> <tag> <date>" lines.
  static std::string facts_at(const place_node& node) {
    std::string out;
    for (const place_event* e = node.events; e != nullptr; e = e->next) {
      // The record is an untyped pointer, and record_kind alone tells which type it may be cast
      // to; fact_kind does the same for the fact below.
      const char* xref = e->record_kind == KIND_INDIVIDUAL ? static_cast<const individual_record*>(e->record)->xref
                                                           : static_cast<const family_record*>(e->record)->xref;
      const tag_entry* tag = e->fact_kind == KIND_EVENT ? static_cast<const event_structure*>(e->fact)->tag
                                                        : static_cast<const attribute_structure*>(e->fact)->tag;
      out += xref;
      out += ' ';
      out += tag->tag;
      out += ' ';
      // The date is read through event, not fact, because an attribute keeps its date in its
      // detail; event points to the right structure for both kinds.
      out += e->event->date != nullptr ? e->event->date->string : "-";
      out += '\n';
    }
    return out;
  }

  std::string text_;
  index_fixtures::option_guard guard_;
  std::string console_;
  std::string error_file_;
  line_reader reader_;
  database db_;
  // Declared after db_ and so destroyed before it, as the facts in the tree point to the
  // database's records.
  place_tree places_;
};

// Writes one individual per value, I1, I2 and so on, each with a single birth. The number of
// values with at least one part is thus the sum of the totals at the top level.
std::string births_at(const std::vector<std::string>& places) {
  std::string gedcom = "0 HEAD\n";
  int n = 0;
  for (const std::string& place : places) {
    ++n;
    gedcom += "0 @I" + std::to_string(n) + "@ INDI\n1 BIRT\n2 PLAC " + place + "\n";
  }
  return gedcom + "0 TRLR\n";
}

struct hierarchy_case {
  const char* what;
  std::vector<std::string> places;
  // One line per place, indented two blanks a level: the name, the number, then the facts at the
  // place itself and those including all places below. "Kent #2 1/2" has one fact of its own and
  // one further down.
  const char* tree;
};

TEST_F(PlaceIndex, TheLastPartIsTheTopAndEqualPlacesMerge) {
  // The rows on merging and on siblings matter most for page names, which come from the numbers:
  // York is #4 and bath #5 because 'Y' is 89 and 'b' is 98.
  const hierarchy_case cases[] = {
      {"one part", {"Paris"}, "Paris #1 1/1\n"},
      {"three levels, the last part at the top",
       {"Dover, Kent, England"},
       "England #1 0/1\n  Kent #2 0/1\n    Dover #3 1/1\n"},
      {"blanks around parts are trimmed, so the values merge",
       {"Dover,Kent,England", "  Dover ,  Kent,England  "},
       "England #1 0/2\n  Kent #2 0/2\n    Dover #3 2/2\n"},
      {"the same name under two parents is two places",
       {"Paris, France", "Paris, Texas, USA"},
       "France #1 0/1\n  Paris #2 1/1\nUSA #3 0/1\n  Texas #4 0/1\n    Paris #5 1/1\n"},
      {"a parent named itself counts its own facts",
       {"Kent, England", "England", "Dover, Kent, England"},
       "England #1 1/3\n  Kent #2 1/2\n    Dover #3 1/1\n"},
      {"siblings by name, byte for byte, whatever the order of the file",
       {"York, England", "Bath, England", "bath, England", "Avon, England"},
       "England #1 0/4\n  Avon #2 1/1\n  Bath #3 1/1\n  York #4 1/1\n  bath #5 1/1\n"},
      {"empty parts are left out; a value of commas and blanks is no place",
       {"Dover,, England", ", ,", "Dover, England,"},
       "England #1 0/2\n  Dover #2 2/2\n"},
      {"letter case makes different places", {"Rome", "ROME"}, "ROME #1 1/1\nRome #2 1/1\n"},
  };
  for (const hierarchy_case& c : cases) {
    // Each row gets a fresh tree and database; the fixture's own would carry the places of earlier
    // rows along.
    place_tree places;
    database db;
    const std::string gedcom = births_at(c.places);
    byte_source source(gedcom);
    line_reader reader;
    reader.reset(source, "test.ged");
    build_records(reader, db);
    resolve_links(db);
    places.build(db.individuals.first, db.families.first);
    EXPECT_EQ(dump_place_tree(places), c.tree) << c.what;
    EXPECT_EQ(places.root().number, 0) << c.what;
    EXPECT_EQ(places.root().name, nullptr) << c.what;
  }
}

TEST_F(PlaceIndex, EachPlaceKnowsItsParentAndTheNodeOfItsValue) {
  const place_tree& places = build(births_at({"Dover, Kent, England", "Kent, England"}));
  const place_node* england = places.root().children;
  ASSERT_NE(england, nullptr);
  const place_node* kent = england->children;
  ASSERT_NE(kent, nullptr);
  EXPECT_EQ(kent->parent, england);
  EXPECT_EQ(england->parent, &places.root());
  // The two values share England and Kent, so only Dover is added to them; the root is not
  // counted.
  EXPECT_EQ(places.place_count(), 3);
  const individual_record* first = db_.individuals.first;
  const tag_group* events = find_category_cell(first->groups, KIND_EVENT);
  ASSERT_NE(events, nullptr);
  // node_of looks a value up by the address of its structure, not by its text, so the test has to
  // fetch the very structure that the builder made.
  const place_structure* dover_value = events->first_item<const event_structure>()->place;
  ASSERT_NE(places.node_of(dover_value), nullptr);
  EXPECT_STREQ(places.node_of(dover_value)->name, "Dover");
  EXPECT_EQ(places.node_of(dover_value)->parent, kent);
}

TEST_F(PlaceIndex, FactsOfPersonsAndFamiliesListedAtTheirPlace) {
  // Bath is spelled with and without a blank after the comma, and the facts are two events and an
  // attribute of I1, an event of I2 and a marriage, so one list covers each kind of source.
  const place_tree& places = build(
      "0 HEAD\n"
      "0 @I1@ INDI\n1 NAME Ann /Lee/\n"
      "1 BIRT\n2 DATE 1 JAN 1850\n2 PLAC Bath, England\n"
      "1 DEAT\n2 DATE 1921\n2 PLAC Bath,England\n"
      "1 OCCU Miller\n2 DATE 1880\n2 PLAC Bath, England\n"
      "1 RESI\n2 PLAC York, England\n"
      "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 CHR\n2 PLAC Bath, England\n"
      "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1875\n2 PLAC Bath, England\n"
      "0 TRLR\n");
  EXPECT_EQ(dump_place_tree(places), "England #1 0/6\n  Bath #2 5/5\n  York #3 1/1\n");
  // The first child by name, so Bath and not York.
  const place_node* bath = places.root().children->children;
  EXPECT_EQ(facts_at(*bath),
            "I1 BIRT 1 JAN 1850\n"
            "I1 DEAT 1921\n"
            "I1 OCCU 1880\n"
            "I2 CHR -\n"
            "F1 MARR 1875\n");
  EXPECT_EQ(bath->events->record_kind, KIND_INDIVIDUAL);
  // The marriage comes last although both partners are persons listed earlier, because families
  // are visited after all persons.
  EXPECT_EQ(bath->last_event->record_kind, KIND_FAMILY);
  EXPECT_EQ(facts_at(*bath->next), "I1 RESI -\n");
}

TEST_F(PlaceIndex, PersonsPresumedLivingLeaveNoTrace) {
  // Three facts name Hidden: the births of I1 and I2 and the marriage of F1, whose wife is I1.
  // None may count, so not even the top place appears. I9 has no record, which leaves F2's wife
  // link without a target and York in the tree.
  const place_tree& places = build(
      "0 HEAD\n"
      "0 @I1@ INDI\n1 NOTE !LIVING\n1 BIRT\n2 DATE 1990\n2 PLAC Secret, Hidden\n"
      "1 RESI\n2 PLAC Bath, England\n"
      "0 @I2@ INDI\n1 RESN confidential\n1 BIRT\n2 PLAC Private, Hidden\n"
      "0 @I3@ INDI\n1 BIRT\n2 PLAC Bath, England\n"
      "0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I1@\n1 MARR\n2 PLAC Chapel, Hidden\n"
      "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I9@\n1 MARR\n2 PLAC York, England\n"
      "0 TRLR\n");
  // The family with an unknown partner shows; the living one's does not.
  EXPECT_EQ(dump_place_tree(places), "England #1 0/2\n  Bath #2 1/1\n  York #3 1/1\n");
  // I1 also has a fact at Bath; the place exists through I3 alone, and the list must not give I1
  // away.
  EXPECT_EQ(facts_at(*places.root().children->children), "I3 BIRT -\n");
}

TEST_F(PlaceIndex, CoordinatesFromTheFirstLineThatGivesThem) {
  // I1 names London first but has no MAP, so I2's coordinates are taken, and I3's later ones do
  // not replace them. I4 gives England a latitude without a longitude, which is not enough.
  const place_tree& places = build(
      "0 HEAD\n"
      "0 @I1@ INDI\n1 BIRT\n2 PLAC London, England\n"
      "0 @I2@ INDI\n1 BIRT\n2 PLAC London,England\n3 MAP\n4 LATI N51.5\n4 LONG W0.1275\n"
      "0 @I3@ INDI\n1 BIRT\n2 PLAC London , England\n3 MAP\n4 LATI N52\n4 LONG W1\n"
      "0 @I4@ INDI\n1 BIRT\n2 PLAC England\n3 MAP\n4 LATI N52\n"
      "0 TRLR\n");
  EXPECT_EQ(dump_place_tree(places), "England #1 1/4\n  London #2 3/3 @N51.5,W0.1275\n");
}

TEST_F(PlaceIndex, Gedcom7CoordinatesToo) {
  // The header declares version 7.0 and the fact is a death, so the coordinates depend neither on
  // the older header nor on births.
  const place_tree& places = build(
      "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
      "0 @I1@ INDI\n1 DEAT\n2 PLAC Oslo, Norway\n3 MAP\n4 LATI N59.91\n4 LONG E10.75\n"
      "0 TRLR\n");
  EXPECT_EQ(dump_place_tree(places), "Norway #1 0/1\n  Oslo #2 1/1 @N59.91,E10.75\n");
}

// A value of ten thousand parts: the hundredth level holds the rest.
TEST_F(PlaceIndex, AHundredLevelsAtMost) {
  std::string deep = "P10000";
  // Counts down, so P1 is the last part and becomes the top, and level n holds Pn as long as the
  // parts are split.
  for (int i = 9999; i >= 1; --i) deep += ", P" + std::to_string(i);
  const place_tree& places = build(births_at({deep}));
  EXPECT_EQ(places.place_count(), max_place_levels);
  const place_node* node = &places.root();
  int levels = 0;
  while (node->children != nullptr) {
    node = node->children;
    ++levels;
    // Each place has a single child, so the pre-order number equals the depth, and the one fact at
    // the bottom is in every total on the way up.
    EXPECT_EQ(node->number, levels);
    EXPECT_EQ(node->total_events, 1);
    if (levels < max_place_levels) {
      EXPECT_EQ(node->name, "P" + std::to_string(levels));
    }
  }
  EXPECT_EQ(levels, max_place_levels);
  // The deepest name runs from P10000 to P100, with its inner commas and blanks kept, since only
  // the ends of a part are trimmed. Both ends are checked: the split must stop right after P99.
  EXPECT_EQ(std::string(node->name).substr(0, 16), "P10000, P9999, P");
  EXPECT_EQ(std::string(node->name).substr(std::string(node->name).size() - 10), "P101, P100");
}

}  // namespace
}  // namespace kfo
