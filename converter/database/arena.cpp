/*
 * Hands out memory by moving a region's top pointer forward through its current block. Objects and
 * texts each have a region; when one lacks room, it gets a fresh block and the rest of the old one
 * stays unused. The destructor walks blocks_ and releases each block the way it was obtained, so
 * pointers stay valid until then.
 */
#include "arena.h"

#include <cstdint>
#include <cstring>

#include "large_pages.h"

namespace kfo {

namespace {
constexpr std::size_t block_size = large_page_size;
}

arena::~arena() {
  for (const block& b : blocks_) {
    if (b.large_pages)
      unmap_large_block(b.data, b.size);
    else
      delete[] b.data;
  }
}

void arena::new_block(region& where, std::size_t at_least) {
  // Not zeroed here: make() zero-initialises each object, and untouched
  // pages of a fresh block cost nothing.
  blocks_.reserve(blocks_.size() + 1);
  block made{nullptr, block_size, false};
  // A request above block_size skips the mapping; then, or when the mapping returns null, the heap
  // supplies the block.
  if (at_least <= block_size) made.data = static_cast<std::byte*>(map_large_block(block_size));
  if (made.data != nullptr) {
    made.large_pages = true;
  } else {
    made.size = at_least > block_size ? at_least : block_size;
    made.data = new std::byte[made.size];
  }
  // Room was reserved before the memory was obtained, so this cannot throw and leak the block.
  blocks_.push_back(made);
  where.top = made.data;
  where.limit = made.data + made.size;
  reserved_ += made.size;
}

void* arena::allocate(region& where, std::size_t size, std::size_t alignment) {
  // Bytes to skip to the next multiple of alignment: at address 13 with alignment 8, (8 - 5) % 8 =
  // 3; at 16, 0. Worked out afresh on each call, because new_block moves top.
  auto padding = [&] {
    auto address = reinterpret_cast<std::uintptr_t>(where.top);
    return (alignment - address % alignment) % alignment;
  };
  if (where.top == nullptr || where.room() < padding() + size) new_block(where, size + alignment);
  std::byte* result = where.top + padding();
  where.top = result + size;
  used_ += size;
  return result;
}

const char* arena::copy(std::string_view text) {
  if (text.empty()) return "";
  return writable_copy(text);
}

char* arena::writable_copy(std::string_view text) {
  auto* out = static_cast<char*>(allocate(texts_, text.size() + 1, 1));
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return out;
}

const char* arena::copy_beside_objects(std::string_view text) {
  auto* out = static_cast<char*>(allocate(objects_, text.size() + 1, 1));
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return out;
}

const char* arena::append(const char* text, std::size_t length, std::string_view tail) {
  if (tail.empty()) return text;
  auto* end = reinterpret_cast<const std::byte*>(text + length + 1);
  // A text is the newest when the byte after its NUL is the region's top. The tail then overwrites
  // that NUL, so only tail.size() more bytes are taken.
  if (end == texts_.top && texts_.room() >= tail.size()) {
    char* writable = const_cast<char*>(text);
    std::memcpy(writable + length, tail.data(), tail.size());
    writable[length + tail.size()] = '\0';
    texts_.top += tail.size();
    used_ += tail.size();
    return writable;
  }
  std::size_t total = length + tail.size() + 1;
  // A text that outgrows a block gets one with room to double, so that
  // further continuation lines grow it in place.
  if (texts_.room() < total) new_block(texts_, 2 * total);
  auto* out = static_cast<char*>(allocate(texts_, total, 1));
  std::memcpy(out, text, length);
  std::memcpy(out + length, tail.data(), tail.size());
  out[total - 1] = '\0';
  return out;
}

}  // namespace kfo
