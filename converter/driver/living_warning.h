// While the cutoff rule of the living is off (LIVING_CUTOFF_YEAR 0, the
// default), nobody is presumed living but by an explicit mark, and a
// family tree of recent generations goes on the web with the birth dates
// and places of persons who may well be alive. The run then ends with a
// warning that says how many such persons it showed and how to hide them.
#pragma once

#include <ctime>

#include "records.h"

namespace kfo {

// The warning, on the console and in the error file, for the persons born
// in the hundred years before `now` without a death; nothing when the rule
// is on or there is nobody.
void warn_of_living_shown(const database& db, std::time_t now);

// The first year of the hundred before `now`: the cutoff that the modern
// style takes when LIVING_CUTOFF_YEAR is not set (0 on a clock that cannot
// be read, which leaves the rule off).
int recent_lifetime_start(std::time_t now);

}  // namespace kfo
