// Qualifiers of notes, sources, submitters, repositories and the header.
#include <gtest/gtest.h>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;
using testing_support::printed_case;

// Submitters, sources and notes come in pairs, so that NEXT has somewhere to go, and S2 and N2
// have no lines below them, for the absent cases. The header and S1 refer to records that stand
// further down, so links must also work forwards. S1 has text on its own line as well as a TEXT
// line, which keeps the two apart.
constexpr const char* records_gedcom =
    "0 HEAD\n"
    "1 SOUR X\n"
    "1 DATE 1 JAN 2000\n"
    "1 FILE test.ged\n"
    "1 COPR (c) Us\n"
    "1 NOTE Header note\n"
    "2 CONT second line\n"
    "1 SUBM @U1@\n"
    "0 @U1@ SUBM\n"
    "1 NAME Sam Submitter\n"
    "1 ADDR 1 Road\n"
    "2 CONT Town\n"
    "1 PHON 555\n"
    "1 PHON 556\n"
    "1 RFN R1\n"
    "1 RIN 7\n"
    "0 @U2@ SUBM\n"
    "1 NAME Second\n"
    "0 @R1@ REPO\n"
    "1 NAME Archive\n"
    "1 ADDR Street 1\n"
    "1 PHON 111\n"
    "1 RIN 8\n"
    "1 REFN RR\n"
    "1 NOTE Repo note\n"
    "1 CHAN\n"
    "2 DATE 2 FEB 2001\n"
    "0 @S1@ SOUR Own text\n"
    "1 TITL Parish book o\n"
    "2 CONC f births\n"
    "1 AUTH Priest\n"
    "1 PUBL Church\n"
    "1 ABBR PB\n"
    "1 TEXT Source text\n"
    "1 RIN 9\n"
    "1 REFN SR\n"
    "1 REPO @R1@\n"
    "2 CALN C-12\n"
    "1 DATA\n"
    "2 AGNC Diocese\n"
    "1 CHAN\n"
    "2 DATE 3 MAR 2002\n"
    "1 NOTE @N1@\n"
    "0 @S2@ SOUR\n"
    "0 @N1@ NOTE First line\n"
    "1 CONT Second line\n"
    "1 RIN 10\n"
    "1 REFN NR\n"
    "1 SOUR @S1@\n"
    "0 @N2@ NOTE\n"
    "0 TRLR\n";

class RecordQualifiers : public object_model_test {
 protected:
  // GoogleTest does not call the base SetUp when a derived class overrides it, so it is called
  // here, ahead of the load.
  void SetUp() override {
    object_model_test::SetUp();
    load(records_gedcom);
  }
};

// DATE.STRING gives the date as the file writes it, 1 JAN 2000, and DATE.VALUE the formatted one,
// 01 Jan 2000. The CONT line stays a separate piece, reached through CONT.
constexpr printed_case header_cases[] = {
    {"x.copr", "(c) Us"},
    {"x.filename", "test.ged"},
    {"x.date.string", "1 JAN 2000"},
    {"x.date.value", "01 Jan 2000"},
    {"x.note.text", "Header note"},
    {"x.note.cont.text", "second line"},
    {"x.submitter.name.text", "Sam Submitter"},
    {"x.tagcode", "HEAD"},
    {"x.tagname", "Header"},
};

// The header has no XREF to look it up by, so the value is made from its address in the database.
TEST_F(RecordQualifiers, Header) { expect_printed(template_value::reference(KIND_HEADER, &db.header), header_cases); }

TEST_F(RecordQualifiers, AHeaderWithoutLinesGivesNullStrings) {
  gedcom_header empty{};
  // A null string prints as nothing, just like an empty one, so the ~ rows are needed to show that
  // the string counts as missing.
  constexpr printed_case cases[] = {{"x.filename", ""}, {"~x.filename", "1"}, {"~x.copr", "1"}, {"~~x.date", "0"}};
  expect_printed(template_value::reference(KIND_HEADER, &empty), cases);
}

// The address takes two steps to its string: ADDRESS.TEXT is the text item and its TEXT the first
// line, with Town behind CONT.
constexpr printed_case submitter_cases[] = {
    {"x.name.text", "Sam Submitter"},
    {"x.address.text.text", "1 Road"},
    {"x.address.text.cont.text", "Town"},
    {"x.address.tagcode", "ADDR"},
    {"x.address.tagname", "Address"},
    {"x.phone.text", "555"},
    {"x.phone.next.text", "556"},
    {"x.rfn.text", "R1"},
    {"x.rin.text", "7"},
    {"x.tagcode", "SUBM"},
    {"x.tagname", "Submitter"},
    {"x.first.name.text", "Sam Submitter"},
    {"x.next.name.text", "Second"},
    {"~~x.objects", "0"},
};

TEST_F(RecordQualifiers, Submitter) { expect_printed(record("U1"), submitter_cases); }

// The repository's inline note is the first structure numbered.
constexpr printed_case repository_cases[] = {
    {"x.xref", "R1"},
    {"x.first.xref", "R1"},
    {"~~x.next", "0"},
    {"x.name.text", "Archive"},
    {"x.address.text.text", "Street 1"},
    {"x.phone.text", "111"},
    {"x.rin.text", "8"},
    {"x.refns.number", "RR"},
    {"x.notes.text.text", "Repo note"},
    {"x.notes.serial", "1"},
    {"x.notes.xref", ""},
    {"x.notes.url", "note:"},
    {"~~x.notes.first.next", "0"},
    {"x.change.date.value", "02 Feb 2001"},
    {"x.change.tagcode", "CHAN"},
    {"x.change.tagname", "Change"},
    {"x.tagcode", "REPO"},
    {"x.tagname", "Repository"},
};

// R1 is the only repository, so NEXT is absent. Its inline note has no XREF, which leaves the URL
// with nothing after the colon.
TEST_F(RecordQualifiers, Repository) { expect_printed(record("R1"), repository_cases); }

// A CONC line is joined on without a break or a blank, so "Parish book o" and "f births" give one
// string, unlike the CONT lines elsewhere. TEXT must answer with the TEXT line and not with "Own
// text" from the line of the record.
constexpr printed_case source_cases[] = {
    {"x.xref", "S1"},
    {"x.serial", "1"},
    {"x.url", "source:S1"},
    {"x.first.xref", "S1"},
    {"x.next.xref", "S2"},
    {"x.title.text", "Parish book of births"},
    {"x.author.text", "Priest"},
    {"x.publication.text", "Church"},
    {"x.abbreviation.text", "PB"},
    {"x.text.text", "Source text"},
    {"x.rin.text", "9"},
    {"x.refns.number", "SR"},
    {"x.repository.repository.name.text", "Archive"},
    {"x.repository.caln.text", "C-12"},
    {"x.data.agency.text", "Diocese"},
    {"x.change.date.string", "3 MAR 2002"},
    {"x.notes.text.text", "First line"},
    {"x.tagcode", "SOUR"},
    {"x.tagname", "Source"},
};

TEST_F(RecordQualifiers, Source) { expect_printed(record("S1"), source_cases); }

// N1 has serial 1 although the inline note of R1 has serial 1 too, so the two sorts of note are
// numbered apart.
constexpr printed_case note_cases[] = {
    {"x.xref", "N1"},
    {"x.serial", "1"},
    {"x.url", "note:N1"},
    {"x.first.xref", "N1"},
    {"x.next.xref", "N2"},
    {"x.text.text", "First line"},
    {"x.text.cont.text", "Second line"},
    {"x.rin.text", "10"},
    {"x.refns.number", "NR"},
    {"x.sources.source.xref", "S1"},
    {"x.tagcode", "NOTE"},
    {"x.tagname", "Note"},
};

TEST_F(RecordQualifiers, Note) { expect_printed(record("N1"), note_cases); }

TEST_F(RecordQualifiers, TheSecondRecordsHaveTheirOwnSerials) {
  // S2 is the last source and has no TITL line, so both NEXT and TITLE are absent.
  constexpr printed_case source[] = {{"x.serial", "2"}, {"~~x.next", "0"}, {"~~x.title", "0"}};
  expect_printed(record("S2"), source);
  // N2 has no text on its line, yet TEXT is there and holds an empty string; this differs from the
  // missing TITLE of S2, which is absent altogether.
  constexpr printed_case note[] = {{"x.serial", "2"}, {"~~x.text", "1"}, {"x.text.text", ""}};
  expect_printed(record("N2"), note);
}

}  // namespace
}  // namespace kfo
