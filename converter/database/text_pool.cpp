/*
 * Stores each distinct text once, in an open-addressing table whose size is a power of two so that
 * a mask can replace the modulo. find_or_add probes from the hash's low bits to the matching entry
 * or the first free slot. The reference it returns holds only until a later call grows the table.
 */
#include "text_pool.h"

namespace kfo {

std::uint32_t text_hash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

void text_pool::grow() {
  std::vector<entry> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 256 : old.size() * 2, entry{});
  std::size_t mask = slots_.size() - 1;
  for (const entry& e : old) {
    if (e.text == nullptr) continue;
    // The texts are already distinct, so the stored hash is enough to place them and nothing is
    // compared.
    std::size_t i = e.hash & mask;
    while (slots_[i].text != nullptr) i = (i + 1) & mask;
    slots_[i] = e;
  }
}

text_pool::entry& text_pool::find_or_add(std::string_view text, bool& added) {
  // At most three quarters full, so that probe runs stay short.
  if ((count_ + 1) * 4 > slots_.size() * 3) grow();
  std::uint32_t hash = text_hash(text);
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    entry& e = slots_[i];
    if (e.text == nullptr) {
      e = entry{texts_.copy(text), static_cast<std::uint32_t>(text.size()), hash, nullptr};
      ++count_;
      added = true;
      return e;
    }
    if (e.hash == hash && std::string_view(e.text, e.length) == text) {
      added = false;
      return e;
    }
  }
}

void text_pool::release() {
  // Swapping with an empty vector frees the memory, which clear() would keep.
  std::vector<entry>().swap(slots_);
  count_ = 0;
}

}  // namespace kfo
