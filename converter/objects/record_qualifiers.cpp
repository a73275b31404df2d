// Qualifiers of notes, sources, submitters, repositories and the header.
#include "interpreter.h"
#include "object_qualifiers.h"
#include "qualifier_table.h"

namespace kfo {

namespace {

// --- Notes ----------------------------------------------------------------

using note_row = rows_of<note_structure>;

// Inline and generated notes stand in no chain: their NEXT is absent and
// their XREF null, as the records hold them.
constexpr qualifier_row<note_structure> note_rows[] = {
    note_row::computed("FIRST", itself<note_structure, KIND_NOTE>),
    note_row::computed("NEXT", next_of<note_structure, KIND_NOTE>),
    note_row::cell("REFNS", TAG_REFN, KIND_REFERENCE),
    note_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    note_row::computed("SERIAL", serial_of<note_structure>),
    note_row::cell("SOURCES", TAG_SOUR, KIND_SOURCE_CITATION),
    note_row::tagcode("NOTE"),
    note_row::tagname("NOTE"),
    note_row::cell("TEXT", TAG_TEXT, KIND_TEXT),
    note_row::computed("URL", url_of<note_structure, KIND_NOTE>),
    note_row::computed("XREF", xref_of<note_structure>),
};

// --- Sources --------------------------------------------------------------

template_value cited_by(interpreter&, const source_record& source) {
  // The citing records hang on a field of the source and not in a tag cell, so this row needs a
  // function. A null pointer gives an absent value, as a missing cell does.
  return template_value::reference(KIND_CITING_RECORD, source.cited_by);
}

using source_row = rows_of<source_record>;

// The kind in a cell row must be the kind of the items stored under that tag: on a mismatch
// cell_item answers absent and raises no error. TITLE, AUTHOR, PUBLICATION and TEXT hold KIND_TEXT
// items, while ABBREVIATION and RIN hold attributes; either way a template asks for TEXT once more
// to get the string, as in x.title.text. The rows stand in name order, as in the other tables
// here.
constexpr qualifier_row<source_record> source_rows[] = {
    source_row::cell("ABBREVIATION", TAG_ABBR, KIND_ATTRIBUTE),
    source_row::cell("AUTHOR", TAG_AUTH, KIND_TEXT),
    source_row::cell("CHANGE", TAG_CHAN, KIND_CHANGE_INFO),
    source_row::computed("CITEDBY", cited_by),
    source_row::cell("DATA", TAG_DATA, KIND_SOURCE_DATA),
    source_row::computed("FIRST", itself<source_record, KIND_SOURCE>),
    source_row::computed("NEXT", next_of<source_record, KIND_SOURCE>),
    source_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    source_row::cell("OBJECTS", TAG_OBJE, KIND_CROSS_REFERENCE),
    source_row::cell("PUBLICATION", TAG_PUBL, KIND_TEXT),
    source_row::cell("REFNS", TAG_REFN, KIND_REFERENCE),
    source_row::cell("REPOSITORY", TAG_REPO, KIND_REPOSITORY_CITATION),
    source_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    source_row::computed("SERIAL", serial_of<source_record>),
    source_row::tagcode("SOUR"),
    source_row::tagname("SOUR"),
    source_row::cell("TEXT", TAG_TEXT, KIND_TEXT),
    source_row::cell("TITLE", TAG_TITL, KIND_TEXT),
    source_row::computed("URL", url_of<source_record, KIND_SOURCE>),
    source_row::computed("XREF", xref_of<source_record>),
};

// --- Submitters -------------------------------------------------------------

using submitter_row = rows_of<submitter_record>;

constexpr qualifier_row<submitter_record> submitter_rows[] = {
    submitter_row::cell("ADDRESS", TAG_ADDR, KIND_ADDRESS),
    submitter_row::cell("EMAIL", TAG_EMAIL, KIND_ATTRIBUTE),
    submitter_row::computed("FIRST", itself<submitter_record, KIND_SUBMITTER>),
    submitter_row::cell("NAME", TAG_NAME, KIND_ATTRIBUTE),
    submitter_row::computed("NEXT", next_of<submitter_record, KIND_SUBMITTER>),
    submitter_row::cell("OBJECTS", TAG_OBJE, KIND_CROSS_REFERENCE),
    submitter_row::cell("PHONE", TAG_PHON, KIND_ATTRIBUTE),
    submitter_row::cell("RFN", TAG_RFN, KIND_ATTRIBUTE),
    submitter_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    submitter_row::tagcode("SUBM"),
    submitter_row::tagname("SUBM"),
    submitter_row::cell("WWW", TAG_WWW, KIND_ATTRIBUTE),
};

// --- Repositories -----------------------------------------------------------

using repository_row = rows_of<repository_record>;

// NOTES is a cell of cross-references even for a note written inline under the repository, so
// x.notes.text.text passes through the link to the note and then to its text.
constexpr qualifier_row<repository_record> repository_rows[] = {
    repository_row::cell("ADDRESS", TAG_ADDR, KIND_ADDRESS),
    repository_row::cell("CHANGE", TAG_CHAN, KIND_CHANGE_INFO),
    repository_row::cell("EMAIL", TAG_EMAIL, KIND_ATTRIBUTE),
    repository_row::computed("FIRST", itself<repository_record, KIND_REPOSITORY>),
    repository_row::cell("NAME", TAG_NAME, KIND_ATTRIBUTE),
    repository_row::computed("NEXT", next_of<repository_record, KIND_REPOSITORY>),
    repository_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    repository_row::cell("PHONE", TAG_PHON, KIND_ATTRIBUTE),
    repository_row::cell("REFNS", TAG_REFN, KIND_REFERENCE),
    repository_row::cell("RIN", TAG_RIN, KIND_ATTRIBUTE),
    repository_row::tagcode("REPO"),
    repository_row::tagname("REPO"),
    repository_row::cell("WWW", TAG_WWW, KIND_ATTRIBUTE),
    repository_row::computed("XREF", xref_of<repository_record>),
};

// --- The header ---------------------------------------------------------------

using header_row = rows_of<gedcom_header>;

// COPR and FILENAME use cell_text and give the string at once, so x.filename prints without a
// further TEXT, and a missing line gives the null string instead of an absent item. NOTE is a
// plain text here, not a cross-reference as in the records above. There is one header, hence no
// FIRST or NEXT.
constexpr qualifier_row<gedcom_header> header_rows[] = {
    header_row::cell_text("COPR", TAG_COPR),
    header_row::cell("DATE", TAG_DATE, KIND_DATE),
    header_row::cell_text("FILENAME", TAG_FILE),
    header_row::cell("NOTE", TAG_NOTE, KIND_TEXT),
    header_row::cell("SUBMITTER", TAG_SUBM, KIND_CROSS_REFERENCE),
    header_row::tagcode("HEAD"),
    header_row::tagname("HEAD"),
};

}  // namespace

// The table refers to the rows through a span and copies nothing, so the array must live as long
// as the table. table_qualifier takes the table itself as a template argument by reference, which
// requires an object with static storage.
const qualifier_table<note_structure> note_qualifiers{note_rows, KIND_NOTE};

// The record type given here decides the cast in table_qualifier, which does not look at the kind
// of the subject. A handler made from this table may therefore be given source records only.
const qualifier_table<source_record> source_qualifiers{source_rows, KIND_SOURCE};

const qualifier_table<submitter_record> submitter_qualifiers{submitter_rows, KIND_SUBMITTER};

// The kind beside the rows serves the error alone; answers take their kinds from the rows. For
// example, x.serial on a repository finds no row and raises the error of KIND_REPOSITORY.
const qualifier_table<repository_record> repository_qualifiers{repository_rows, KIND_REPOSITORY};

const qualifier_table<gedcom_header> header_qualifiers{header_rows, KIND_HEADER};

}  // namespace kfo
