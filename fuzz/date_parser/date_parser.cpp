// The DATE grammar and the normalised printing of what it accepts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<kfo::date_value> date =
      kfo::parse_date(std::string_view(reinterpret_cast<const char*>(data), size));
  if (date) kfo::format_date(&*date);
  return 0;
}
