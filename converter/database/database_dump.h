// A printable form of the database, one line per record, structure, cell
// or link, indented by nesting, so that a test compares whole databases
// and a failure reads as a diff. Links are followed once resolve_links has
// run; before, those with an identifier show as pending.
#pragma once

#include <string>

#include "records.h"

namespace kfo {

std::string dump_database(const database& db);

}  // namespace kfo
