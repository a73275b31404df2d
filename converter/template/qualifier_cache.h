// qualifier_cache: the resolved qualifier. A kind's handler answers a
// qualifier name by the row of its table whose name equals it without
// regard to ASCII case; the cache remembers that row by the address and
// length of the name's bytes, which the syntax tree keeps in place for the
// whole run, so that each use of `x.name` in a program finds its row at
// once instead of walking the table. A remembered row answers only when the
// bytes at that address are still the ones it was found for (compared
// exactly with the copy kept for names of up to 16 bytes, without regard
// to case with the row's name for longer ones), so bytes at an address that
// once held another name still find their own row; a name no row has is
// never remembered and fails as before.
//
// qualifier_site: where a qualifier is written (the node of `x.name`, the
// FIRST and NEXT of a for loop, the NEXT steps of a subscript). The name of
// a site never changes, so the row it selected in one table holds for every
// later use on a subject of that table's kind: the site keeps that row and
// the cache that found it, and a use on a subject of the same kind answers
// without looking at the name. A subject of another kind asks its own cache.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "bytes.h"

namespace kfo {

struct qualifier_site {
  const void* cache = nullptr;  // the qualifier_cache that found `row`
  int row = -1;
};

class qualifier_cache {
 public:
  // row_of(name, rows), remembered in `site` for its next use.
  template <class Rows>
  int row_of(std::string_view name, const Rows& rows, qualifier_site& site) {
    if (site.cache == this) return site.row;
    const int row = row_of(name, rows);
    if (row >= 0) site = {this, row};
    return row;
  }

  // The index of the row of `rows` (an array or a span of rows, each with
  // a `name`) that `name` selects, or -1 when none does.
  template <class Rows>
  int row_of(std::string_view name, const Rows& rows) {
    entry& slot = slots_[slot_of(name.data())];
    if (slot.key == name.data() && slot.size == name.size() &&
        (name.size() <= kept_bytes ? std::memcmp(slot.bytes.data(), name.data(), name.size()) == 0
                                   : equals_ignoring_case(name, rows[static_cast<std::size_t>(slot.row)].name)))
      return slot.row;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      if (!equals_ignoring_case(name, rows[i].name)) continue;
      slot.key = name.data();
      slot.size = static_cast<std::uint32_t>(name.size());
      slot.row = static_cast<int>(i);
      std::memcpy(slot.bytes.data(), name.data(), std::min(name.size(), kept_bytes));
      return static_cast<int>(i);
    }
    return -1;
  }

 private:
  // Room for the names of a large program on one kind, so that they seldom
  // take each other's slot.
  static constexpr std::size_t slot_count = 2048;

  static constexpr std::size_t kept_bytes = 16;

  struct entry {
    const char* key = nullptr;
    std::uint32_t size = 0;
    int row = 0;
    std::array<char, kept_bytes> bytes{};  // the first bytes of the name found
  };

  static std::size_t slot_of(const char* key) {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((bits >> 3) ^ (bits >> 11)) % slot_count;
  }

  std::array<entry, slot_count> slots_{};
};

}  // namespace kfo
