// The GEDCOM line reader under every input filter; the first byte of the
// input chooses the filter and the code page.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gedcom_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kfo::walk_lines_in_chosen_filter(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
