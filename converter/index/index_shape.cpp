#include "index_shape.h"

namespace kfo {

namespace {

// Above every count of persons a 32-bit counter can hold; products are
// clamped here so that a depth larger than needed cannot overflow.
constexpr std::int64_t saturation = std::int64_t{1} << 40;

std::int64_t saturating_product(std::int64_t a, std::int64_t b) { return a > saturation / b ? saturation : a * b; }

}  // namespace

std::int16_t index_depth(std::int32_t number_of_individuals, std::int16_t width) {
  const std::int16_t w = tree_width(width);
  if (w == 0) return 1;
  std::int16_t depth = 1;
  for (std::int64_t p = w; p < number_of_individuals; p *= w) ++depth;
  return depth;
}

std::vector<std::int32_t> fan_out_limits(std::int32_t number_of_individuals, std::int16_t width, std::int16_t depth) {
  std::vector<std::int32_t> limits;
  const std::int16_t w = tree_width(width);
  if (w == 0) return limits;
  std::int64_t d = number_of_individuals > 0 ? number_of_individuals : 0;
  for (std::int16_t i = 1; i <= depth; ++i) {
    // The most persons a child of a node at height depth - i + 1 could
    // hold if every level below it were full.
    std::int64_t cap = 1;
    for (std::int16_t k = 0; k < depth - i; ++k) cap = saturating_product(cap, w);
    // Smallest j in 1 .. w with j * cap >= d, else w.
    std::int64_t kmin = d <= cap ? 1 : (d + cap - 1) / cap;
    if (kmin > w) kmin = w;
    // The largest remainder d mod k wins; the smaller k on a tie.
    std::int64_t best = kmin;
    for (std::int64_t k = kmin + 1; k <= w; ++k)
      if (d % k > d % best) best = k;
    limits.push_back(static_cast<std::int32_t>(best));
    d = (d + best - 1) / best;
  }
  return limits;
}

}  // namespace kfo
