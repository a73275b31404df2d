// The global variables that the converter itself creates and reads.
//
// Every setting is a global variable of the template language. The option
// hook runs after each assignment that reaches a global: when the name is
// one of the option names (exactly, letter case included) and the value
// passes its check, the hook copies it into the option store that the
// other subsystems read. The variable always keeps the assigned value, so
// a rejected value shows in the variable but not in the setting.
//
// What values without an obvious meaning do:
//   GENERATE_FAMILIES  a non-integer is the same fatal "must receive an
//                      integer value" as for the other generation switches.
//   FILENAME_TEMPLATE  a null string sets "%s": page files are named by
//                      their bare base names, and the setting is always a
//                      usable format.
//   LIVING_NOTE        a null string sets the empty text: the generated note
//                      is still made, without words.
//   LOCALE             a null string selects nothing (the locale stays as it
//                      is); TODAY is refreshed all the same.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "character_set.h"
#include "interpreter.h"
#include "value.h"

namespace kfo {

// The start-up text of VERSION, also the driver's banner.
inline constexpr const char* version_text = "KINFOLIO v3.5e-WIN31 (Sep 26 1998)";

// Makes `run` check option assignments (set_option_hook).
void install_option_variables(interpreter& run);

// Assigns `value` to the global `name` as -D and the driver's published
// counts and layout numbers do: as `set` outside any routine, through the
// option hook.
void publish(interpreter& run, std::string_view name, template_value value);

// The assignment of a GEDCOM file's character set to the variable
// CHARACTER_SET of `run`, so that it passes the same check and lock as a
// template's. `run` must outlive the GEDCOM reads it serves.
character_set_assignment character_set_variable(interpreter& run);

// The hook itself, for an interpreter that wants the checks alone, and the
// names it watches (option_table.h holds the rows).
void check_option_variable(interpreter& run, std::string_view name, const template_value& value);
bool is_option_variable(std::string_view name);

// Creates the variables of the start-up list, in its order, each through
// the assignment path so that the hook (installed first) fills the option
// store. Called in initialisation mode, so no warnings are printed.
void set_defaults(interpreter& run);

// The moment of the run: the clock's, or the one SOURCE_DATE_EPOCH names.
std::time_t run_moment();

// Sets TODAY to the current time, or to the moment SOURCE_DATE_EPOCH names
// (no hook runs).
void refresh_today(interpreter& run);

// "%c %Z" of `now`, as local time or as Coordinated Universal Time, in the
// current locale; at most 63 bytes. Empty when the time cannot be broken
// down or its text does not fit.
std::string today_text(std::time_t now, bool local_time);

}  // namespace kfo
