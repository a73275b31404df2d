// The database's memory: a bump allocator over large blocks. Records,
// structures, cells and strings are carved out of it and all live until the
// arena goes away with its database; nothing is freed piecemeal, so there is
// no per-object bookkeeping, which is what keeps a million-person database
// small. Only trivially destructible types may live here.
//
// Objects and texts are carved from separate blocks: texts need no
// alignment, so none is wasted behind them, and the newest text can grow
// in place while structures are made in between.
#pragma once

#include <cstddef>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kfo {

class arena {
 public:
  arena() = default;
  ~arena();
  arena(const arena&) = delete;
  arena& operator=(const arena&) = delete;

  // A zero-initialised object.
  template <class T>
  T* make() {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    return new (allocate(objects_, sizeof(T), alignof(T))) T{};
  }

  // A NUL-terminated copy; the empty text shares one static string.
  const char* copy(std::string_view text);
  // A NUL-terminated copy of its own, to be changed in place.
  char* writable_copy(std::string_view text);
  // A copy placed right behind the newest object, in its cache line or
  // the next; for a record's identifier, which lookups read with it.
  const char* copy_beside_objects(std::string_view text);

  // Appends `tail` to a string made by copy() or append() whose length is
  // `length`, and returns the result. The string grows in place when it is
  // the newest text; otherwise it moves, and the old bytes are lost. A
  // text continued by many lines therefore costs linear time and space.
  const char* append(const char* text, std::size_t length, std::string_view tail);

  // Bytes handed out so far, and bytes reserved in blocks.
  std::size_t used() const { return used_; }
  std::size_t reserved() const { return reserved_; }

 private:
  struct region {
    std::byte* top = nullptr;    // next free byte of the current block
    std::byte* limit = nullptr;  // end of the current block
    std::size_t room() const { return static_cast<std::size_t>(limit - top); }
  };

  void* allocate(region& where, std::size_t size, std::size_t alignment);
  void new_block(region& where, std::size_t at_least);

  // A block of the standard size comes from large_pages; a larger one, for
  // one long text, from the heap, so that its untouched tail stays free.
  struct block {
    std::byte* data;
    std::size_t size;
    bool large_pages;
  };
  std::vector<block> blocks_;
  region objects_;
  region texts_;
  std::size_t used_ = 0;
  std::size_t reserved_ = 0;
};

}  // namespace kfo
