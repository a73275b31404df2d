// The order of dates: each date value gets a sort key, so that facts can
// be listed in the order in which they happened whatever calendar or form
// their dates take.
//
// The key is the earliest day the date may mean, as a Julian day number
// (days since 1 January 4713 BCE in the Julian calendar), times four plus
// a rank that orders dates on the same day: BEF and a period's bare TO
// first (rank 0), then exact, ABT/CAL/EST, BET and FROM (rank 1), then AFT
// (rank 2). A missing month or day counts as the first; a dual year
// (1740/41) counts as its second year, the year as reckoned from 1
// January; a BCE year n is year 1 - n of the astronomical count. Julian,
// Hebrew and French republican dates become the day they name (the
// French one with a leap day every fourth year, as the calendar kept it).
// A date without a key (unparsed, no year, an extension's calendar) has
// no place in time.
#pragma once

#include <cstdint>
#include <optional>

#include "dates.h"

namespace kfo {

// The Julian day number of the first day a date part may mean; none for an
// empty part or an extension calendar.
std::optional<std::int64_t> earliest_day(packed_date part, const date_part_marks& marks);

// The sort key described above; none when the date has no place in time.
std::optional<std::int64_t> date_sort_key(const date_value& value);

}  // namespace kfo
