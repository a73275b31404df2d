// The shape of the output tree: how many individuals share a page and how
// the pages are spread over numbered directories.
#pragma once

#include <cstdint>

#include "interpreter.h"

namespace kfo {

// Completes the layout numbers from the settings and the number of
// individuals, warns when they pass the design maxima, and publishes
// INDIVIDUALS_PER_FILE, FILES_PER_DIRECTORY, NUMBER_OF_DIRECTORIES,
// SOURCES_PER_FILE and NOTES_PER_FILE, in that order, as integer globals
// through the assignment path. The option hook then range-checks them and
// carries them into the option store, which everything after reads.
void compute_layout(interpreter& run, std::int32_t number_of_individuals);

}  // namespace kfo
