// The tag tables themselves, and the parts of the lookup and the start-up
// check that work on a given set of tables, so that a test can run them on
// a damaged copy. The data is generated at build time from tag_names.tsv.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tag_table.h"

namespace kfo {

using tag_table = std::array<tag_entry, tag_count>;
using tag_table_set = std::array<tag_table, language_count>;

// By language number; every table has table 0's tags, codes and order.
extern const tag_table_set tag_tables;

// Binary search of one table (unsigned byte order, exact match).
const tag_entry* find_tag(const tag_table& table, std::string_view tag);

struct tag_table_fault {
  int table;
  const char* tag;
};

// The first row, walking table 0 to 8 and each from its first row, whose
// tag differs from table 0's or does not sort strictly after the row before.
std::optional<tag_table_fault> find_tag_table_fault(const tag_table_set& tables);

// The start-up check on a given set of tables.
void check_tag_tables(const tag_table_set& tables);

}  // namespace kfo
