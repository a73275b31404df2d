// Qualifiers of source citations, their data, repository citations and
// change information.
#include "interpreter.h"
#include "object_qualifiers.h"
#include "qualifier_table.h"

namespace kfo {

namespace {

// --- Source citations -----------------------------------------------------------

template_value cited_source(interpreter&, const source_citation& citation) {
  // The value refers to the cited record, not to the citation, so a further qualifier such as XREF
  // is answered by the source. An inline citation has no record to refer to, and its SOURCE counts
  // as absent.
  return template_value::reference(KIND_CROSS_REFERENCE, citation.source);
}

// Gives the text written on the citation's own line. It is passed as a text value rather than a
// plain string, so its continuation lines can still be reached through CONT.
template_value citation_description(interpreter&, const source_citation& citation) {
  return template_value::reference(KIND_TEXT, citation.description);
}

using citation_row = rows_of<source_citation>;

// SOURCE is absent for an inline citation, DESCRIPTION for one that
// names a source record.
constexpr qualifier_row<source_citation> citation_rows[] = {
    citation_row::cell("ABBREVIATION", TAG_ABBR, KIND_ATTRIBUTE),
    citation_row::cell("DATA", TAG_DATA, KIND_SOURCE_DATA),
    citation_row::computed("DESCRIPTION", citation_description),
    citation_row::cell("EVENT", TAG_EVEN, KIND_ATTRIBUTE),
    citation_row::computed("FIRST", itself<source_citation, KIND_SOURCE_CITATION>),
    citation_row::computed("NEXT", next_of<source_citation, KIND_SOURCE_CITATION>),
    citation_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    citation_row::cell("OBJECTS", TAG_OBJE, KIND_CROSS_REFERENCE),
    citation_row::cell("PAGE", TAG_PAGE, KIND_ATTRIBUTE),
    citation_row::cell("QUAY", TAG_QUAY, KIND_ATTRIBUTE),
    citation_row::computed("SERIAL", serial_of<source_citation>),
    citation_row::computed("SOURCE", cited_source),
    citation_row::tagcode("SOUR"),
    citation_row::tagname("SOUR"),
    citation_row::cell("TEXTS", TAG_TEXT, KIND_TEXT),
    citation_row::cell("TITLE", TAG_TITL, KIND_TEXT),
};

// --- Citing records ---------------------------------------------------------------

template_value citing_citation(interpreter&, const citing_record& item) {
  // Leads back from the list of citing records to the citation itself, where PAGE, NOTES and the
  // other citation qualifiers apply.
  return template_value::reference(KIND_SOURCE_CITATION, item.citation);
}

// The kind is known only at run time, because records of several kinds can cite a source. The
// stored number is cast as it is, so record_kind must hold the kind_code that matches the object
// record points to.
template_value citing_record_itself(interpreter&, const citing_record& item) {
  return template_value::reference(static_cast<kind_code>(item.record_kind), item.record);
}

using citing_row = rows_of<citing_record>;

// RECORD is a value of the record's own kind (individual, family, note ...);
// its TAGCODE tells which.
constexpr qualifier_row<citing_record> citing_rows[] = {
    citing_row::computed("CITATION", citing_citation),
    citing_row::computed("FIRST", itself<citing_record, KIND_CITING_RECORD>),
    citing_row::computed("NEXT", next_of<citing_record, KIND_CITING_RECORD>),
    citing_row::computed("RECORD", citing_record_itself),
};

// --- Source data ------------------------------------------------------------------

using data_row = rows_of<source_data>;

// One table serves the DATA of a citation and the DATA of a source record. A qualifier that suits
// just one of them, such as AGENCY for the record, is absent on the other.
constexpr qualifier_row<source_data> data_rows[] = {
    data_row::cell("AGENCY", TAG_AGNC, KIND_ATTRIBUTE),
    data_row::cell("DATE", TAG_DATE, KIND_DATE),
    data_row::category("EVENTS", KIND_EVENT),
    data_row::computed("FIRST", itself<source_data, KIND_SOURCE_DATA>),
    data_row::computed("NEXT", next_of<source_data, KIND_SOURCE_DATA>),
    data_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    data_row::tagcode("DATA"),
    data_row::tagname("DATA"),
    data_row::cell("TEXTS", TAG_TEXT, KIND_TEXT),
};

// --- Repository citations -----------------------------------------------------------

template_value cited_repository(interpreter&, const repository_citation& citation) {
  // The value refers to the repository record, while CALN and NOTES belong to the citation. A path
  // to the record's identifier therefore names the repository twice: x.repository.repository.xref.
  return template_value::reference(KIND_CROSS_REFERENCE, citation.repository);
}

using repository_citation_row = rows_of<repository_citation>;

// The rows stand in alphabetical order of their qualifier names, as in the other tables here; the
// tagcode and tagname rows take the places of TAGCODE and TAGNAME.
constexpr qualifier_row<repository_citation> repository_citation_rows[] = {
    repository_citation_row::cell("CALN", TAG_CALN, KIND_ATTRIBUTE),
    repository_citation_row::computed("FIRST", itself<repository_citation, KIND_REPOSITORY_CITATION>),
    repository_citation_row::computed("NEXT", next_of<repository_citation, KIND_REPOSITORY_CITATION>),
    repository_citation_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    repository_citation_row::computed("REPOSITORY", cited_repository),
    repository_citation_row::computed("SERIAL", serial_of<repository_citation>),
    repository_citation_row::tagcode("REPO"),
    repository_citation_row::tagname("REPO"),
};

// --- Change information ---------------------------------------------------------------

using change_row = rows_of<change_info>;

// No FIRST or NEXT: change information cannot be walked as a list.
constexpr qualifier_row<change_info> change_rows[] = {
    change_row::cell("DATE", TAG_DATE, KIND_DATE),
    change_row::cell("NOTES", TAG_NOTE, KIND_CROSS_REFERENCE),
    change_row::tagcode("CHAN"),
    change_row::tagname("CHAN"),
};

}  // namespace

// The kind given here must be the one used by the FIRST and NEXT rows, so that a step along the
// list gives a value answered by this same table. The row arrays have static storage and are
// constant-initialized, so they are ready before any dynamic initialization and last as long as
// the tables.
const qualifier_table<source_citation> source_citation_qualifiers{citation_rows, KIND_SOURCE_CITATION};

const qualifier_table<source_data> source_data_qualifiers{data_rows, KIND_SOURCE_DATA};

// An entry of this list stands for no tag of its own, so unlike the other tables this one has no
// TAGCODE or TAGNAME.
const qualifier_table<citing_record> citing_record_qualifiers{citing_rows, KIND_CITING_RECORD};

const qualifier_table<repository_citation> repository_citation_qualifiers{repository_citation_rows,
                                                                          KIND_REPOSITORY_CITATION};

// Without NEXT in its rows, this kind is used solely as the target of a single step, such as
// x.change.
const qualifier_table<change_info> change_info_qualifiers{change_rows, KIND_CHANGE_INFO};

}  // namespace kfo
