// The index of places: a tree made from the comma-separated parts of the
// PLAC values of the events shown on a site, the last part at the top
// (country, region, town ...), each place with the events that happened
// there. Parts are trimmed of blanks and empty parts are dropped; a name
// is one place per parent (the same name under two parents is two places),
// and the children of a place are ordered by name, byte for byte.
//
// A place lies at most max_place_levels below the top: the parts of a
// value beyond them stay together as the deepest place's name ("a, b"), so
// that a page's trail of the places above it stays short whatever the
// value.
//
// Only facts of persons who are not presumed living count: the events and
// attributes of such an individual, and those of a family of which neither
// partner is presumed living. A place that only such persons name does not
// exist here, so no page, count or map reveals it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "arena.h"
#include "kind_codes.h"
#include "records.h"

namespace kfo {

inline constexpr int max_place_levels = 100;

// One fact at a place: the record it belongs to, the fact as it stands
// (an event, or an attribute whose detail gives the date and place) and
// the event structure that holds its date and place.
struct place_event {
  const void* record;
  const void* fact;
  const event_structure* event;
  place_event* next;
  kind_code record_kind;  // KIND_INDIVIDUAL or KIND_FAMILY
  kind_code fact_kind;    // KIND_EVENT or KIND_ATTRIBUTE
};

struct place_node {
  // 0 for the root (the tree's top, which is no place and has no name),
  // else the place's number in pre-order from 1: a parent before its
  // children, siblings by name. Page names are made from it.
  std::int32_t number;
  const char* name;
  place_node* parent;
  place_node* children;
  place_node* next;
  place_node* prev;
  // The facts named by exactly this place, in the order of the persons
  // chain at build time (each person's events, then attributes), then the
  // families in their chain's order.
  place_event* events;
  place_event* last_event;
  std::int32_t event_count;
  // The facts here and at every place below.
  std::int32_t total_events;
  // The first PLAC of this place (in the order above) whose MAP gives both
  // a latitude and a longitude; none when no line gives them.
  const place_structure* located;
};

class place_tree {
 public:
  place_tree() = default;
  place_tree(const place_tree&) = delete;
  place_tree& operator=(const place_tree&) = delete;

  // Builds the tree over every individual from `persons` and every family
  // from `families`, in time linear in their facts (plus the sort of each
  // place's children). Called once; the tree is empty before.
  void build(const individual_record* persons, const family_record* families);

  const place_node& root() const { return root_; }
  // The places below the root.
  std::int32_t place_count() const { return place_count_; }
  // The place of a PLAC value; none when no fact shown names it.
  const place_node* node_of(const place_structure* place) const;
  // The root and every place, in the order of their numbers.
  const std::vector<const place_node*>& in_order() const { return in_order_; }

 private:
  place_node* child_named(place_node* parent, std::string_view name);
  place_node* node_for(const place_structure* place);
  void add_fact(const void* record, kind_code record_kind, const void* fact, kind_code fact_kind,
                const event_structure* event);
  void add_facts(const void* record, kind_code record_kind, tag_group* groups);
  void order_and_number();

  place_node root_{};
  std::int32_t place_count_ = 0;
  // The places, their facts and names, in large blocks that live with the
  // tree.
  arena store_;
  std::vector<const place_node*> in_order_;
  // A child by its parent's address and its name.
  std::unordered_map<std::string, place_node*> children_by_name_;
  // nullptr for a PLAC value without any part.
  std::unordered_map<const place_structure*, place_node*> by_place_;
};

}  // namespace kfo
