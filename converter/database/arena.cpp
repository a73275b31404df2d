#include "arena.h"

#include <cstdint>
#include <cstring>

namespace kfo {

namespace {
constexpr std::size_t block_size = std::size_t{1} << 20;
}

void arena::new_block(region& where, std::size_t at_least) {
  std::size_t size = at_least > block_size ? at_least : block_size;
  // Not zeroed here: make() zero-initialises each object, and untouched
  // pages of a fresh block cost nothing.
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
  where.top = blocks_.back().get();
  where.limit = where.top + size;
  reserved_ += size;
}

void* arena::allocate(region& where, std::size_t size, std::size_t alignment) {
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
