// The entry point of the database builder: reads every level-0 record of
// the reader's current file into the database.
#pragma once

#include "line_reader.h"
#include "records.h"

namespace kfo {

// Call once per GEDCOM file, after resetting the reader for it; returns at
// the end of the file. Links wait until resolve_links after the last file.
void build_records(line_reader& reader, database& db);

}  // namespace kfo
