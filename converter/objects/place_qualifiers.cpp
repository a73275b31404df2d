// Qualifiers of the places index: its places (the root, which is no place,
// answers them too: no NAME, no PARENT) and the facts at each place.
#include <string>

#include "interpreter.h"
#include "object_qualifiers.h"
#include "place_index.h"
#include "qualifier_table.h"

namespace kfo {

namespace {

// --- Places -----------------------------------------------------------------------

template_value node(const place_node* n) { return template_value::reference(KIND_PLACE_NODE, n); }

template_value children(interpreter&, const place_node& n) { return node(n.children); }
template_value parent(interpreter&, const place_node& n) { return node(n.parent); }
template_value next_place(interpreter&, const place_node& n) { return node(n.next); }
template_value prev_place(interpreter&, const place_node& n) { return node(n.prev); }
template_value place_name(interpreter&, const place_node& n) { return text_value(n.name); }
template_value number(interpreter&, const place_node& n) { return template_value::integer(n.number); }
template_value count(interpreter&, const place_node& n) { return template_value::integer(n.event_count); }
template_value total(interpreter&, const place_node& n) { return template_value::integer(n.total_events); }

template_value events(interpreter&, const place_node& n) {
  return template_value::reference(KIND_PLACE_EVENT, n.events);
}

template_value coordinates(interpreter&, const place_node& n) {
  return template_value::reference(KIND_PLACE, n.located);
}

// The names from this place up to the top, as a PLAC value writes them.
template_value full_name(interpreter&, const place_node& n) {
  if (n.name == nullptr) return template_value::null_string();
  std::string name;
  for (const place_node* p = &n; p != nullptr && p->name != nullptr; p = p->parent) {
    if (!name.empty()) name += ", ";
    name += p->name;
  }
  return template_value::string(std::move(name));
}

using place_row = rows_of<place_node>;

constexpr qualifier_row<place_node> place_rows[] = {
    place_row::computed("CHILDREN", children),
    place_row::computed("COORDINATES", coordinates),
    place_row::computed("COUNT", count),
    place_row::computed("EVENTS", events),
    place_row::computed("FIRST", itself<place_node, KIND_PLACE_NODE>),
    place_row::computed("FULLNAME", full_name),
    place_row::computed("NAME", place_name),
    place_row::computed("NEXT", next_place),
    place_row::computed("NUMBER", number),
    place_row::computed("PARENT", parent),
    place_row::computed("PREV", prev_place),
    place_row::computed("TOTAL", total),
    place_row::computed("URL", url_of<place_node, KIND_PLACE_NODE>),
};

// --- Facts at a place ---------------------------------------------------------------

template_value record(interpreter&, const place_event& e) { return template_value::reference(e.record_kind, e.record); }
template_value fact(interpreter&, const place_event& e) { return template_value::reference(e.fact_kind, e.fact); }
template_value event(interpreter&, const place_event& e) { return template_value::reference(KIND_EVENT, e.event); }
template_value event_date(interpreter&, const place_event& e) {
  return template_value::reference(KIND_DATE, e.event->date);
}
template_value event_place(interpreter&, const place_event& e) {
  return template_value::reference(KIND_PLACE, e.event->place);
}

using event_row = rows_of<place_event>;

// FACT is the event or the attribute as the record holds it (its TAGNAME,
// TYPE, TEXT ...), EVENT the structure with its date and place (the
// attribute's detail).
constexpr qualifier_row<place_event> event_rows[] = {
    event_row::computed("DATE", event_date),
    event_row::computed("EVENT", event),
    event_row::computed("FACT", fact),
    event_row::computed("FIRST", itself<place_event, KIND_PLACE_EVENT>),
    event_row::computed("NEXT", next_of<place_event, KIND_PLACE_EVENT>),
    event_row::computed("PLACE", event_place),
    event_row::computed("RECORD", record),
};

}  // namespace

const qualifier_table<place_node> place_node_qualifiers{place_rows, KIND_PLACE_NODE};
const qualifier_table<place_event> place_event_qualifiers{event_rows, KIND_PLACE_EVENT};

}  // namespace kfo
