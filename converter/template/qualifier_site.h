// qualifier_site: where a qualifier is written (the node of `x.name`, the
// FIRST and NEXT of a for loop, the NEXT steps of a subscript). A kind's
// handler answers a qualifier name by the row of its table whose name
// equals it without regard to ASCII case. The name of a site never
// changes, so the row it selected in one table holds for every later use
// on a subject of that table's kind: the site keeps that table and row,
// and a use on a subject of the same kind answers without looking at the
// name. A subject of another kind scans its own table and the site keeps
// that one instead; a name that no row has is never kept and fails as
// before.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "bytes.h"

namespace kfo {

struct qualifier_site {
  const void* table = nullptr;  // the first row of the table that `row` is of
  int row = -1;
};

// The index of the row of `rows` (an array or a span of rows, each with a
// `name`) that `name` selects, or -1 when none does; kept in `site` for its
// next use.
template <class Rows>
int row_at_site(std::string_view name, const Rows& rows, qualifier_site& site) {
  const void* table = std::data(rows);
  if (site.table == table) return site.row;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    if (!equals_ignoring_case(name, rows[i].name)) continue;
    site = {table, static_cast<int>(i)};
    return site.row;
  }
  return -1;
}

}  // namespace kfo
