#include "upper_case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kfo {

namespace {

// first, first + step ... last map to themselves plus delta.
struct capital_run {
  char32_t first;
  char32_t last;
  std::uint8_t step;
  std::int32_t delta;
};

constexpr capital_run capital_runs[] = {
#include "upper_case_table.inc"
};

}  // namespace

char32_t unicode_capital(char32_t code_point) {
  // The last run that starts at or before the character.
  const capital_run* after = std::upper_bound(std::begin(capital_runs), std::end(capital_runs), code_point,
                                              [](char32_t c, const capital_run& run) { return c < run.first; });
  if (after == std::begin(capital_runs)) return code_point;
  const capital_run& run = *(after - 1);
  if (code_point > run.last || (code_point - run.first) % run.step != 0) return code_point;
  return static_cast<char32_t>(static_cast<std::int64_t>(code_point) + run.delta);
}

}  // namespace kfo
