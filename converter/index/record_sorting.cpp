#include "record_sorting.h"

#include "chain_sort.h"
#include "option_store.h"
#include "sort_keys.h"

namespace kfo {

namespace {

template <class Record, class KeyOf, class Compare>
void sort_records(record_chain<Record>& chain, KeyOf key_of, Compare compare, int threads) {
  chain.first = sort_chain_by_key(chain.first, key_of, compare, &chain.last, threads);
}

template <class Record>
void number_chain(record_chain<Record>& chain) {
  std::int32_t serial = 0;
  for (Record* r = chain.first; r != nullptr; r = r->next) r->serial = ++serial;
}

}  // namespace

void sort_index_order(database& db, int threads) {
  sort_records(db.individuals, index_key_of, compare_index_keys, threads);
}

void number_individuals(database& db) { number_chain(db.individuals); }

void number_families(database& db) { number_chain(db.families); }

void sort_output_order_individuals(database& db, int threads) {
  if (options().individuals_per_file == 0) return;
  const std::int32_t n = db.individual_count;
  sort_records(
      db.individuals, [n](const individual_record& r) { return output_key_of(r.xref, r.serial, n); },
      compare_output_keys, threads);
}

void sort_output_order_families(database& db, int threads) {
  if (options().individuals_per_file == 0) return;
  const std::int32_t n = db.individual_count;
  sort_records(
      db.families, [n](const family_record& r) { return output_key_of(r.xref, r.serial, n); }, compare_output_keys,
      threads);
}

}  // namespace kfo
