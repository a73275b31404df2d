// The choice of the input filter by a value of CHARACTER_SET.
#pragma once

#include <functional>
#include <string_view>

namespace kfo {

// The first call of the run (while options().character_set_locked is
// clear) sets the lock and chooses the filter for the value, compared
// without regard to ASCII letter case; every later call does nothing.
// UNICODE and unknown names print their console line through report().note.
void choose_character_set(std::string_view value);

// Where a GEDCOM file's own word on its character set goes: the value of
// its header's CHAR line, or "UTF-8" for a UTF-8 byte-order mark. The
// converter assigns it to the variable CHARACTER_SET, so that the
// variable's check applies; an empty one chooses the input filter
// directly (tests, tools). Either way only the first choice of the run
// changes the filter.
using character_set_assignment = std::function<void(std::string_view value)>;

// `assign` with the value, or choose_character_set when it is empty.
void assign_character_set(const character_set_assignment& assign, std::string_view value);

}  // namespace kfo
