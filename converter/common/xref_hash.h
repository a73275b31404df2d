// The classic identifier hash: h = h * 251 + b in 16-bit unsigned
// arithmetic, each byte taken as a signed 8-bit value, then bucket h mod
// 5003. No lookup of the converter depends on it: the cross-reference
// table and the routine index of a definition list have hash tables of
// their own, which give the same answers.
#pragma once

#include <cstdint>
#include <string_view>

namespace kfo {

constexpr int xref_bucket_count = 5003;

constexpr std::uint16_t xref_hash_value(std::string_view identifier) {
  std::uint32_t h = 0;
  for (char c : identifier) {
    std::int32_t b = static_cast<signed char>(c);
    h = (h * 251u + static_cast<std::uint32_t>(b)) & 0xFFFFu;
  }
  return static_cast<std::uint16_t>(h);
}

constexpr int xref_hash(std::string_view identifier) { return xref_hash_value(identifier) % xref_bucket_count; }

}  // namespace kfo
