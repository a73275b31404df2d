/*
 * Gathers the events and attributes of one owner into a vector, each with a sort key, sorts the
 * vector and only then links the facts into a chain through next. Events are gathered before
 * attributes and the sort is stable, which settles the order of equal keys. Chains are allocated
 * from one arena shared by all calls, and the last owner and its chain are kept beside it.
 */
#include "fact_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "arena.h"
#include "date_order.h"

namespace kfo {

namespace {

struct keyed_fact {
  std::int64_t key;
  dated_fact* fact;
};

// The largest key there is, so undated facts sort behind the dated ones; being equal, they keep
// the order they were gathered in.
constexpr std::int64_t no_place_in_time = std::numeric_limits<std::int64_t>::max();

std::int64_t key_of(const event_structure* details) {
  if (details == nullptr || details->date == nullptr || details->date->parsed == nullptr) return no_place_in_time;
  const std::optional<std::int64_t> key = date_sort_key(*details->date->parsed);
  return key ? *key : no_place_in_time;
}

// The chains made so far live here; the owner of the last one is kept so
// that a page that asks twice gets the same chain without a new one.
struct fact_chains {
  arena memory;
  const tag_group* last_owner = nullptr;
  // Null beside a non-null owner means that this owner has no facts.
  const dated_fact* last_chain = nullptr;
};

fact_chains& chains() {
  static fact_chains made;
  return made;
}

dated_fact* make_fact(arena& memory, kind_code kind, const void* fact, const tag_entry* tag, const char* text,
                      const event_structure* details) {
  dated_fact* made = memory.make<dated_fact>();
  *made = dated_fact{kind, fact, tag, text, details, nullptr};
  return made;
}

}  // namespace

const dated_fact* facts_in_date_order(const tag_group* groups) {
  if (groups == nullptr) return nullptr;
  fact_chains& made = chains();
  if (groups == made.last_owner) return made.last_chain;
  auto* owner = const_cast<tag_group*>(groups);
  std::vector<keyed_fact> facts;
  if (const tag_group* cell = find_category_cell(owner, KIND_EVENT)) {
    for (const auto* e = cell->first_item<const event_structure>(); e != nullptr; e = e->next)
      facts.push_back({key_of(e), make_fact(made.memory, KIND_EVENT, e, e->tag, e->value, e)});
  }
  if (const tag_group* cell = find_category_cell(owner, KIND_ATTRIBUTE)) {
    for (const auto* a = cell->first_item<const attribute_structure>(); a != nullptr; a = a->next)
      facts.push_back({key_of(a->detail), make_fact(made.memory, KIND_ATTRIBUTE, a, a->tag, a->text, a->detail)});
  }
  std::stable_sort(facts.begin(), facts.end(), [](const keyed_fact& a, const keyed_fact& b) { return a.key < b.key; });
  // Linking follows the sort because the vector holds pointers; the last fact keeps the null next
  // from make_fact.
  for (std::size_t n = 1; n < facts.size(); ++n) facts[n - 1].fact->next = facts[n].fact;
  made.last_owner = groups;
  made.last_chain = facts.empty() ? nullptr : facts.front().fact;
  return made.last_chain;
}

}  // namespace kfo
