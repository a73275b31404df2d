/*
 * Carves requests one after another from malloc'd chunks, gives big ones their own block, and
 * remembers just the latest allocation so that it can be undone.
 */
#include "line_arena.h"

#include <cstdlib>

#include "reporter.h"

namespace kfo {

namespace {

char* system_block(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) out_of_memory();
  return static_cast<char*>(block);
}

}  // namespace

line_arena::~line_arena() {
  for (char* chunk : chunks_) std::free(chunk);
  for (const large_block& block : large_blocks_) std::free(block.data);
}

void* line_arena::allocate(std::size_t size) {
  // Rounding every size keeps top_ aligned for the next request: with alignment 8, 13 becomes 16.
  size = (size + alignment_ - 1) & ~(alignment_ - 1);
  if (size >= large_size) {
    char* block = system_block(size);
    large_blocks_.push_back({block, size});
    bytes_reserved_ += size;
    last_ = block;
    last_is_large_ = true;
    return block;
  }
  // The tail of the old chunk is abandoned.
  if (static_cast<std::size_t>(limit_ - top_) < size) {
    top_ = system_block(chunk_size);
    limit_ = top_ + chunk_size;
    chunks_.push_back(top_);
    bytes_reserved_ += chunk_size;
  }
  char* block = top_;
  top_ += size;
  last_ = block;
  last_is_large_ = false;
  return block;
}

void line_arena::roll_back(const void* block) {
  if (block == nullptr || block != last_) return;
  if (last_is_large_) {
    // The latest allocation being large, its entry is the last one.
    bytes_reserved_ -= large_blocks_.back().size;
    std::free(large_blocks_.back().data);
    large_blocks_.pop_back();
  } else {
    top_ = static_cast<char*>(const_cast<void*>(block));
  }
  // A repeated call then does nothing.
  last_ = nullptr;
}

}  // namespace kfo
