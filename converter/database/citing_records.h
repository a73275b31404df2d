// The citations of each source record, gathered once every link is
// resolved: one walk over all records and their structures, so that a
// source can name the records that cite it without any search.
#pragma once

namespace kfo {

class database;

// Fills every source record's `cited_by` chain: one citing_record per
// citation that names the source, in the order of the records
// (individuals, families, note records, sources, repositories, submitters,
// multimedia objects, each chain in reading order) and, within a record,
// in file order. Called by resolve_links.
void link_citations(database& db);

}  // namespace kfo
