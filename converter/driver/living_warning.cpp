/*
 * Turns the time it is given into the first year of a hundred-year window and, while the cutoff
 * setting is 0, counts the unmarked persons born since then and reports them in one warning.
 */
#include "living_warning.h"

#include "living_rule.h"
#include "option_store.h"
#include "reporter.h"

namespace kfo {

namespace {

// A person born this many years ago may still be alive.
constexpr int longest_life = 100;

constexpr const char* one_shown_message =
    "Warning: 1 person born in or after %d without a recorded death is shown with details; to hide the details "
    "of persons presumed living, set LIVING_CUTOFF_YEAR (for example -D LIVING_CUTOFF_YEAR=%d)\n";
constexpr const char* many_shown_message =
    "Warning: %ld persons born in or after %d without a recorded death are shown with details; to hide the "
    "details of persons presumed living, set LIVING_CUTOFF_YEAR (for example -D LIVING_CUTOFF_YEAR=%d)\n";

}  // namespace

// Works in UTC. tm_year counts from 1900, so a time in 2024 gives 124 + 1900 - 100 = 1924.
int recent_lifetime_start(std::time_t now) {
  std::tm parts{};
  if (gmtime_r(&now, &parts) == nullptr) return 0;
  return parts.tm_year + 1900 - longest_life;
}

void warn_of_living_shown(const database& db, std::time_t now) {
  if (options().living_cutoff_year != 0) return;
  const int from_year = recent_lifetime_start(now);
  if (from_year == 0) return;
  const std::int32_t shown = count_unmarked_born_since(db, from_year);
  // One person needs a singular sentence; a count of zero reports nothing.
  if (shown == 1)
    report().warn(format(one_shown_message, from_year, from_year));
  else if (shown > 1)
    report().warn(format(many_shown_message, static_cast<long>(shown), from_year, from_year));
}

}  // namespace kfo
