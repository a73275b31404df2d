// The words of the date grammar that the parser and the printing share:
// the calendars of GEDCOM 7 and the month codes of each calendar.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "dates.h"

namespace kfo {

struct calendar_word {
  std::string_view word;
  date_calendar calendar;
};

// GREGORIAN is the calendar of a part without a word; every other word
// that begins with an underscore names an extension calendar.
inline constexpr std::array<calendar_word, 4> calendar_words{{
    {"GREGORIAN", CALENDAR_GREGORIAN},
    {"JULIAN", CALENDAR_JULIAN},
    {"FRENCH_R", CALENDAR_FRENCH},
    {"HEBREW", CALENDAR_HEBREW},
}};

inline constexpr std::array<std::string_view, 12> gregorian_months{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
};
inline constexpr std::array<std::string_view, 13> french_months{
    "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP",
};
inline constexpr std::array<std::string_view, 13> hebrew_months{
    "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL",
};

// The month codes of a calendar, in order; none for an extension calendar.
constexpr std::span<const std::string_view> month_codes(std::uint8_t calendar) {
  switch (calendar) {
    case CALENDAR_GREGORIAN:
    case CALENDAR_JULIAN: return gregorian_months;
    case CALENDAR_FRENCH: return french_months;
    case CALENDAR_HEBREW: return hebrew_months;
    default: return {};
  }
}

// The word written before a part of this calendar; empty for Gregorian.
constexpr std::string_view calendar_prefix(std::uint8_t calendar) {
  for (const calendar_word& known : calendar_words)
    if (known.calendar == calendar) return known.calendar == CALENDAR_GREGORIAN ? std::string_view() : known.word;
  return {};
}

}  // namespace kfo
