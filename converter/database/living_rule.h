// Which persons are presumed living: those with an inline note beginning
// "!LIVING", those whose RESN line says confidential, privacy or locked,
// and, with LIVING_CUTOFF_YEAR set, those born (or christened) in or after
// that year. Both are decided while the INDI record is read,
// so the options must be set before reading.
#pragma once

#include <cstdint>
#include <string_view>

#include "records.h"

namespace kfo {

// After each NOTE of a person: an inline note whose first line begins
// with "!LIVING" marks the person; a later one replaces an earlier one.
void check_living_note(individual_record& person, note_structure& note);

// For each RESN line of a person: a restriction notice of confidential,
// privacy or locked (GEDCOM 5.5.1 writes one in lower case, 7.0 a list in
// capitals such as "CONFIDENTIAL, LOCKED"; any letter case counts) makes
// the person restricted.
void check_restriction(individual_record& person, std::string_view notice);

// After the last sub-line of a person: a restricted person, and with the
// cutoff rule a person born late enough, is marked with a new note
// holding LIVING_NOTE, unless an inline note marked the person already.
void apply_living_rule(database& db, individual_record& person);

// The persons shown with their details who may well be alive: not marked
// living, born (or christened, as the cutoff rule reads the dates) in or
// after `from_year`, and without a death or burial of any kind. The run
// warns about them while the cutoff rule is off.
std::int32_t count_unmarked_born_since(const database& db, int from_year);

}  // namespace kfo
