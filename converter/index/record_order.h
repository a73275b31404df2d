// The three orders of individuals and families. Each returns a negative
// number, 0 or a positive number, in the manner of a sort comparison.
#pragma once

#include <cstdint>

#include "records.h"

namespace kfo {

// Index order: by surname, then full name, then identifier, compared as
// unsigned bytes; persons without a name come last. A missing text counts
// as the empty one.
int compare_for_index(const individual_record& a, const individual_record& b);

// Output order: by directory, then file number (object_location), then
// serial. With INDIVIDUALS_PER_FILE 0 every record has a file of its own
// and the comparison answers 1 whatever the records.
int compare_for_output(const individual_record& a, const individual_record& b, std::int32_t number_of_individuals);
int compare_families_for_output(const family_record& a, const family_record& b, std::int32_t number_of_individuals);

// The file part of the output comparisons alone: 0 when both records go to
// the same output file.
int same_individual_file(const individual_record& a, const individual_record& b, std::int32_t number_of_individuals);
int same_family_file(const family_record& a, const family_record& b, std::int32_t number_of_individuals);

}  // namespace kfo
