/*
 * Sorts and numbers the linked chains of individuals and families, and can run the output sort
 * ahead in a thread of its own. Serials have to be given before an output sort, since they are
 * part of the output key. A sort ahead takes its keys and starts its thread in sort_ahead, is let
 * go and joined in end_thread, and relinks the chain on the calling thread in finish.
 */
#include "record_sorting.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <tuple>
#include <utility>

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

// The lambda holds the number of persons by value, so a sort that outlives the caller's frame can
// keep it.
template <class Record>
auto output_key_for(std::int32_t persons) {
  return [persons](const Record& r) { return output_key_of(r.xref, r.serial, persons); };
}

template <class Record>
void sort_output_order(record_chain<Record>& chain, std::int32_t persons, int threads) {
  // The comparison would answer 1 for any pair here, in both directions, so sorting by it would
  // shuffle the chain.
  if (options().individuals_per_file == 0) return;
  sort_records(chain, output_key_for<Record>(persons), compare_output_keys, threads);
}

// The settings an output key depends on, besides the number of persons.
auto layout_settings() {
  const option_store& o = options();
  return std::make_tuple(o.individuals_per_file, o.files_per_directory, o.number_of_directories, o.stable_filenames);
}

}  // namespace

void sort_index_order(database& db, int threads) {
  sort_records(db.individuals, index_key_of, compare_index_keys, threads);
}

void number_individuals(database& db) { number_chain(db.individuals); }

void number_families(database& db) { number_chain(db.families); }

void sort_and_number_individuals(database& db, int threads) {
  record_chain<individual_record>& chain = db.individuals;
  if (chain.first == nullptr) return;
  chain_sorting<individual_record, decltype(&index_key_of), decltype(&compare_index_keys)> sorting(
      chain.first, &index_key_of, &compare_index_keys, threads);
  sorting.sort();
  // Positions count from 0 and serials from 1: the record at position 0 gets serial 1.
  chain.first = sorting.relink(&chain.last, [](individual_record& r, std::size_t position) {
    r.serial = static_cast<std::int32_t>(position + 1);
  });
}

void sort_output_order_individuals(database& db, int threads) {
  sort_output_order(db.individuals, db.individual_count, threads);
}

void sort_output_order_families(database& db, int threads) {
  sort_output_order(db.families, db.individual_count, threads);
}

// --- Sorting ahead -------------------------------------------------------------

namespace {

// The page workers are forked while the sort runs. A fork copies only the
// thread that forks, so a lock held by the sorting thread at that moment
// would stay locked in the worker for good. The sort therefore runs alone
// and allocates nothing; its thread is under way (its start takes locks)
// before the first fork can come, and it does not end (which frees its
// own memory) until finish() lets it, when no fork can be under way.
class sort_thread_steps {
 public:
  void started() { mark(started_); }
  void wait_for_start() { wait(started_); }
  void let_end() { mark(may_end_); }
  void wait_for_leave() { wait(may_end_); }

 private:
  // The flag changes under the lock, so a waiter cannot miss the change between testing the flag
  // and going to sleep.
  void mark(bool& step) {
    {
      std::lock_guard<std::mutex> held(lock_);
      step = true;
    }
    changed_.notify_all();
  }
  // The predicate lets a mark made before the wait count, and sends a spurious wakeup back to
  // sleep.
  void wait(const bool& step) {
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [&step] { return step; });
  }

  std::mutex lock_;
  std::condition_variable changed_;
  bool started_ = false;
  bool may_end_ = false;
};

template <class Record>
output_sort_ahead::parts sort_ahead(record_chain<Record>& chain, std::int32_t persons, int threads) {
  auto redo = [&chain, persons, threads] { sort_output_order(chain, persons, threads); };
  // These parts hold no thread but do hold a relink step, so begun() is true and finish() runs the
  // whole sort.
  if (threads < 2 || options().individuals_per_file == 0 || chain.first == nullptr) return {{}, redo, nullptr};
  using sorting = chain_sorting<Record, decltype(output_key_for<Record>(persons)), decltype(&compare_output_keys)>;
  // Shared, because the thread and the relink step both need the sort, and std::function requires
  // a copyable callable.
  auto ahead = std::make_shared<sorting>(chain.first, output_key_for<Record>(persons), &compare_output_keys, threads);
  auto steps = std::make_shared<sort_thread_steps>();
  std::thread sorter;
  try {
    sorter = std::thread([ahead, steps] {
      steps->started();
      ahead->sort_alone();
      steps->wait_for_leave();
    });
  } catch (const std::system_error&) {
    return {{}, redo, nullptr};
  }
  steps->wait_for_start();
  // Kept to compare at finish(): with 10 records per file now and 3 then, the keys taken here no
  // longer fit and redo sorts afresh.
  const auto begun_with = layout_settings();
  auto relink = [&chain, ahead, begun_with, redo] {
    if (layout_settings() != begun_with) return redo();
    chain.first = ahead->relink(&chain.last);
  };
  return {std::move(sorter), relink, [steps] { steps->let_end(); }};
}

}  // namespace

output_sort_ahead output_sort_ahead::individuals(database& db, int threads) {
  return output_sort_ahead(sort_ahead(db.individuals, db.individual_count, threads));
}

output_sort_ahead output_sort_ahead::families(database& db, int threads) {
  return output_sort_ahead(sort_ahead(db.families, db.individual_count, threads));
}

output_sort_ahead::output_sort_ahead(parts begun) : begun_(std::move(begun)) {}

// The old thread is joined first, since assigning to a joinable std::thread ends the program. A
// sort this object still held is dropped without relinking its chain.
output_sort_ahead& output_sort_ahead::operator=(output_sort_ahead&& other) noexcept {
  end_thread();
  begun_ = std::move(other.begun_);
  other.begun_ = {};
  return *this;
}

// Without a finish() the chain keeps its old order; the thread is only joined.
output_sort_ahead::~output_sort_ahead() { end_thread(); }

void output_sort_ahead::end_thread() {
  if (!begun_.sorting.joinable()) return;
  // Must come before the join: the thread waits for this mark, and the join would never return.
  begun_.let_end();
  begun_.sorting.join();
}

void output_sort_ahead::finish() {
  end_thread();
  if (!begun_.relink) return;
  // The step is taken out and the parts cleared before it runs, so begun() is already false and a
  // second finish() does nothing.
  const std::function<void()> relink = std::move(begun_.relink);
  begun_ = {};
  relink();
}

}  // namespace kfo
