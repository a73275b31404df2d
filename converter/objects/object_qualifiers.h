// The qualifier tables of the kinds that stand for database records and
// structures and for index nodes, one per kind. Their handler (one
// template, table_qualifier) is called with a present object only (the
// interpreter answers absent ones itself) and pushes one value or ends the
// run.
#pragma once

#include "fact_order.h"
#include "index_tree.h"
#include "place_index.h"
#include "qualifier_table.h"
#include "records.h"
#include "surname_index.h"

namespace kfo {

// Records (person_qualifiers.cpp, record_qualifiers.cpp).
extern const qualifier_table<individual_record> individual_qualifiers;
extern const qualifier_table<family_record> family_qualifiers;
extern const qualifier_table<note_structure> note_qualifiers;
extern const qualifier_table<source_record> source_qualifiers;
extern const qualifier_table<submitter_record> submitter_qualifiers;
extern const qualifier_table<repository_record> repository_qualifiers;
extern const qualifier_table<gedcom_header> header_qualifiers;

// Facts (fact_qualifiers.cpp).
extern const qualifier_table<event_structure> event_qualifiers;
extern const qualifier_table<attribute_structure> attribute_qualifiers;
extern const qualifier_table<ordinance_structure> ordinance_qualifiers;
extern const qualifier_table<place_structure> place_qualifiers;
extern const qualifier_table<date_record> date_qualifiers;
extern const qualifier_table<dated_fact> dated_fact_qualifiers;

// Names, texts and other small structures (text_qualifiers.cpp).
extern const qualifier_table<name_structure> name_qualifiers;
extern const qualifier_table<text_structure> text_qualifiers;
extern const qualifier_table<reference_structure> reference_qualifiers;
extern const qualifier_table<address_record> address_qualifiers;

// Multimedia objects and their files (media_qualifiers.cpp).
extern const qualifier_table<object_record> object_qualifiers;
extern const qualifier_table<media_file> media_file_qualifiers;

// Citations (citation_qualifiers.cpp).
extern const qualifier_table<source_citation> source_citation_qualifiers;
extern const qualifier_table<citing_record> citing_record_qualifiers;
extern const qualifier_table<source_data> source_data_qualifiers;
extern const qualifier_table<repository_citation> repository_citation_qualifiers;
extern const qualifier_table<change_info> change_info_qualifiers;

// The two index trees (index_qualifiers.cpp).
extern const qualifier_table<index_node> index_node_qualifiers;
extern const qualifier_table<surname_index_node> surname_node_qualifiers;

// The places index (place_qualifiers.cpp).
extern const qualifier_table<place_node> place_node_qualifiers;
extern const qualifier_table<place_event> place_event_qualifiers;

}  // namespace kfo
