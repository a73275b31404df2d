#include "arena.h"

#include <cstdint>
#include <cstring>

namespace kfo {

namespace {
constexpr std::size_t block_size = std::size_t{1} << 20;
}

void arena::new_block(std::size_t at_least) {
  std::size_t size = at_least > block_size ? at_least : block_size;
  // Not zeroed here: make() zero-initialises each object, and untouched
  // pages of a fresh block cost nothing.
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
  top_ = blocks_.back().get();
  limit_ = top_ + size;
  reserved_ += size;
}

void* arena::allocate(std::size_t size, std::size_t alignment) {
  auto address = reinterpret_cast<std::uintptr_t>(top_);
  std::size_t padding = (alignment - address % alignment) % alignment;
  if (top_ == nullptr || static_cast<std::size_t>(limit_ - top_) < padding + size) {
    new_block(size + alignment);
    address = reinterpret_cast<std::uintptr_t>(top_);
    padding = (alignment - address % alignment) % alignment;
  }
  std::byte* result = top_ + padding;
  top_ = result + size;
  used_ += size;
  return result;
}

char* arena::allocate_chars(std::size_t size) { return static_cast<char*>(allocate(size, 1)); }

const char* arena::copy(std::string_view text) {
  if (text.empty()) return "";
  return writable_copy(text);
}

char* arena::writable_copy(std::string_view text) {
  char* out = allocate_chars(text.size() + 1);
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return out;
}

const char* arena::append(const char* text, std::size_t length, std::string_view tail) {
  if (tail.empty()) return text;
  auto* end = reinterpret_cast<const std::byte*>(text + length + 1);
  if (end == top_ && static_cast<std::size_t>(limit_ - top_) >= tail.size()) {
    char* writable = const_cast<char*>(text);
    std::memcpy(writable + length, tail.data(), tail.size());
    writable[length + tail.size()] = '\0';
    top_ += tail.size();
    used_ += tail.size();
    return writable;
  }
  std::size_t total = length + tail.size() + 1;
  // A text that outgrows a block gets one with room to double, so that
  // further continuation lines grow it in place.
  if (static_cast<std::size_t>(limit_ - top_) < total) new_block(2 * total);
  char* out = allocate_chars(total);
  std::memcpy(out, text, length);
  std::memcpy(out + length, tail.data(), tail.size());
  out[total - 1] = '\0';
  return out;
}

}  // namespace kfo
