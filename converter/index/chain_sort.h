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
#include <utility>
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

// The sort below keeps the split and merge of the classic form, which
// deals the elements alternately into A (the 1st, 3rd, 5th ...) and B,
// sorts both and merges them back; but it needs working space for only
// half of them. A is gathered at the front of the items, B beside it, each
// is sorted in place, and A alone is copied out for the merge, which can
// then never overtake the part of B it has yet to read.

constexpr std::size_t half_of(std::size_t n) { return (n + 1) / 2; }

// The working space sort() needs for n elements in `threads` threads: the
// halves sorted side by side each need their own.
inline std::size_t working_space(std::size_t n, int threads) {
  if (n < 2) return 0;
  const std::size_t a = half_of(n);
  if (threads > 1 && n >= smallest_shared)
    return std::max(a, working_space(a, threads - threads / 2) + working_space(n - a, threads / 2));
  return a;
}

// Gathers A (the elements at even positions) in items[0 .. a) and B in
// items[a .. n), keeping the order within each; B passes through scratch.
template <class Entry>
void deal(Entry* items, Entry* scratch, std::size_t n) {
  const std::size_t a = half_of(n);
  for (std::size_t j = 0; j < n - a; ++j) scratch[j] = items[2 * j + 1];
  for (std::size_t j = 1; j < a; ++j) items[j] = items[2 * j];
  std::copy(scratch, scratch + (n - a), items + a);
}

// Merges the sorted A in items[0 .. a) and B in items[a .. n) in place.
template <class Entry, class Compare>
void merge_halves(Entry* items, Entry* scratch, std::size_t n, Compare& compare) {
  const std::size_t a = half_of(n);
  std::copy(items, items + a, scratch);
  merge(scratch, a, items + a, n - a, items, compare);
}

// Sorts items[0 .. n) in place, with scratch[0 .. working_space(n,
// threads)) as working space, in up to `threads` threads. Halving at every
// level bounds the recursion depth by log2 n.
template <class Entry, class Compare>
void sort(Entry* items, Entry* scratch, std::size_t n, Compare& compare, int threads) {
  if (n < 2) return;
  const std::size_t a = half_of(n);
  deal(items, scratch, n);
  if (threads > 1 && n >= smallest_shared) {
    Entry* b_scratch = scratch + working_space(a, threads - threads / 2);
    side_by_side([=, &compare] { sort(items + a, b_scratch, n - a, compare, threads / 2); },
                 [=, &compare] { sort(items, scratch, a, compare, threads - threads / 2); });
  } else {
    sort(items, scratch, a, compare, 1);
    sort(items + a, scratch, n - a, compare, 1);
  }
  merge_halves(items, scratch, n, compare);
}

// work(from, to) over slices that together make [begin, end), in up to
// `threads` threads.
template <class Work>
void in_slices(std::size_t begin, std::size_t end, int threads, Work& work) {
  if (threads > 1 && end - begin >= smallest_shared) {
    const std::size_t middle = begin + (end - begin) / 2;
    side_by_side([=, &work] { in_slices(middle, end, threads / 2, work); },
                 [=, &work] { in_slices(begin, middle, threads - threads / 2, work); });
    return;
  }
  work(begin, end);
}

// items[i].key = key_of(*items[i].record) for i in [begin, end), in up to
// `threads` threads.
template <class Entry, class KeyOf>
void take_keys(Entry* items, std::size_t begin, std::size_t end, KeyOf& key_of, int threads) {
  auto take = [items, &key_of](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) items[i].key = key_of(*items[i].record());
  };
  in_slices(begin, end, threads, take);
}

}  // namespace chain_sort_detail

// A sort in three steps, for a caller that sorts while other work goes
// on: the constructor collects the chain's records, takes their keys and
// makes room for the sort; sort() orders them, from any one thread;
// relink() relinks the chain and lets the room go.
// Between the first and the last step the chain may be walked, and cut
// for a while, but not reordered, and nothing the keys came from may
// change. key_of(record) is taken once per element, and compare(key_a,
// key_b) returns a negative number, 0 or a positive number; both may be
// called from `threads` threads at once.
template <class Record, class KeyOf, class Compare>
class chain_sorting {
 public:
  using key = decltype(std::declval<KeyOf&>()(std::declval<Record&>()));

  chain_sorting(Record* first, KeyOf key_of, Compare compare, int threads) : compare_(compare), threads_(threads) {
    // Counted first, so that the array is allocated once at its final size
    // (growing it would hold up to three times as much for a moment); the
    // keys are then taken from the array.
    std::size_t count = 0;
    for (Record* r = first; r != nullptr; r = r->next) ++count;
    items_.reserve(count);
    for (Record* r = first; r != nullptr; r = r->next) items_.push_back(entry::for_record(r));
    chain_sort_detail::take_keys(items_.data(), 0, items_.size(), key_of, threads);
    scratch_.resize(chain_sort_detail::working_space(items_.size(), threads));
  }

  void sort() { sort(threads_); }
  // In this thread alone, allocating nothing and starting no thread: safe
  // beside a fork in another thread (no lock of the allocator is taken).
  void sort_alone() { sort(1); }

  // The new first element, and the new last one through `last` when
  // given; the last element's next is nullptr. visit(record, position)
  // is called for each record with its place in the new order (from 0),
  // from several threads at once.
  template <class Visit>
  Record* relink(Record** last, Visit visit) {
    if (items_.empty()) {
      if (last != nullptr) *last = nullptr;
      return nullptr;
    }
    // The records lie scattered: in slices side by side, their cache
    // misses overlap.
    const entry* items = items_.data();
    const std::size_t count = items_.size();
    auto link = [items, count, &visit](std::size_t from, std::size_t to) {
      for (std::size_t i = from; i < to; ++i) {
        Record* r = items[i].record();
        r->next = i + 1 < count ? items[i + 1].record() : nullptr;
        visit(*r, i);
      }
    };
    chain_sort_detail::in_slices(0, count, threads_, link);
    if (last != nullptr) *last = items_.back().record();
    Record* first = items_.front().record();
    items_ = {};
    scratch_ = {};
    return first;
  }
  Record* relink(Record** last) {
    return relink(last, [](Record&, std::size_t) {});
  }

 private:
  using entry = chain_sort_detail::entry<key, Record>;
  void sort(int threads) {
    if (items_.size() < 2) return;
    chain_sort_detail::sort(items_.data(), scratch_.data(), items_.size(), compare_, threads);
  }

  std::vector<entry> items_;
  std::vector<entry> scratch_;  // the merge sort's working space
  Compare compare_;
  int threads_;
};

// Sorts by keys, as chain_sorting does in one go. Returns the new first
// element, and the new last one through `last` when given; the last
// element's next is nullptr.
template <class Record, class KeyOf, class Compare>
Record* sort_chain_by_key(Record* first, KeyOf key_of, Compare compare, Record** last = nullptr, int threads = 1) {
  if (first == nullptr || first->next == nullptr) {
    if (last != nullptr) *last = first;
    return first;
  }
  chain_sorting<Record, KeyOf, Compare> sorting(first, key_of, compare, threads);
  sorting.sort();
  return sorting.relink(last);
}

// compare(a, b) takes two records by const reference.
template <class Record, class Compare>
Record* sort_chain(Record* first, Compare compare) {
  return sort_chain_by_key(
      first, [](const Record& r) { return &r; },
      [&compare](const Record* a, const Record* b) { return compare(*a, *b); });
}

}  // namespace kfo
