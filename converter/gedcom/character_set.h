// The choice of the input filter by a value of CHARACTER_SET.
#pragma once

#include <string_view>

namespace kfo {

// The first call of the run (while options().character_set_locked is
// clear) sets the lock and chooses the filter for the value, compared
// without regard to ASCII letter case; every later call does nothing.
// UNICODE and unknown names print their console line through report().note.
void choose_character_set(std::string_view value);

}  // namespace kfo
