#include "search_shards.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace kfo {

namespace {

// The bytes of the UTF-8 character that begins with `lead`.
std::size_t character_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte < 0xC0) return 1;
  if (byte < 0xE0) return 2;
  if (byte < 0xF0) return 3;
  return 4;
}

class shard_planner {
 public:
  shard_planner(const std::vector<search_entry>& entries, std::uint64_t limit) : entries_(entries), limit_(limit) {
    sums_.reserve(entries.size() + 1);
    sums_.push_back(0);
    for (const search_entry& e : entries) sums_.push_back(sums_.back() + e.size);
  }

  search_plan plan() {
    if (!entries_.empty()) {
      if (size(0, entries_.size()) <= limit_) {
        add_part(0, entries_.size(), "", false);
        flush();
      } else {
        divide(0, entries_.size(), 0);
      }
    }
    plan_.shard_starts.push_back(entries_.size());
    return std::move(plan_);
  }

 private:
  struct member {
    std::size_t begin;
    std::size_t end;
    std::string_view prefix;
    bool exact;
  };

  std::uint64_t size(std::size_t begin, std::size_t end) const { return sums_[end] - sums_[begin]; }

  // Entries [begin, end) share their first `length` bytes and are too many
  // for one shard.
  void divide(std::size_t begin, std::size_t end, std::size_t length) {
    std::vector<member> members;
    std::size_t i = begin;
    while (i < end && entries_[i].key.size() == length) ++i;
    if (i > begin) members.push_back({begin, i, entries_[begin].key.substr(0, length), true});
    while (i < end) {
      const std::string_view key = entries_[i].key;
      const std::string_view prefix = key.substr(0, length + character_length(key[length]));
      std::size_t j = i + 1;
      while (j < end && entries_[j].key.starts_with(prefix)) ++j;
      members.push_back({i, j, prefix, false});
      i = j;
    }
    for (const member& m : members) {
      const std::uint64_t bytes = size(m.begin, m.end);
      if (bytes > limit_) {
        flush();
        if (m.exact)
          add_chunks(m);
        else
          divide(m.begin, m.end, m.prefix.size());
        continue;
      }
      if (open_ && open_size_ + bytes > limit_) flush();
      add_part(m.begin, m.end, m.prefix, m.exact);
    }
    flush();
  }

  // Adds a part to the open shard, opening one if none is.
  void add_part(std::size_t begin, std::size_t end, std::string_view prefix, bool exact) {
    if (!open_) {
      plan_.shard_starts.push_back(begin);
      open_ = true;
      open_size_ = 0;
    }
    open_size_ += size(begin, end);
    plan_.parts.push_back({std::string(prefix), exact, {shard_number()}});
  }

  void flush() {
    if (!open_) return;
    plan_.shard_sizes.push_back(open_size_);
    open_ = false;
  }

  // Equal keys too many for one shard fill as many as they need, each
  // with at least one entry.
  void add_chunks(const member& m) {
    search_part part{std::string(m.prefix), true, {}};
    std::size_t i = m.begin;
    while (i < m.end) {
      plan_.shard_starts.push_back(i);
      std::uint64_t bytes = entries_[i].size;
      ++i;
      while (i < m.end && bytes + entries_[i].size <= limit_) bytes += entries_[i++].size;
      plan_.shard_sizes.push_back(bytes);
      part.shards.push_back(static_cast<std::uint32_t>(plan_.shard_sizes.size() - 1));
    }
    plan_.parts.push_back(std::move(part));
  }

  std::uint32_t shard_number() const { return static_cast<std::uint32_t>(plan_.shard_starts.size() - 1); }

  const std::vector<search_entry>& entries_;
  const std::uint64_t limit_;
  std::vector<std::uint64_t> sums_;
  search_plan plan_;
  bool open_ = false;
  std::uint64_t open_size_ = 0;
};

}  // namespace

search_plan plan_search_shards(const std::vector<search_entry>& entries, std::uint64_t limit) {
  return shard_planner(entries, limit).plan();
}

// Names repeat: the keys of a million persons are a few thousand words.
// Those are sorted, and the entries placed by the rank of their key in one
// stable pass.
void sort_search_entries(std::vector<search_entry>& entries) {
  std::unordered_map<std::string_view, std::uint32_t> ids;
  std::vector<std::string_view> keys;
  std::vector<std::uint32_t> id_of(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto [found, added] = ids.try_emplace(entries[i].key, static_cast<std::uint32_t>(keys.size()));
    if (added) keys.push_back(entries[i].key);
    id_of[i] = found->second;
  }
  std::vector<std::uint32_t> order(keys.size());
  for (std::uint32_t id = 0; id < order.size(); ++id) order[id] = id;
  std::sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  // starts[rank]: where the entries of the key of that rank begin.
  std::vector<std::uint32_t> rank(keys.size());
  for (std::uint32_t r = 0; r < order.size(); ++r) rank[order[r]] = r;
  std::vector<std::size_t> starts(keys.size() + 1, 0);
  for (std::uint32_t id : id_of) ++starts[rank[id] + 1];
  for (std::size_t r = 1; r < starts.size(); ++r) starts[r] += starts[r - 1];
  // Each entry's place, then the entries moved there in place, a cycle
  // of places at a time: no second array of entries.
  std::vector<std::uint32_t>& place = id_of;
  for (std::uint32_t& p : place) p = static_cast<std::uint32_t>(starts[rank[p]]++);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    while (place[i] != i) {
      const std::uint32_t to = place[i];
      std::swap(entries[i], entries[to]);
      std::swap(place[i], place[to]);
    }
  }
}

}  // namespace kfo
