/*
 * Compares two records by making a sort key from each and handing both keys to the comparisons of
 * sort_keys.h. The chain sorts in record_sorting.cpp use the same keys and comparisons, so a
 * pairwise answer agrees with the order of a sorted chain.
 */
#include "record_order.h"

#include "sort_keys.h"

namespace kfo {

namespace {

template <class Record>
output_key key_of(const Record& r, std::int32_t number_of_individuals) {
  return output_key_of(r.xref, r.serial, number_of_individuals);
}

}  // namespace

int compare_for_index(const individual_record& a, const individual_record& b) {
  return compare_index_keys(index_key_of(a), index_key_of(b));
}

int compare_for_output(const individual_record& a, const individual_record& b, std::int32_t number_of_individuals) {
  return compare_output_keys(key_of(a, number_of_individuals), key_of(b, number_of_individuals));
}

int compare_families_for_output(const family_record& a, const family_record& b, std::int32_t number_of_individuals) {
  return compare_output_keys(key_of(a, number_of_individuals), key_of(b, number_of_individuals));
}

// The result is a comparison, not a truth value: a caller asking for the same file has to test for
// 0.
int same_individual_file(const individual_record& a, const individual_record& b, std::int32_t number_of_individuals) {
  return compare_file_keys(key_of(a, number_of_individuals), key_of(b, number_of_individuals));
}

int same_family_file(const family_record& a, const family_record& b, std::int32_t number_of_individuals) {
  return compare_file_keys(key_of(a, number_of_individuals), key_of(b, number_of_individuals));
}

}  // namespace kfo
