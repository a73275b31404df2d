#include "large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace kfo {
namespace {

// Blocks are aligned to the granule and usable to the end of the granules
// they were rounded up to; several live side by side.
TEST(LargePages, BlocksAreAlignedWholeGranules) {
  const std::size_t sizes[] = {1, large_page_size, large_page_size + 1, 3 * large_page_size - 5};
  void* blocks[std::size(sizes)] = {};
  for (std::size_t n = 0; n < std::size(sizes); ++n) {
    blocks[n] = map_large_block(sizes[n]);
    ASSERT_NE(blocks[n], nullptr) << sizes[n];
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[n]) % large_page_size, 0u) << sizes[n];
    const std::size_t usable = (sizes[n] + large_page_size - 1) / large_page_size * large_page_size;
    auto* bytes = static_cast<unsigned char*>(blocks[n]);
    EXPECT_EQ(bytes[0], 0u);
    EXPECT_EQ(bytes[usable - 1], 0u);
    std::memset(bytes, static_cast<int>(n + 1), usable);
  }
  for (std::size_t n = 0; n < std::size(sizes); ++n) {
    auto* bytes = static_cast<unsigned char*>(blocks[n]);
    EXPECT_EQ(bytes[sizes[n] - 1], n + 1) << "one block overlapped another";
    unmap_large_block(blocks[n], sizes[n]);
  }
}

}  // namespace
}  // namespace kfo
