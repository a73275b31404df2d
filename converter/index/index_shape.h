// The shape of the index tree of persons, fixed before any node is made:
// its depth and the fan-out limit of each height.
#pragma once

#include <cstdint>
#include <vector>

namespace kfo {

// The smallest D >= 1 with width^D >= number_of_individuals; 1 when the
// width is 0 (one level holding everybody).
std::int16_t index_depth(std::int32_t number_of_individuals, std::int16_t width);

// f(1) ... f(depth) as element 0 ... depth-1; a node of height h takes at
// most f(h) children. Computed from the top down, so f(depth), the root's
// limit, is computed last. Empty when the width is 0.
std::vector<std::int32_t> fan_out_limits(std::int32_t number_of_individuals, std::int16_t width, std::int16_t depth);

// The width as the trees use it. The option check admits only 0 and values
// above 1; anything else is taken as 0 so that no loop can run away.
constexpr std::int16_t tree_width(std::int16_t width) { return width >= 2 ? width : 0; }

}  // namespace kfo
