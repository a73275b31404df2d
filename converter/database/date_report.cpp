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

// A 16-bit count that holds at its maximum: wrapping back to 0 would put
// the full message on the console again after 65536 rejections.
std::int16_t rejected_date_count = 0;

}  // namespace

void report_rejected_date(std::string_view text, std::int32_t line_number) {
  const std::string message =
      format(rejected_date_message, static_cast<int>(text.size()), text.data(), static_cast<long>(line_number));
  if (rejected_date_count == 0) {
    report().note(message);
  } else if (rejected_date_count == 1) {
    report().note(additional_dates_message);
  }
  report().error_file_only(message);
  if (rejected_date_count < INT16_MAX) ++rejected_date_count;
}

void reset_rejected_date_count() { rejected_date_count = 0; }

}  // namespace kfo
