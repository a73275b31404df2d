#include "search_shards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kfo {
namespace {

// The entries point into `keys`, which must outlive them.
std::vector<search_entry> entries_of(const std::vector<std::string>& keys, std::uint32_t size) {
  std::vector<search_entry> entries;
  for (std::size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], static_cast<std::uint32_t>(i), size});
  sort_search_entries(entries);
  return entries;
}

// The shards a page script reads for a folded query: the one part that
// is not exact and whose prefix begins the query, else every part whose
// prefix the query begins (a query too short for one part).
std::vector<std::uint32_t> shards_for(const search_plan& plan, std::string_view query) {
  for (const search_part& part : plan.parts)
    if (!part.exact && query.starts_with(part.prefix)) return part.shards;
  std::vector<std::uint32_t> shards;
  for (const search_part& part : plan.parts)
    if (part.prefix.starts_with(query))
      for (std::uint32_t s : part.shards)
        if (shards.empty() || shards.back() != s) shards.push_back(s);
  return shards;
}

// Checks the plan of `keys`: shards partition the entries in order, none
// is over the limit, each part's shards hold exactly its keys, and every
// prefix of every key finds all the entries it begins.
void check_plan(const std::vector<std::string>& keys, std::uint32_t size, std::uint64_t limit) {
  const std::vector<search_entry> entries = entries_of(keys, size);
  const search_plan plan = plan_search_shards(entries, limit);
  ASSERT_EQ(plan.shard_starts.size(), plan.shard_sizes.size() + 1);
  EXPECT_EQ(plan.shard_starts.front(), 0u);
  EXPECT_EQ(plan.shard_starts.back(), entries.size());
  for (std::size_t s = 0; s + 1 < plan.shard_starts.size(); ++s) {
    EXPECT_LT(plan.shard_starts[s], plan.shard_starts[s + 1]) << "shard " << s << " is empty";
    EXPECT_LE(plan.shard_sizes[s], limit) << "shard " << s;
    EXPECT_EQ(plan.shard_sizes[s], (plan.shard_starts[s + 1] - plan.shard_starts[s]) * size);
  }
  auto shard_of = [&plan](std::size_t entry) {
    std::size_t s = 0;
    while (plan.shard_starts[s + 1] <= entry) ++s;
    return static_cast<std::uint32_t>(s);
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string key(entries[i].key);
    for (std::size_t length = 1; length <= key.size(); ++length) {
      const std::vector<std::uint32_t> shards = shards_for(plan, key.substr(0, length));
      EXPECT_NE(std::find(shards.begin(), shards.end(), shard_of(i)), shards.end())
          << key << " not found by " << key.substr(0, length);
    }
  }
}

TEST(SearchShards, FewEntriesMakeOneShardForEveryQuery) {
  const std::vector<std::string> keys{"muller", "anna", "zoe"};
  const std::vector<search_entry> entries = entries_of(keys, 10);
  const search_plan plan = plan_search_shards(entries, 1000);
  ASSERT_EQ(plan.parts.size(), 1u);
  EXPECT_EQ(plan.parts[0].prefix, "");
  EXPECT_EQ(plan.shard_sizes, std::vector<std::uint64_t>{30});
  EXPECT_EQ(shards_for(plan, "q"), std::vector<std::uint32_t>{0});
}

TEST(SearchShards, NoEntriesNoShards) {
  const search_plan plan = plan_search_shards({}, 100);
  EXPECT_TRUE(plan.parts.empty());
  EXPECT_EQ(plan.shard_starts, std::vector<std::size_t>{0});
}

TEST(SearchShards, DividesByPrefixWithinTheLimit) {
  std::vector<std::string> keys;
  // Many keys under "m", a few elsewhere, keys equal to a divided prefix,
  // and characters of two and three bytes.
  for (char a : std::string("abcm"))
    for (char b : std::string("aeiou"))
      for (char c : std::string("lnrst")) keys.push_back(std::string{'m', a, b, c});
  for (const char* k : {"m", "m", "ma", "mab", "z", "\xC5\x82ukasz", "\xC5\x82", "\xE2\x82\xACx", "mu"})
    keys.push_back(k);
  for (std::uint64_t limit : {40u, 70u, 200u, 1000u}) {
    SCOPED_TRACE(limit);
    check_plan(keys, 10, limit);
  }
}

TEST(SearchShards, EqualKeysBeyondTheLimitFillSeveralShards) {
  std::vector<std::string> keys(25, "smith");
  keys.push_back("smithson");
  keys.push_back("sm");
  const std::vector<search_entry> entries = entries_of(keys, 10);
  const search_plan plan = plan_search_shards(entries, 100);
  check_plan(keys, 10, 100);
  const auto exact = std::find_if(plan.parts.begin(), plan.parts.end(),
                                  [](const search_part& p) { return p.exact && p.prefix == "smith"; });
  ASSERT_NE(exact, plan.parts.end());
  EXPECT_EQ(exact->shards.size(), 3u);
  // A query of the whole key reads those shards first, then the longer
  // keys after them.
  const std::vector<std::uint32_t> shards = shards_for(plan, "smith");
  ASSERT_GE(shards.size(), 3u);
  EXPECT_TRUE(std::equal(exact->shards.begin(), exact->shards.end(), shards.begin()));
}

TEST(SearchShards, AnEntryLargerThanTheLimitHasAShardOfItsOwn) {
  const std::vector<std::string> keys{"a", "b", "c"};
  std::vector<search_entry> entries = entries_of(keys, 10);
  entries[1].size = 500;
  const search_plan plan = plan_search_shards(entries, 100);
  ASSERT_EQ(plan.shard_sizes.size(), 3u);
  EXPECT_EQ(plan.shard_sizes[1], 500u);
}

}  // namespace
}  // namespace kfo
