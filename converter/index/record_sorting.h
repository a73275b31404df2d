// The sorting and numbering steps the driver runs on the database's
// individual and family chains. Each sort relinks the chain and keeps its
// first and last element up to date.
#pragma once

#include "records.h"

namespace kfo {

// Each sort may use up to `threads` threads; the order is the same with
// any number.

// Individuals into index order.
void sort_index_order(database& db, int threads = 1);

// Serials 1, 2, 3 ... in the current order of each chain: for individuals
// right after sort_index_order, for families in reading order. Assigned
// once; the later resorts change the order of the chains, not the numbers.
void number_individuals(database& db);
void number_families(database& db);

// Before the pages of individuals and of families are written: by output
// file, then serial, so that the records of one file follow each other.
// With INDIVIDUALS_PER_FILE 0 every record has its own file, the order does
// not matter, and the chain is left as it is (index order for individuals,
// reading order for families).
void sort_output_order_individuals(database& db, int threads = 1);
void sort_output_order_families(database& db, int threads = 1);

}  // namespace kfo
