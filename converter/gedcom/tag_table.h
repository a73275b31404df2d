// The GEDCOM tag vocabulary: nine tables (one per language) of the same
// 188 tags and codes in the same strictly ascending byte order; only the
// display names differ. Names are ISO 8859-1 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "language_names.h"
#include "tag_codes.h"

namespace kfo {

struct tag_entry {
  const char* tag;
  std::int16_t code;
  const char* name;
};

constexpr int tag_count = 188;

// The row of `tag` in the table of the current language (options().language),
// or nullptr. Exact, case-sensitive match.
const tag_entry* tag_lookup(std::string_view tag);
// The same in a given language's table.
const tag_entry* tag_lookup(std::string_view tag, int language);

// The row with the same index in another language's table.
const tag_entry& tag_in_language(const tag_entry& entry, int language);

// Start-up check: every table holds table 0's tags, in strictly ascending
// order. Reports the first failure and ends the run with status 1.
void check_tag_tables();

}  // namespace kfo
