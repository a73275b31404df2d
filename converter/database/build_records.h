// The entry point of the database builder: reads every level-0 record of
// the reader's current file into the database.
#pragma once

#include "character_set.h"
#include "line_reader.h"
#include "records.h"

namespace kfo {

// Call once per GEDCOM file, after resetting the reader for it; returns at
// the end of the file. Links wait until resolve_links after the last file.
// The header's CHAR value goes to `assign` (character_set.h).
void build_records(line_reader& reader, database& db, const character_set_assignment& assign = {});

}  // namespace kfo
