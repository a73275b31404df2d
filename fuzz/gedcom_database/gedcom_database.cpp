// The line reader, the record builders and the link resolution over one
// GEDCOM file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kfo::build_database_from(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
