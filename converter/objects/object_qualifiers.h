// The qualifier handlers of the kinds that stand for database records and
// structures and for index nodes, one per kind. Each is called with a
// present object only (the interpreter answers absent ones itself) and
// pushes one value or ends the run.
#pragma once

#include <string_view>

#include "value.h"

namespace kfo {

class interpreter;

// Records (person_qualifiers.cpp, record_qualifiers.cpp).
void individual_qualifier(interpreter& run, template_value& subject, std::string_view name);
void family_qualifier(interpreter& run, template_value& subject, std::string_view name);
void note_qualifier(interpreter& run, template_value& subject, std::string_view name);
void source_qualifier(interpreter& run, template_value& subject, std::string_view name);
void submitter_qualifier(interpreter& run, template_value& subject, std::string_view name);
void repository_qualifier(interpreter& run, template_value& subject, std::string_view name);
void header_qualifier(interpreter& run, template_value& subject, std::string_view name);

// Facts (fact_qualifiers.cpp).
void event_qualifier(interpreter& run, template_value& subject, std::string_view name);
void attribute_qualifier(interpreter& run, template_value& subject, std::string_view name);
void ordinance_qualifier(interpreter& run, template_value& subject, std::string_view name);
void place_qualifier(interpreter& run, template_value& subject, std::string_view name);
void date_qualifier(interpreter& run, template_value& subject, std::string_view name);

// Names, texts and other small structures (text_qualifiers.cpp).
void name_qualifier(interpreter& run, template_value& subject, std::string_view name);
void text_qualifier(interpreter& run, template_value& subject, std::string_view name);
void reference_qualifier(interpreter& run, template_value& subject, std::string_view name);
void address_qualifier(interpreter& run, template_value& subject, std::string_view name);

// Citations (citation_qualifiers.cpp).
void source_citation_qualifier(interpreter& run, template_value& subject, std::string_view name);
void source_data_qualifier(interpreter& run, template_value& subject, std::string_view name);
void repository_citation_qualifier(interpreter& run, template_value& subject, std::string_view name);
void change_info_qualifier(interpreter& run, template_value& subject, std::string_view name);

// The two index trees (index_qualifiers.cpp).
void index_node_qualifier(interpreter& run, template_value& subject, std::string_view name);
void surname_node_qualifier(interpreter& run, template_value& subject, std::string_view name);

}  // namespace kfo
