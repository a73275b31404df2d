// The one merge sort of the converter, over chains linked through `next`.
// The order that equal keys end up in is part of the result: the chain is
// split by dealing its elements alternately into A and B, both are sorted
// the same way, and the merge takes from B only when compare(first of A,
// first of B) > 0, so ties go to A. The relative order of equals is thus
// not kept (three equal a, b, c come out a, c, b), and any replacement must
// make exactly the same splits and merges.
//
// The splits and merges run over an array of the chain's elements rather
// than along the links: a chain in index order lies scattered in memory,
// and walking it once per level of the sort costs far more than the
// comparisons. The array, and a key per element taken once before the sort,
// are the only memory used; the chain is relinked at the end.
#pragma once

#include <cstddef>
#include <vector>

namespace kfo {

namespace chain_sort_detail {

template <class Key, class Record>
struct entry {
  Key key;
  Record* record;
};

template <class Entry, class Compare>
void merge(const Entry* a, std::size_t a_size, const Entry* b, std::size_t b_size, Entry* out, Compare& compare) {
  const Entry* a_end = a + a_size;
  const Entry* b_end = b + b_size;
  // No branch on the outcome, which no predictor could guess.
  while (a != a_end && b != b_end) {
    const bool take_b = compare(a->key, b->key) > 0;
    *out++ = take_b ? *b : *a;
    b += take_b;
    a += !take_b;
  }
  while (a != a_end) *out++ = *a++;
  while (b != b_end) *out++ = *b++;
}

// Sorts items[0 .. n) in place, with scratch[0 .. n) as working space.
// Halving at every level bounds the recursion depth by log2 n.
template <class Entry, class Compare>
void sort(Entry* items, Entry* scratch, std::size_t n, Compare& compare) {
  if (n < 2) return;
  const std::size_t a_size = (n + 1) / 2;  // the 1st, 3rd, 5th ... element
  for (std::size_t i = 0; i < n; ++i) scratch[(i % 2 == 0 ? 0 : a_size) + i / 2] = items[i];
  sort(scratch, items, a_size, compare);
  sort(scratch + a_size, items + a_size, n - a_size, compare);
  merge(scratch, a_size, scratch + a_size, n - a_size, items, compare);
}

}  // namespace chain_sort_detail

// Sorts by keys: key_of(record) is taken once per element, and
// compare(key_a, key_b) returns a negative number, 0 or a positive number.
// Returns the new first element, and the new last one through `last` when
// given; the last element's next is nullptr.
template <class Record, class KeyOf, class Compare>
Record* sort_chain_by_key(Record* first, KeyOf key_of, Compare compare, Record** last = nullptr) {
  if (first == nullptr || first->next == nullptr) {
    if (last != nullptr) *last = first;
    return first;
  }
  using Key = decltype(key_of(*first));
  using Entry = chain_sort_detail::entry<Key, Record>;
  // Counted first, so that the array is allocated once at its final size.
  std::size_t count = 0;
  for (Record* r = first; r != nullptr; r = r->next) ++count;
  std::vector<Entry> items;
  items.reserve(count);
  for (Record* r = first; r != nullptr; r = r->next) items.push_back(Entry{key_of(*r), r});
  std::vector<Entry> scratch(items.size());
  chain_sort_detail::sort(items.data(), scratch.data(), items.size(), compare);
  for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i].record->next = items[i + 1].record;
  items.back().record->next = nullptr;
  if (last != nullptr) *last = items.back().record;
  return items.front().record;
}

// compare(a, b) takes two records by const reference.
template <class Record, class Compare>
Record* sort_chain(Record* first, Compare compare) {
  return sort_chain_by_key(
      first, [](const Record& r) { return &r; },
      [&compare](const Record* a, const Record* b) { return compare(*a, *b); });
}

}  // namespace kfo
