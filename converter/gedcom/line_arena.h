// The storage of the GEDCOM lines that the reader hands out: one arena per
// reader, in large chunks, freed only when the reader goes. Lines are
// allocated one after another; the most recent allocation alone can be
// rolled back, which is what discard_line does in the common case (a
// builder that keeps nothing of the line it has just received).
#pragma once

#include <cstddef>
#include <vector>

namespace kfo {

class line_arena {
 public:
  // Every allocation starts at a multiple of `alignment` (a power of two).
  explicit line_arena(std::size_t alignment) : alignment_(alignment) {}
  ~line_arena();
  line_arena(const line_arena&) = delete;
  line_arena& operator=(const line_arena&) = delete;

  // size bytes, aligned; never nullptr (a failed allocation is the
  // out-of-memory exit).
  void* allocate(std::size_t size);
  // Frees `block` when it is the most recent allocation still held;
  // otherwise it stays until the arena goes.
  void roll_back(const void* block);

  // Bytes held from the system (chunks and large blocks), for tests.
  std::size_t bytes_reserved() const { return bytes_reserved_; }

 private:
  static constexpr std::size_t chunk_size = 1024 * 1024;
  // Larger lines get a block of their own, so that a long line neither
  // wastes the rest of a chunk nor stays when it is discarded.
  static constexpr std::size_t large_size = chunk_size / 8;

  std::size_t alignment_;
  std::vector<char*> chunks_;
  struct large_block {
    char* data;
    std::size_t size;
  };
  std::vector<large_block> large_blocks_;
  char* top_ = nullptr;
  char* limit_ = nullptr;
  const void* last_ = nullptr;  // the most recent allocation, or nullptr
  bool last_is_large_ = false;
  std::size_t bytes_reserved_ = 0;
};

}  // namespace kfo
