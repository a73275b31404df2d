/*
 * Turns the places of shown facts into a numbered tree with counts. build passes over the persons
 * and then the families, and each fact goes through add_fact, which finds or makes its place with
 * node_for and child_named and hangs the fact there. Sibling order, numbers and totals exist only
 * after order_and_number, which therefore runs once all facts are in. The facts point into the
 * caller's records, so these must outlive any use of the facts.
 */
#include "place_index.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kfo {

namespace {

// The result is a view into the argument and owns nothing; text of blanks alone comes back empty.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A person presumed living shows nothing but the name; a family shows its
// facts only when neither partner is presumed living.
bool shown(const individual_record& person) { return person.living == nullptr && !person.restricted; }

// A missing partner, or a link without a target, does not hide the family.
bool partner_shown(const cross_reference* partner) {
  if (partner == nullptr || partner->target == nullptr) return true;
  return shown(*partner->target_as<individual_record>());
}

bool shown(const family_record& family) { return partner_shown(family.husband) && partner_shown(family.wife); }

// strcmp compares bytes as unsigned values, so "York" sorts before "bath". Siblings never tie, as
// child_named keeps one node per name and parent.
bool before_by_name(const place_node* a, const place_node* b) { return std::strcmp(a->name, b->name) < 0; }

}  // namespace

place_node* place_tree::child_named(place_node* parent, std::string_view name) {
  // The key is the raw bytes of the parent's address followed by the name. The address has a fixed
  // width, so no separator is needed and equal names under two parents get different keys.
  std::string key(reinterpret_cast<const char*>(&parent), sizeof parent);
  key.append(name);
  auto [slot, added] = children_by_name_.try_emplace(std::move(key), nullptr);
  if (!added) return slot->second;
  place_node& child = *store_.make<place_node>();
  // The view may end in the middle of a PLAC value, where no NUL follows, so the node needs a name
  // of its own.
  child.name = store_.copy(name);
  child.parent = parent;
  // Children are linked as they come; order_and_number sorts them.
  child.next = parent->children;
  parent->children = &child;
  ++place_count_;
  slot->second = &child;
  return &child;
}

// The parts of the value from the last to the first, each a level down;
// at the deepest level the rest of the value is one name.
place_node* place_tree::node_for(const place_structure* place) {
  // The nullptr entered here stays when the value has no parts, so such a value is also split only
  // once.
  auto [slot, added] = by_place_.try_emplace(place, nullptr);
  if (!added) return slot->second;
  place_node* node = &root_;
  std::string_view rest = place->name != nullptr ? place->name : "";
  for (int level = 1; !rest.empty(); ++level) {
    // The level also rises for an empty part: "Dover,, England" takes three rounds but makes two
    // places.
    const std::size_t comma = level < max_place_levels ? rest.rfind(',') : std::string_view::npos;
    const std::string_view part = trimmed(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
    if (!part.empty()) node = child_named(node, part);
  }
  if (node == &root_) node = nullptr;
  slot->second = node;
  return node;
}

void place_tree::add_fact(const void* record, kind_code record_kind, const void* fact, kind_code fact_kind,
                          const event_structure* event) {
  if (event == nullptr || event->place == nullptr) return;
  place_node* node = node_for(event->place);
  if (node == nullptr) return;
  place_event& entry = *store_.make<place_event>();
  entry = place_event{record, fact, event, nullptr, record_kind, fact_kind};
  // Adding at the tail keeps the facts in the order build meets them.
  if (node->last_event != nullptr) {
    node->last_event->next = &entry;
  } else {
    node->events = &entry;
  }
  node->last_event = &entry;
  ++node->event_count;
  if (node->located == nullptr && event->place->latitude != nullptr && event->place->longitude != nullptr)
    node->located = event->place;
}

void place_tree::add_facts(const void* record, kind_code record_kind, tag_group* groups) {
  if (const tag_group* cell = find_category_cell(groups, KIND_EVENT); cell != nullptr)
    for (const auto* e = cell->first_item<const event_structure>(); e != nullptr; e = e->next)
      add_fact(record, record_kind, e, KIND_EVENT, e);
  if (const tag_group* cell = find_category_cell(groups, KIND_ATTRIBUTE); cell != nullptr)
    for (const auto* a = cell->first_item<const attribute_structure>(); a != nullptr; a = a->next)
      add_fact(record, record_kind, a, KIND_ATTRIBUTE, a->detail);
}

// Sorts every place's children by name and numbers the places in
// pre-order, without recursion: a value of ten thousand commas is ten
// thousand levels.
void place_tree::order_and_number() {
  std::vector<place_node*> children;
  std::vector<place_node*> pending{&root_};
  std::vector<place_node*> in_order;
  const auto places = static_cast<std::size_t>(place_count_);
  // A second list with writable pointers, because in_order_ holds const ones and the totals are
  // written through this one.
  in_order.reserve(places + 1);
  in_order_.reserve(places + 1);
  while (!pending.empty()) {
    place_node* node = pending.back();
    pending.pop_back();
    // The number is the index in the list: the root gets 0 and in_order_[n] is place n.
    node->number = static_cast<std::int32_t>(in_order.size());
    in_order.push_back(node);
    in_order_.push_back(node);
    children.clear();
    // The pointers are gathered first because the relinking below overwrites the next links.
    for (place_node* c = node->children; c != nullptr; c = c->next) children.push_back(c);
    std::sort(children.begin(), children.end(), before_by_name);
    place_node* prev = nullptr;
    for (place_node* c : children) {
      c->prev = prev;
      c->next = nullptr;
      if (prev != nullptr) prev->next = c;
      prev = c;
    }
    node->children = children.empty() ? nullptr : children.front();
    // Pushed in reverse, so the first child is popped next and its whole subtree is numbered
    // before its sibling.
    for (auto c = children.rbegin(); c != children.rend(); ++c) pending.push_back(*c);
  }
  // Children come after their parent in pre-order: summing from the end
  // finishes every place before its parent takes its total.
  for (place_node* node : in_order) node->total_events = node->event_count;
  for (auto n = in_order.rbegin(); n != in_order.rend(); ++n)
    if ((*n)->parent != nullptr) (*n)->parent->total_events += (*n)->total_events;
}

void place_tree::build(const individual_record* persons, const family_record* families) {
  for (const individual_record* p = persons; p != nullptr; p = p->next)
    if (shown(*p)) add_facts(p, KIND_INDIVIDUAL, p->groups);
  for (const family_record* f = families; f != nullptr; f = f->next)
    if (shown(*f)) add_facts(f, KIND_FAMILY, f->groups);
  order_and_number();
  // Needed only while places are being made; by_place_ stays, since node_of reads it.
  children_by_name_.clear();
}

// Returns nullptr both for a value never met and for one without parts.
const place_node* place_tree::node_of(const place_structure* place) const {
  auto found = by_place_.find(place);
  return found != by_place_.end() ? found->second : nullptr;
}

}  // namespace kfo
