#include "large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace kfo {

namespace {
std::size_t rounded(std::size_t size) { return (size + large_page_size - 1) / large_page_size * large_page_size; }
}  // namespace

void* map_large_block(std::size_t size) {
  const std::size_t wanted = rounded(size);
  // Mapped with a granule to spare, then trimmed to an aligned block.
  const std::size_t mapped = wanted + large_page_size;
  void* memory = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  auto* start = static_cast<char*>(memory);
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  const std::size_t head = (large_page_size - address % large_page_size) % large_page_size;
  if (head > 0) ::munmap(start, head);
  const std::size_t tail = mapped - head - wanted;
  if (tail > 0) ::munmap(start + head + wanted, tail);
#ifdef MADV_HUGEPAGE
  // Advice only: where large pages are off, the block is ordinary memory.
  ::madvise(start + head, wanted, MADV_HUGEPAGE);
#endif
  return start + head;
}

void unmap_large_block(void* block, std::size_t size) {
  if (block != nullptr) ::munmap(block, rounded(size));
}

}  // namespace kfo
