// The facts of an individual or a family in date order: each event and
// attribute once, those with a date that has a place in time ordered by
// date_sort_key (stably, so that facts of one day keep their order), then
// the rest in file order, events before attributes.
//
// The chains are built on demand and live, like the database, until the
// program exits; asking again for the owner asked for last gives the same
// chain.
#pragma once

#include "kind_codes.h"
#include "records.h"

namespace kfo {

struct dated_fact {
  kind_code kind;                  // KIND_EVENT or KIND_ATTRIBUTE
  const void* fact;                // the event or the attribute
  const tag_entry* tag;            // the fact's own tag
  const char* text;                // an event's value, an attribute's text
  const event_structure* details;  // the event itself, an attribute's detail
  const dated_fact* next;
};

// The first of the facts held by the cells `groups` (an owner's cells);
// nullptr when there are none.
const dated_fact* facts_in_date_order(const tag_group* groups);

}  // namespace kfo
