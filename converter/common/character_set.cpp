/*
 * Maps a CHARACTER_SET value to an input filter in the shared options, where a lock lets only the
 * first value of a run reach the lookup.
 */
#include "character_set.h"

#include <string>

#include "bytes.h"
#include "option_store.h"
#include "reporter.h"

namespace kfo {

namespace {

struct character_set_name {
  const char* name;
  input_filter_kind filter;
};

// The classic values; UTF-8 and UTF8 are this converter's addition.
constexpr character_set_name character_set_names[] = {
    {"ASCII", input_filter_kind::plain},       {"ANSI", input_filter_kind::plain},
    {"IBM WINDOWS", input_filter_kind::plain}, {"ANSEL", input_filter_kind::ansel},
    {"MS-DOS", input_filter_kind::ibm_pc},     {"IBMPC", input_filter_kind::ibm_pc},
    {"UTF-8", input_filter_kind::utf8},        {"UTF8", input_filter_kind::utf8},
};

}  // namespace

void choose_character_set(std::string_view value) {
  option_store& settings = options();
  if (settings.character_set_locked) return;
  // Set before the lookup, so that an unknown name uses up the run's one choice too: after "FOO"
  // has fallen back to plain, a later "ANSEL" is ignored.
  settings.character_set_locked = true;
  for (const character_set_name& known : character_set_names) {
    if (equals_ignoring_case(value, known.name)) {
      settings.input_filter = known.filter;
      return;
    }
  }
  // Kept out of the table because this name also prints a note.
  if (equals_ignoring_case(value, "UNICODE")) {
    report().note("UNICODE character set not currently supported -- assuming ANSEL\n");
    settings.input_filter = input_filter_kind::ansel;
    return;
  }
  // %s stops at a zero byte, as the message always has.
  report().note(format("Unrecognized character set: '%s' -- assuming ANSI\n", std::string(value).c_str()));
  settings.input_filter = input_filter_kind::plain;
}

void assign_character_set(const character_set_assignment& assign, std::string_view value) {
  // Calling an empty std::function throws std::bad_function_call, so the empty case is handled
  // here.
  if (assign)
    assign(value);
  else
    choose_character_set(value);
}

}  // namespace kfo
