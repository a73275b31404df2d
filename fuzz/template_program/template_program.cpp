// An output program scanned, parsed and run over a small fixed database
// (tests/golden/every_qualifier/every_structure.ged, embedded at build time), every page
// printed into memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "program_fuzz.h"

namespace kfo {
extern const char* const fixed_database_lines[];
}

namespace {

const std::string& fixed_database() {
  static const std::string text = [] {
    std::string joined;
    for (const char* const* line = kfo::fixed_database_lines; *line != nullptr; ++line) joined += *line;
    return joined;
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kfo::run_program_over(std::string_view(reinterpret_cast<const char*>(data), size), fixed_database());
  return 0;
}
