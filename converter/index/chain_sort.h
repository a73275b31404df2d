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
//
// Given threads, the two halves of the upper levels are sorted side by
// side and the keys are taken in slices: the splits and merges, and so the
// result, are those of one thread.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace kfo {

namespace chain_sort_detail {

// A key that holds the record it was taken from (a member `record`) needs
// no pointer beside it: a million entries are the sort's largest memory.
template <class Key, class Record>
concept names_its_record = requires(const Key& key) {
  { key.record } -> std::convertible_to<const Record*>;
};

template <class Key, class Record>
struct entry {
  Key key;
  Record* of;
  static entry for_record(Record* r) { return entry{Key{}, r}; }
  Record* record() const { return of; }
};

template <class Key, class Record>
requires names_its_record<Key, Record>
struct entry<Key, Record> {
  Key key;
  static entry for_record(Record* r) {
    entry e{};
    e.key.record = r;
    return e;
  }
  // The chain's own record, which the key holds as const.
  Record* record() const { return const_cast<Record*>(key.record); }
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

// Fewer elements than this are not worth a thread of their own.
constexpr std::size_t smallest_shared = std::size_t{1} << 14;

// Runs first() in another thread and second() in this one; both here, one
// after the other, when no thread can be started.
template <class First, class Second>
void side_by_side(First first, Second second) {
  std::thread other;
  try {
    other = std::thread(first);
  } catch (const std::system_error&) {
    first();
    second();
    return;
  }
  second();
  other.join();
}

// Sorts items[0 .. n) in place, with scratch[0 .. n) as working space, in
// up to `threads` threads. Halving at every level bounds the recursion
// depth by log2 n.
template <class Entry, class Compare>
void sort(Entry* items, Entry* scratch, std::size_t n, Compare& compare, int threads) {
  if (n < 2) return;
  const std::size_t a_size = (n + 1) / 2;  // the 1st, 3rd, 5th ... element
  for (std::size_t i = 0; i < n; ++i) scratch[(i % 2 == 0 ? 0 : a_size) + i / 2] = items[i];
  if (threads > 1 && n >= smallest_shared) {
    side_by_side([=, &compare] { sort(scratch + a_size, items + a_size, n - a_size, compare, threads / 2); },
                 [=, &compare] { sort(scratch, items, a_size, compare, threads - threads / 2); });
  } else {
    sort(scratch, items, a_size, compare, 1);
    sort(scratch + a_size, items + a_size, n - a_size, compare, 1);
  }
  merge(scratch, a_size, scratch + a_size, n - a_size, items, compare);
}

// items[i].key = key_of(*items[i].record) for i in [begin, end), in up to
// `threads` threads.
template <class Entry, class KeyOf>
void take_keys(Entry* items, std::size_t begin, std::size_t end, KeyOf& key_of, int threads) {
  if (threads > 1 && end - begin >= smallest_shared) {
    const std::size_t middle = begin + (end - begin) / 2;
    side_by_side([=, &key_of] { take_keys(items, middle, end, key_of, threads / 2); },
                 [=, &key_of] { take_keys(items, begin, middle, key_of, threads - threads / 2); });
    return;
  }
  for (std::size_t i = begin; i < end; ++i) items[i].key = key_of(*items[i].record());
}

}  // namespace chain_sort_detail

// Sorts by keys: key_of(record) is taken once per element, and
// compare(key_a, key_b) returns a negative number, 0 or a positive number.
// Returns the new first element, and the new last one through `last` when
// given; the last element's next is nullptr. key_of and compare may be
// called from `threads` threads at once.
template <class Record, class KeyOf, class Compare>
Record* sort_chain_by_key(Record* first, KeyOf key_of, Compare compare, Record** last = nullptr, int threads = 1) {
  if (first == nullptr || first->next == nullptr) {
    if (last != nullptr) *last = first;
    return first;
  }
  using Key = decltype(key_of(*first));
  using Entry = chain_sort_detail::entry<Key, Record>;
  // Counted first, so that the array is allocated once at its final size
  // (growing it would hold up to three times as much for a moment); the
  // keys are then taken from the array.
  std::size_t count = 0;
  for (Record* r = first; r != nullptr; r = r->next) ++count;
  std::vector<Entry> items;
  items.reserve(count);
  for (Record* r = first; r != nullptr; r = r->next) items.push_back(Entry::for_record(r));
  chain_sort_detail::take_keys(items.data(), 0, items.size(), key_of, threads);
  std::vector<Entry> scratch(items.size());
  chain_sort_detail::sort(items.data(), scratch.data(), items.size(), compare, threads);
  for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i].record()->next = items[i + 1].record();
  items.back().record()->next = nullptr;
  if (last != nullptr) *last = items.back().record();
  return items.front().record();
}

// compare(a, b) takes two records by const reference.
template <class Record, class Compare>
Record* sort_chain(Record* first, Compare compare) {
  return sort_chain_by_key(
      first, [](const Record& r) { return &r; },
      [&compare](const Record* a, const Record* b) { return compare(*a, *b); });
}

}  // namespace kfo
