#include "record_sorting.h"

#include "chain_sort.h"
#include "option_store.h"
#include "record_order.h"

namespace kfo {

namespace {

template <class Record, class Compare>
void sort_records(record_chain<Record>& chain, Compare compare) {
  chain.first = sort_chain(chain.first, compare);
  Record* last = chain.first;
  while (last != nullptr && last->next != nullptr) last = last->next;
  chain.last = last;
}

template <class Record>
void number_chain(record_chain<Record>& chain) {
  std::int32_t serial = 0;
  for (Record* r = chain.first; r != nullptr; r = r->next) r->serial = ++serial;
}

}  // namespace

void sort_index_order(database& db) {
  sort_records(db.individuals, [](const individual_record& a, const individual_record& b) {
    return compare_for_index(a, b);
  });
}

void number_individuals(database& db) { number_chain(db.individuals); }

void number_families(database& db) { number_chain(db.families); }

void sort_output_order_individuals(database& db) {
  if (options().individuals_per_file == 0) return;
  const std::int32_t n = db.individual_count;
  sort_records(db.individuals, [n](const individual_record& a, const individual_record& b) {
    return compare_for_output(a, b, n);
  });
}

void sort_output_order_families(database& db) {
  if (options().individuals_per_file == 0) return;
  const std::int32_t n = db.individual_count;
  sort_records(db.families, [n](const family_record& a, const family_record& b) {
    return compare_families_for_output(a, b, n);
  });
}

}  // namespace kfo
