/*
 * Turns the moment of the run into a GEDCOM date record, and collects the names of settings
 * assigned while a recording is open. The date record borrows its text and parsed value from the
 * run_day that holds it. The settings of the process share one collection, made on first use.
 */
#include "run_facts.h"

#include <algorithm>
#include <cstring>

#include "dates.h"
#include "reporter.h"

namespace kfo {

namespace {

constexpr const char* gedcom_months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace

run_day::run_day(std::time_t now, bool local_time) {
  std::tm parts{};
  const bool broken_down = local_time ? localtime_r(&now, &parts) != nullptr : gmtime_r(&now, &parts) != nullptr;
  if (broken_down && parts.tm_mon >= 0 && parts.tm_mon < 12) {
    written_ = format("%d %s %d", parts.tm_mday, gedcom_months[parts.tm_mon], parts.tm_year + 1900);
    const packed_date day = make_packed_date(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    value_ = date_value{DATE_EXACT, day, day};
  }
  // Set last, because assigning written_ can move its characters. If the time cannot be broken
  // down, the text is empty and parsed is null.
  record_.string = written_.c_str();
  record_.parsed = broken_down ? &value_ : nullptr;
}

void given_settings::note(const char* name) {
  if (!recording_) return;
  // Names are compared by content but kept as pointers, so a noted string must outlive the list.
  if (std::find_if(names_.begin(), names_.end(), [name](const char* known) { return std::strcmp(known, name) == 0; }) ==
      names_.end())
    names_.push_back(name);
}

std::string given_settings::text() const {
  if (names_.empty()) return std::string();
  std::string text = " ";
  for (const char* name : names_) {
    text += name;
    text += ' ';
  }
  return text;
}

given_settings& settings_given() {
  static given_settings given;
  return given;
}

}  // namespace kfo
