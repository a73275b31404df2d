// The scripts that a site carries, as the lines of their files (each line
// ending in its line feed, closed by nullptr): search.js, the search box
// that reads the index search_index writes.
#pragma once

namespace kfo {

extern const char* const search_script_lines[];

}  // namespace kfo
