// Texts that repeat throughout a file (places, surnames, date values),
// stored once. Pooled texts are immutable and shared by every structure
// that holds them; each may carry one pointer of data derived from it
// (the parsed form of a date value).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "arena.h"

namespace kfo {

// FNV-1a with the avalanche of MurmurHash3's finaliser: the tables index
// by the low bits, and identifiers differ mostly in their last digits.
std::uint32_t text_hash(std::string_view text);

class text_pool {
 public:
  struct entry {
    const char* text = nullptr;  // nullptr: free slot
    std::uint32_t length = 0;
    std::uint32_t hash = 0;
    const void* data = nullptr;
  };

  // The entry of `text`, added (with data nullptr) when missing; `added`
  // tells which.
  entry& find_or_add(std::string_view text, bool& added);

  std::size_t size() const { return count_; }
  // Starts fetching the slot where find_or_add of `text` begins.
  void prefetch(std::string_view text) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[text_hash(text) & (slots_.size() - 1)]);
  }

  // Gives the index back once no text is added any more; the pooled texts
  // themselves stay where they are, as long as the pool.
  void release();

 private:
  void grow();

  std::vector<entry> slots_;
  std::size_t count_ = 0;
  // The pooled texts, apart from everything else, so that the key
  // comparisons of a lookup read dense memory rather than a line of the
  // database's arena each.
  arena texts_;
};

}  // namespace kfo
