// The fuzz entry of the database: GEDCOM bytes read, built into records
// and linked, as the converter does with one file.
#pragma once

#include <cstddef>
#include <string_view>

namespace kfo {

// Reads `gedcom` as one file into a fresh database (its own CHAR line or
// byte-order mark choosing the input filter), resolves the links and dumps
// every record, so that a sanitizer sees any field left stale or short.
// Returns the length of the dump; settings are restored and the messages
// collected.
std::size_t build_database_from(std::string_view gedcom);

}  // namespace kfo
