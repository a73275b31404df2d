// The one merge sort of the converter, over chains linked through `next`.
// It relinks and allocates nothing. The order that equal keys end up in is
// part of the result: the split deals the elements alternately into A and B
// and the merge prefers A on a tie, so the relative order of equals is not
// preserved (three equal a, b, c come out a, c, b). Any replacement must
// keep exactly these steps.
#pragma once

namespace kfo {

namespace chain_sort_detail {

template <class Record, class Compare>
Record* merge(Record* a, Record* b, Compare& compare) {
  Record* first = nullptr;
  Record** tail = &first;
  while (a != nullptr || b != nullptr) {
    Record* taken;
    if (a == nullptr || (b != nullptr && compare(*a, *b) > 0)) {
      taken = b;
      b = b->next;
    } else {
      taken = a;
      a = a->next;
    }
    *tail = taken;
    tail = &taken->next;
  }
  *tail = nullptr;
  return first;
}

// Halving at every level bounds the recursion depth by log2 of the length.
template <class Record, class Compare>
Record* sort(Record* first, Compare& compare) {
  if (first == nullptr || first->next == nullptr) return first;
  Record* a = nullptr;
  Record* b = nullptr;
  Record** a_tail = &a;
  Record** b_tail = &b;
  bool to_a = true;
  for (Record* r = first; r != nullptr; r = r->next) {
    Record**& tail = to_a ? a_tail : b_tail;
    *tail = r;
    tail = &r->next;
    to_a = !to_a;
  }
  *a_tail = nullptr;
  *b_tail = nullptr;
  a = sort(a, compare);
  b = sort(b, compare);
  return merge(a, b, compare);
}

}  // namespace chain_sort_detail

// compare(a, b) takes two records by const reference and returns a
// negative number, 0 or a positive number. Returns the new first element.
template <class Record, class Compare>
Record* sort_chain(Record* first, Compare compare) {
  return chain_sort_detail::sort(first, compare);
}

}  // namespace kfo
