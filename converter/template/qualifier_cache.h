// qualifier_cache: the resolved qualifier. A kind's handler answers a
// qualifier name by the row of its table whose name equals it without
// regard to ASCII case; the cache remembers that row by the address and
// length of the name's bytes, which the syntax tree keeps in place for the
// whole run, so that each use of `x.name` in a program finds its row at
// once instead of walking the table. A remembered row is checked against
// the name before it answers (one comparison), so bytes at an address that
// once held another name still find their own row; a name no row has is
// never remembered and fails as before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bytes.h"

namespace kfo {

class qualifier_cache {
 public:
  // The index of the row of `rows` (each with a `name`) that `name`
  // selects, or -1 when none does.
  template <class Row, std::size_t N>
  int row_of(std::string_view name, const Row (&rows)[N]) {
    entry& slot = slots_[slot_of(name.data())];
    if (slot.key == name.data() && slot.size == name.size() && equals_ignoring_case(name, rows[slot.row].name))
      return slot.row;
    for (std::size_t i = 0; i < N; ++i) {
      if (!equals_ignoring_case(name, rows[i].name)) continue;
      slot = {name.data(), static_cast<std::uint32_t>(name.size()), static_cast<int>(i)};
      return static_cast<int>(i);
    }
    return -1;
  }

 private:
  // Room for the names of a large program on one kind, so that they seldom
  // take each other's slot.
  static constexpr std::size_t slot_count = 2048;

  struct entry {
    const char* key = nullptr;
    std::uint32_t size = 0;
    int row = 0;
  };

  static std::size_t slot_of(const char* key) {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((bits >> 3) ^ (bits >> 11)) % slot_count;
  }

  std::array<entry, slot_count> slots_{};
};

}  // namespace kfo
