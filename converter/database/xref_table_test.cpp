/*
 * Tests how links find their records, which messages they give and in what order, and how exact
 * the identifier table is. The table of cases compares whole dumps, while the DatabaseTest cases
 * look at pointers, the console and the error file. Some of them call define_xref and lookup_xref
 * directly, with records of their own, to reach sizes and identifier lengths that would be clumsy
 * as GEDCOM input.
 */
#include <string>
#include <vector>

#include "database_fixture.h"

namespace kfo {
namespace {

const dump_case link_cases[] = {
    {"forward_link_is_resolved",
     R"(0 @I1@ INDI
1 FAMC @F1@
0 @F1@ FAM
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "I1"
  famc: link family "F1" line 2 -> family "F1"
family "F1"
)"},

    {"link_to_a_record_of_another_kind",
     R"(0 @F1@ FAM
1 HUSB @F1@
)",
     R"(counts individuals=0 families=1 sources=0 notes=0 serial=0
family "F1"
  husband: link individual "F1" line 2 -> empty
)",
     "Cross-reference ID 'F1' points to object of incorrect type at GEDCOM line 2\n"},

    {"identifier_without_closing_at_sign",
     R"(0 @F1@ FAM
1 CHIL @I9
0 @I9@ INDI
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "I9"
family "F1"
  CHIL:
    item: link individual "I9" line 2 -> individual "I9"
)"},

    {"doubled_at_sign_is_an_empty_identifier",
     R"(0 @F1@ FAM
1 CHIL @@
)",
     R"(counts individuals=0 families=1 sources=0 notes=0 serial=0
family "F1"
  CHIL:
    item: link individual "" line 2 -> empty
)",
     "Undefined cross-reference ID: '' at GEDCOM line 2\n"},

    {"text_after_the_second_at_sign_is_dropped",
     R"(0 @I1@ INDI
1 FAMS @F1@ and more
0 @F1@ FAM
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "I1"
  fams: link family "F1" line 2 -> family "F1"
family "F1"
)"},

    {"one_identifier_for_two_kinds",
     R"(0 @X1@ INDI
1 FAMS @X1@
0 @X1@ FAM
1 HUSB @X1@
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "X1"
  fams: link family "X1" line 2 -> empty
family "X1"
  husband: link individual "X1" line 4 -> individual "X1"
)",
     "Multiply defined cross-reference ID: X1\n"
     "Cross-reference ID 'X1' points to object of incorrect type at GEDCOM line 2\n"},

    {"messages_come_newest_first",
     R"(0 @I1@ INDI
1 FAMC @F10@
1 FAMC @F20@
1 ALIA @I30@
)",
     R"(counts individuals=1 families=0 sources=0 notes=0 serial=0
individual "I1"
  famc: link family "F10" line 2 -> empty
  famc: link family "F20" line 3 -> empty
  ALIA:
    item: link individual "I30" line 4 -> empty
)",
     "Undefined cross-reference ID: 'I30' at GEDCOM line 4\n"
     "Undefined cross-reference ID: 'F20' at GEDCOM line 3\n"
     "Undefined cross-reference ID: 'F10' at GEDCOM line 2\n"},

    {"identifiers_are_case_sensitive",
     R"(0 @i1@ INDI
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @i1@
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual "i1"
family "F1"
  husband: link individual "I1" line 3 -> empty
  wife: link individual "i1" line 4 -> individual "i1"
)",
     "Undefined cross-reference ID: 'I1' at GEDCOM line 3\n"},

    // "@@" is no identifier: the record has none (it is said where), so
    // links made of it reach nothing, as without such a record.
    {"an_empty_identifier_names_nothing",
     R"(0 @@ INDI
1 FAMC @F1@
0 @F1@ FAM
1 CHIL @@
)",
     R"(counts individuals=1 families=1 sources=0 notes=0 serial=0
individual -
  famc: link family "F1" line 2 -> family "F1"
family "F1"
  CHIL:
    item: link individual "" line 4 -> empty
)",
     "Missing/incorrect cross-reference ID in 'INDI' at GEDCOM line 1\n"
     "Undefined cross-reference ID: '' at GEDCOM line 4\n"},

};

class CrossReferences : public dump_test {};

TEST_P(CrossReferences, Resolve) { check(); }

INSTANTIATE_TEST_SUITE_P(Cases, CrossReferences, ::testing::ValuesIn(link_cases), dump_case_name);

TEST_F(DatabaseTest, FirstDefinitionIsTheOneLinksReach) {
  // The two records differ in SEX, so the checks below can tell which is which.
  build("0 @I1@ INDI\n1 SEX M\n0 @I1@ INDI\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n");
  EXPECT_EQ(console, "Multiply defined cross-reference ID: I1\n");
  // The second record is still counted and in its chain.
  EXPECT_EQ(db.individual_count, 2);
  ASSERT_NE(db.individuals.first->next, nullptr);
  EXPECT_EQ(db.individuals.first->next->sex, 'F');
  // HUSB must reach the first record, as the second definition was rejected.
  EXPECT_EQ(db.families.first->husband->target, db.individuals.first);
}

TEST_F(DatabaseTest, MultiplyDefinedGoesToTheConsoleOnlyTheOthersAlsoToTheErrorFile) {
  build("0 @I1@ INDI\n0 @I1@ FAM\n0 @F1@ FAM\n1 HUSB\n1 WIFE @W@\n1 CHIL @I1@\n1 CHIL @F1@\n");
  EXPECT_EQ(console,
            "Multiply defined cross-reference ID: I1\n"
            "Missing/incorrect cross-reference ID in 'HUSB' at GEDCOM line 4\n"
            "Cross-reference ID 'F1' points to object of incorrect type at GEDCOM line 7\n"
            "Undefined cross-reference ID: 'W' at GEDCOM line 5\n");
  // The duplicate is sent through note() and the others through warn(), so it is missing here.
  EXPECT_EQ(error_file,
            "Missing/incorrect cross-reference ID in 'HUSB' at GEDCOM line 4\n"
            "Cross-reference ID 'F1' points to object of incorrect type at GEDCOM line 7\n"
            "Undefined cross-reference ID: 'W' at GEDCOM line 5\n");
}

TEST_F(DatabaseTest, LinksReachRecordsOfALaterFile) {
  // F1 is unknown when this file ends, so the link has to stay pending across the second read.
  read("0 @I1@ INDI\n1 FAMC @F1@\n", "one.ged");
  read("0 @F1@ FAM\n1 CHIL @I1@\n", "two.ged");
  // Called by hand, once both files are in, since resolving after the first would report F1 as
  // undefined.
  resolve_links(db);
  EXPECT_EQ(console, "");
  EXPECT_EQ(db.individuals.first->famc->target, db.families.first);
}

TEST_F(DatabaseTest, UnresolvedLinksReadAsEmptyRecordsOfTheirKind) {
  // The two links fail in different ways: X is undefined, and F1 is a family where an individual
  // is expected. Both must end at an empty individual.
  build("0 @F1@ FAM\n1 HUSB @X@\n1 WIFE @F1@\n");
  const family_record& family = *db.families.first;
  for (const cross_reference* link : {family.husband, family.wife}) {
    ASSERT_NE(link->target, nullptr);
    EXPECT_TRUE(is_shared_empty_record(link->target));
    // Reading fields through the target must work without a check for null, which is why the empty
    // record is tested field by field.
    const individual_record* person = link->target_as<individual_record>();
    EXPECT_EQ(person->xref, nullptr);
    EXPECT_EQ(person->primary_name, nullptr);
    EXPECT_EQ(person->groups, nullptr);
    EXPECT_EQ(person->famc, nullptr);
  }
  EXPECT_FALSE(is_shared_empty_record(db.families.first));
}

// The table must stay exact and fast far beyond a few thousand entries.
TEST_F(DatabaseTest, TableHoldsManyIdentifiers) {
  constexpr int count = 200000;
  // Sized once, so the record addresses given to the table stay valid.
  std::vector<individual_record> people(count);
  std::vector<std::string> ids;
  // Each record's xref points at the characters of one of these strings. A reallocation would move
  // short strings, whose characters can lie inside the string object, and leave those pointers
  // dangling.
  ids.reserve(count);
  for (int i = 0; i < count; ++i) {
    ids.push_back("I" + std::to_string(i));
    people[static_cast<std::size_t>(i)].xref = ids.back().c_str();
    ASSERT_TRUE(define_xref(db, ids.back().c_str(), &people[static_cast<std::size_t>(i)], KIND_INDIVIDUAL));
  }
  EXPECT_EQ(db.xrefs.size(), static_cast<std::size_t>(count));
  // Steps of 997 sample about 200 identifiers with varying last digits.
  for (int i = 0; i < count; i += 997) {
    xref_lookup found = lookup_xref(db, ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(found.kind, KIND_INDIVIDUAL);
    EXPECT_EQ(found.record, &people[static_cast<std::size_t>(i)]);
  }
  // One past the last identifier defined, then one that differs only in case, then the empty one.
  EXPECT_EQ(lookup_xref(db, "I200000").kind, 0);
  EXPECT_EQ(lookup_xref(db, "i1").kind, 0);
  EXPECT_EQ(lookup_xref(db, "").kind, 0);
  // Rejected although the kind differs, and the next check shows that the first record stays.
  EXPECT_FALSE(define_xref(db, ids[12345].c_str(), &people[0], KIND_FAMILY));
  EXPECT_EQ(lookup_xref(db, "I12345").record, &people[12345]);
  EXPECT_EQ(console, "Multiply defined cross-reference ID: I12345\n");
}

// Short identifiers are compared inside the table, long ones through the
// record's text, very long ones to their end: each length must find
// itself and nothing of a neighbouring length or with one byte changed.
TEST_F(DatabaseTest, IdentifiersOfEveryLengthClassAreExact) {
  // The values sit on both sides of each limit: 8 is the last length kept in the slot and 9 the
  // first compared through the address; 65534 is the last length stored exactly, and from 65535 on
  // the stored length is capped.
  const std::size_t lengths[] = {1, 7, 8, 9, 16, 65534, 65535, 65536, 70000};
  std::vector<std::string> ids;
  // Each identifier repeats a letter of its own and ends in "1": length 7 gives "BBBBBB1", and
  // length 1 gives just "1".
  for (std::size_t length : lengths) ids.push_back(std::string(length - 1, static_cast<char>('A' + ids.size())) + "1");
  std::vector<individual_record> people(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i)
    ASSERT_TRUE(define_xref(db, ids[i].c_str(), &people[i], KIND_INDIVIDUAL)) << lengths[i];
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(lookup_xref(db, ids[i]).record, &people[i]) << lengths[i];
    std::string changed = ids[i];
    // Only the last byte differs, so a comparison that stops early would wrongly match.
    changed.back() = '2';
    EXPECT_EQ(lookup_xref(db, changed).kind, 0) << lengths[i];
    // One byte longer: from 65535 on both lengths are stored alike, so only the text can tell them
    // apart.
    EXPECT_EQ(lookup_xref(db, ids[i] + "1").kind, 0) << lengths[i];
    // One byte shorter; for length 1 this is the empty identifier.
    EXPECT_EQ(lookup_xref(db, std::string_view(ids[i]).substr(1)).kind, 0) << lengths[i];
    EXPECT_FALSE(define_xref(db, ids[i].c_str(), &people[0], KIND_FAMILY)) << lengths[i];
  }
}

TEST_F(DatabaseTest, AResolvedLinkKeepsItsTargetAndNeverWaits) {
  note_structure note{};
  cross_reference* link = make_resolved_link(db, KIND_NOTE, &note);
  EXPECT_EQ(link->target, &note);
  EXPECT_EQ(link->id, nullptr);
  EXPECT_EQ(link->expected_kind, KIND_NOTE);
  // A link wrongly put on the pending list would lose its target here and be reported.
  resolve_links(db);
  EXPECT_EQ(link->target, &note);
  EXPECT_EQ(console, "");
}

}  // namespace
}  // namespace kfo
