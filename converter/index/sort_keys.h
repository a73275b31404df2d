// The keys behind the orders of record_order.h. A key holds what one
// comparison reads, taken from a record once; sorting a million records
// then compares compact keys side by side instead of following each record
// and its name across memory at every step. Comparing two keys gives the
// same sign as comparing their records.
#pragma once

#include <cstdint>

#include "records.h"

namespace kfo {

// The first sixteen bytes of a text's sort code (sort_keys.cpp; for a text
// of ISO 8859-1 bytes but 255, the text itself) as two big-endian words,
// zero-padded: unequal heads order as the texts do, and equal heads mean
// equal texts unless both are longer than the head or hold a character
// reference.
struct text_head {
  std::uint64_t words[2];
};

// The name and the identifier are read through the person only when the
// heads tie: a million keys side by side are the sort's largest memory.
struct index_key {
  text_head surname;
  text_head full_name;
  const individual_record* record;
};

index_key index_key_of(const individual_record& person);
int compare_index_keys(const index_key& a, const index_key& b);

struct output_key {
  bool own_file;  // INDIVIDUALS_PER_FILE 0: a file for every record
  std::int16_t directory;
  std::int32_t file;
  std::int32_t serial;
};

output_key output_key_of(const char* xref, std::int32_t serial, std::int32_t number_of_individuals);
// Directory and file alone: 0 when both go to the same output file; 1
// whenever every record has its own file.
int compare_file_keys(const output_key& a, const output_key& b);
// Then the serial.
int compare_output_keys(const output_key& a, const output_key& b);

}  // namespace kfo
