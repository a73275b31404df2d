// Memory for the large, long-lived blocks of the database, in pieces the
// processor can map with large pages where the system allows it.
//
// The converter forks its page workers from a process that holds the
// whole database; each fork copies the page tables of that memory, and
// with small pages a database of a million persons needs well over a
// hundred thousand entries, copied once per worker per phase. Large pages
// cut that, and the first-touch faults and address misses with it.
#pragma once

#include <cstddef>

namespace kfo {

// The granule of a large page; blocks are whole multiples of it.
inline constexpr std::size_t large_page_size = std::size_t{2} << 20;

// A block of at least `size` bytes (rounded up to the granule), aligned to
// it and not yet touched, or nullptr when the system gives no such block.
void* map_large_block(std::size_t size);
// Gives back a block from map_large_block with the size it was asked for.
void unmap_large_block(void* block, std::size_t size);

}  // namespace kfo
