/*
 * Connects an interpreter to the database by handing it a set of callbacks. A constant table pairs
 * each kind code with an instance of table_qualifier, so the kinds share one handler template and
 * differ only in their struct type and qualifier table. install_object_model registers these
 * pairs, then the function that reads cross-reference links and the one that writes pedigree
 * charts. It has to run before a program applies qualifiers to these kinds.
 */
#include "object_model.h"

#include "interpreter.h"
#include "object_qualifiers.h"
#include "pedigree_chart.h"
#include "records.h"

namespace kfo {

namespace {

// Objects travel as untyped pointers beside their kind code, so the struct named in a handler must
// be the one that references of that kind point to. The compiler cannot check this pairing.
struct kind_handler {
  kind_code kind;
  qualifier_handler handler;
};

// Strings and cross-references are answered by the language itself.
constexpr kind_handler handlers[] = {
    {KIND_INDIVIDUAL, table_qualifier<individual_record, individual_qualifiers>},
    {KIND_FAMILY, table_qualifier<family_record, family_qualifiers>},
    {KIND_NOTE, table_qualifier<note_structure, note_qualifiers>},
    {KIND_SOURCE, table_qualifier<source_record, source_qualifiers>},
    {KIND_SUBMITTER, table_qualifier<submitter_record, submitter_qualifiers>},
    {KIND_REPOSITORY, table_qualifier<repository_record, repository_qualifiers>},
    {KIND_HEADER, table_qualifier<gedcom_header, header_qualifiers>},
    {KIND_NAME, table_qualifier<name_structure, name_qualifiers>},
    {KIND_ATTRIBUTE, table_qualifier<attribute_structure, attribute_qualifiers>},
    {KIND_EVENT, table_qualifier<event_structure, event_qualifiers>},
    {KIND_PLACE, table_qualifier<place_structure, place_qualifiers>},
    {KIND_REFERENCE, table_qualifier<reference_structure, reference_qualifiers>},
    {KIND_TEXT, table_qualifier<text_structure, text_qualifiers>},
    {KIND_INDEX_NODE, table_qualifier<index_node, index_node_qualifiers>},
    {KIND_SURNAME_NODE, table_qualifier<surname_index_node, surname_node_qualifiers>},
    {KIND_ORDINANCE, table_qualifier<ordinance_structure, ordinance_qualifiers>},
    {KIND_ADDRESS, table_qualifier<address_record, address_qualifiers>},
    {KIND_DATE, table_qualifier<date_record, date_qualifiers>},
    {KIND_SOURCE_CITATION, table_qualifier<source_citation, source_citation_qualifiers>},
    {KIND_SOURCE_DATA, table_qualifier<source_data, source_data_qualifiers>},
    {KIND_CHANGE_INFO, table_qualifier<change_info, change_info_qualifiers>},
    {KIND_REPOSITORY_CITATION, table_qualifier<repository_citation, repository_citation_qualifiers>},
    {KIND_OBJECT, table_qualifier<object_record, object_qualifiers>},
    {KIND_MEDIA_FILE, table_qualifier<media_file, media_file_qualifiers>},
    {KIND_CITING_RECORD, table_qualifier<citing_record, citing_record_qualifiers>},
    {KIND_FACT, table_qualifier<dated_fact, dated_fact_qualifiers>},
    {KIND_PLACE_NODE, table_qualifier<place_node, place_node_qualifiers>},
    {KIND_PLACE_EVENT, table_qualifier<place_event, place_event_qualifiers>},
};

// The cast is unchecked: the caller must pass a cross_reference. Whether an id was given is
// reported apart from the target, so a link that names a record can be told from one without an id
// even if its target is null.
link_view read_cross_reference(const void* link) {
  const auto* reference = static_cast<const cross_reference*>(link);
  return {reference->target, static_cast<kind_code>(reference->expected_kind), reference->id != nullptr,
          reference->next};
}

}  // namespace

// A new kind needs only a row in handlers, as the loop registers whatever the table holds.
void install_object_model(interpreter& run) {
  for (const kind_handler& entry : handlers) run.install_qualifier_handler(entry.kind, entry.handler);
  run.set_link_reader(read_cross_reference);
  run.set_pedigree_writer(write_pedigree);
}

}  // namespace kfo
