// Warnings for DATE values that the date grammar rejects. A file full of
// free-text dates would flood the console, so the console shows the first
// in full and then a single pointer to the error file, which gets them all.
#include <cstdint>

#include "dates.h"
#include "reporter.h"

namespace kfo {

namespace {

constexpr const char* rejected_date_message = "Date missing or uninterpretable ('%.*s') at GEDCOM line %ld\n";
constexpr const char* additional_dates_message = "Additional missing or uninterpretable dates (see error file)\n";

}  // namespace

void rejected_dates::report(std::string_view text, std::int32_t line_number) {
  const std::string message =
      format(rejected_date_message, static_cast<int>(text.size()), text.data(), static_cast<long>(line_number));
  if (count_ == 0) {
    kfo::report().note(message);
  } else if (count_ == 1) {
    kfo::report().note(additional_dates_message);
  }
  kfo::report().error_file_only(message);
  if (count_ < INT16_MAX) ++count_;
}

}  // namespace kfo
