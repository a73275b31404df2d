// The index of a site's search, split into shards by the folded prefix of
// its keys so that a reader's query loads little of it: a prefix whose
// entries fit one shard is one part; a larger one is divided by the next
// character of its keys, and the keys that end there (the prefix itself)
// form a part of their own, in as many shards as they fill. Neighbouring
// small parts share a shard, so that a million persons make hundreds of
// files rather than many thousands.
//
// The plan is a function of the sorted entries and the limit alone, in
// one walk over them for each level of prefixes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kfo {

// One key (a folded word, UTF-8) of an item, with the bytes that the
// entry takes in its shard.
struct search_entry {
  std::string_view key;
  std::uint32_t item;
  std::uint32_t size;
};

// Keys starting with `prefix` (exact: keys equal to it) lie in `shards`,
// in that order; no longer part of the plan has a prefix that starts with
// a prefix not exact. The parts are in the order of their prefixes.
struct search_part {
  std::string prefix;
  bool exact = false;
  std::vector<std::uint32_t> shards;
};

struct search_plan {
  // Shard n holds entries [shard_starts[n], shard_starts[n + 1]).
  std::vector<std::size_t> shard_starts;
  std::vector<std::uint64_t> shard_sizes;  // the sum of its entries' sizes
  std::vector<search_part> parts;
};

// Entries in the order of their keys (bytes compared). No shard's entries
// add up to more than `limit` unless a single entry does.
search_plan plan_search_shards(const std::vector<search_entry>& entries, std::uint64_t limit);

// Sorts entries by key, keeping the order in which entries of one key
// came (a feeder that adds them in item order gets them by key, then
// item): the same entries make the same shards from one run to the next.
void sort_search_entries(std::vector<search_entry>& entries);

}  // namespace kfo
