#include "object_model.h"

#include "interpreter.h"
#include "object_qualifiers.h"
#include "pedigree_chart.h"
#include "records.h"

namespace kfo {

namespace {

struct kind_handler {
  kind_code kind;
  qualifier_handler handler;
};

// Strings and cross-references are answered by the language itself.
constexpr kind_handler handlers[] = {
    {KIND_INDIVIDUAL, individual_qualifier},
    {KIND_FAMILY, family_qualifier},
    {KIND_NOTE, note_qualifier},
    {KIND_SOURCE, source_qualifier},
    {KIND_SUBMITTER, submitter_qualifier},
    {KIND_REPOSITORY, repository_qualifier},
    {KIND_HEADER, header_qualifier},
    {KIND_NAME, name_qualifier},
    {KIND_ATTRIBUTE, attribute_qualifier},
    {KIND_EVENT, event_qualifier},
    {KIND_PLACE, place_qualifier},
    {KIND_REFERENCE, reference_qualifier},
    {KIND_TEXT, text_qualifier},
    {KIND_INDEX_NODE, index_node_qualifier},
    {KIND_SURNAME_NODE, surname_node_qualifier},
    {KIND_ORDINANCE, ordinance_qualifier},
    {KIND_ADDRESS, address_qualifier},
    {KIND_DATE, date_qualifier},
    {KIND_SOURCE_CITATION, source_citation_qualifier},
    {KIND_SOURCE_DATA, source_data_qualifier},
    {KIND_CHANGE_INFO, change_info_qualifier},
    {KIND_REPOSITORY_CITATION, repository_citation_qualifier},
};

link_view read_cross_reference(const void* link) {
  const auto* reference = static_cast<const cross_reference*>(link);
  return {reference->target, static_cast<kind_code>(reference->expected_kind), reference->id != nullptr,
          reference->next};
}

}  // namespace

void install_object_model(interpreter& run) {
  for (const kind_handler& entry : handlers) run.install_qualifier_handler(entry.kind, entry.handler);
  run.set_link_reader(read_cross_reference);
  run.set_pedigree_writer(write_pedigree);
}

}  // namespace kfo
