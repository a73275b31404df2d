// The sorting and numbering steps the driver runs on the database's
// individual and family chains. Each sort relinks the chain and keeps its
// first and last element up to date.
#pragma once

#include <functional>
#include <thread>

#include "records.h"

namespace kfo {

// Each sort may use up to `threads` threads; the order is the same with
// any number.

// Individuals into index order.
void sort_index_order(database& db, int threads = 1);

// Serials 1, 2, 3 ... in the current order of each chain: for individuals
// right after sort_index_order, for families in reading order. Assigned
// once; the later resorts change the order of the chains, not the numbers.
void number_individuals(database& db);
void number_families(database& db);

// sort_index_order and number_individuals in one pass over the records.
void sort_and_number_individuals(database& db, int threads = 1);

// Before the pages of individuals and of families are written: by output
// file, then serial, so that the records of one file follow each other.
// With INDIVIDUALS_PER_FILE 0 every record has its own file, the order does
// not matter, and the chain is left as it is (index order for individuals,
// reading order for families).
void sort_output_order_individuals(database& db, int threads = 1);
void sort_output_order_families(database& db, int threads = 1);

// The same sort begun early, to run in other threads while earlier pages
// are written: the records are collected and their keys taken now, and
// finish() waits for the order and relinks the chain, where
// sort_output_order_* would have run. Until then nothing may reorder the
// chain. A layout setting changed in between makes finish() sort again
// from the current settings, so the order is always that of a sort run at
// finish(). With one thread, finish() does the whole sort.
class output_sort_ahead {
 public:
  static output_sort_ahead individuals(database& db, int threads);
  static output_sort_ahead families(database& db, int threads);

  output_sort_ahead() = default;
  output_sort_ahead(output_sort_ahead&&) noexcept = default;
  output_sort_ahead& operator=(output_sort_ahead&& other) noexcept;
  ~output_sort_ahead();

  bool begun() const { return static_cast<bool>(begun_.relink); }
  // Nothing happens for a sort that was never begun or is finished.
  void finish();

  // The thread that sorts (none when finish() sorts), what lets it end,
  // and what finish() does once it has ended.
  struct parts {
    std::thread sorting;
    std::function<void()> relink;
    std::function<void()> let_end;
  };

 private:
  explicit output_sort_ahead(parts begun);
  void end_thread();

  parts begun_;
};

}  // namespace kfo
