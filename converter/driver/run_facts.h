// Facts of the run that the converter hands to the output program beside
// the settings: the day of the run as a date (TODAY_DATE), the settings an
// options file or -D gave (GIVEN_SETTINGS) and the chain of every
// individual (FIRST_INDIVIDUAL).
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "interpreter.h"
#include "records.h"

namespace kfo {

// The day of `now` (in UTC, or local time) as a date record in GEDCOM's
// form ("25 DEC 2026") with its parsed value, so that every date qualifier
// answers it. The record points into this object, which must outlive it.
class run_day {
 public:
  run_day(std::time_t now, bool local_time);
  run_day(const run_day&) = delete;
  run_day& operator=(const run_day&) = delete;
  const date_record& record() const { return record_; }

 private:
  std::string written_;
  date_value value_{};
  date_record record_{};
};

// The names of the checked settings that are assigned while a recording
// is open, in the order of their first assignment, each once. The option
// hook notes every accepted-or-not assignment of a setting's name.
class given_settings {
 public:
  void start() {
    names_.clear();
    recording_ = true;
  }
  void stop() { recording_ = false; }
  void note(const char* name);
  // " NAME1 NAME2 " with a blank at each end; "" when none was given.
  std::string text() const;

 private:
  std::vector<const char*> names_;
  bool recording_ = false;
};

given_settings& settings_given();

}  // namespace kfo
