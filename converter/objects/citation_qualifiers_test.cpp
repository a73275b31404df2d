// Qualifiers of source citations, source data, repository citations and
// change information.
#include <gtest/gtest.h>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;

// Structure serials run in creation order: the linked citation is 1, its
// data's inline note 2, its own note 3, the inline citation 4, its note 5,
// the repository citation 6.
constexpr const char* citations_gedcom =
    "0 @I1@ INDI\n"
    "1 SOUR @S1@\n"
    "2 PAGE 12\n"
    "2 QUAY 3\n"
    "2 EVEN BIRT\n"
    "2 DATA\n"
    "3 DATE 1850\n"
    "3 TEXT data text\n"
    "3 NOTE data note\n"
    "2 NOTE cite note\n"
    "1 SOUR Inline citation text\n"
    "2 CONT more\n"
    "2 TEXT inline text\n"
    "2 NOTE inline note\n"
    "0 @S1@ SOUR\n"
    "1 REPO @R1@\n"
    "2 CALN C-12\n"
    "2 NOTE call note\n"
    "1 DATA\n"
    "2 EVEN BIRT, DEAT\n"
    "3 DATE FROM 1800 TO 1900\n"
    "2 EVEN MARR\n"
    "2 AGNC Diocese\n"
    "2 DATE 1950\n"
    "2 TEXT record text\n"
    "1 CHAN\n"
    "2 DATE 3 MAR 2002\n"
    "2 NOTE changed\n"
    "0 @R1@ REPO\n"
    "0 TRLR\n";

class CitationQualifiers : public object_model_test {
 protected:
  // The base class has to be set up before load is called on it. The test framework makes a new
  // fixture for each test, so each one loads the text afresh.
  void SetUp() override {
    object_model_test::SetUp();
    load(citations_gedcom);
  }
};

constexpr printed_case citation_cases[] = {
    {"x.sources.source.xref", "S1"},
    {"x.sources.serial", "1"},
    {"x.sources.first.serial", "1"},
    {"x.sources.page.text", "12"},
    {"x.sources.quay.text", "3"},
    {"x.sources.event.text", "BIRT"},
    {"x.sources.event.tagcode", "EVEN"},
    {"x.sources.notes.text.text", "cite note"},
    {"x.sources.tagcode", "SOUR"},
    {"x.sources.tagname", "Source"},
    {"~~x.sources.description", "0"},
    {"~~x.sources.abbreviation", "0"},
    {"~~x.sources.title", "0"},
    {"~~x.sources.texts", "0"},
    {"x.sources.data.date.string", "1850"},
    {"x.sources.data.texts.text", "data text"},
    {"x.sources.data.notes.text.text", "data note"},
    {"x.sources.data.notes.serial", "2"},
    {"x.sources.data.tagcode", "DATA"},
    {"x.sources.data.tagname", "Data"},
    {"~~x.sources.data.events", "0"},
    {"~~x.sources.data.next", "0"},
};

TEST_F(CitationQualifiers, ACitationOfASourceRecord) { expect_printed(record("I1"), citation_cases); }

// NEXT goes from serial 1 to 4, since the two notes created in between took 2 and 3. The first
// line and its CONT line stay separate: description.text stops at the line end and cont.text holds
// the rest. The last row shows that the list ends here.
constexpr printed_case inline_cases[] = {
    {"x.sources.next.serial", "4"},
    {"~~x.sources.next.source", "0"},
    {"x.sources.next.description.text", "Inline citation text"},
    {"x.sources.next.description.cont.text", "more"},
    {"x.sources.next.texts.text", "inline text"},
    {"x.sources.next.notes.text.text", "inline note"},
    {"~~x.sources.next.data", "0"},
    {"~~x.sources.next.next", "0"},
};

TEST_F(CitationQualifiers, AnInlineCitation) { expect_printed(record("I1"), inline_cases); }

// The line BIRT, DEAT makes one event whose text is the whole list, so the next event is MARR. The
// notes of this record stand below REPO and CHAN, which leaves data.notes absent. FIRST on a lone
// item gives the item itself, hence serial 6 again.
constexpr printed_case source_parts[] = {
    {"x.repository.repository.xref", "R1"},
    {"x.repository.caln.text", "C-12"},
    {"x.repository.notes.text.text", "call note"},
    {"x.repository.serial", "6"},
    {"x.repository.first.serial", "6"},
    {"~~x.repository.next", "0"},
    {"x.repository.tagcode", "REPO"},
    {"x.repository.tagname", "Repository"},
    {"x.data.events.tagcode", "EVEN"},
    {"x.data.events.text", "BIRT, DEAT"},
    {"x.data.events.date.value", "FROM 1800 TO 1900"},
    {"x.data.events.next.text", "MARR"},
    {"x.data.agency.text", "Diocese"},
    {"x.data.date.year", "1950"},
    {"x.data.texts.text", "record text"},
    {"~~x.data.notes", "0"},
    {"x.data.first.agency.text", "Diocese"},
    {"x.change.date.string", "3 MAR 2002"},
    {"x.change.notes.text.text", "changed"},
    {"x.change.tagcode", "CHAN"},
    {"x.change.tagname", "Change"},
};

TEST_F(CitationQualifiers, RepositoryCitationSourceDataAndChangeInfo) { expect_printed(record("S1"), source_parts); }

}  // namespace
}  // namespace kfo
