// The table of the variables that the converter itself creates or checks:
// one row per variable with its name, the value the start-up list gives it,
// the check an assignment must pass (which also says the kind of value an
// option takes) and the setting of the option store that an accepted value
// reaches. The rows stand in the order of the start-up list; options that
// the list does not create come last.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "interpreter.h"
#include "option_store.h"
#include "value.h"

namespace kfo {

// What set_defaults assigns to the variable, if anything.
struct start_value {
  enum class form : std::uint8_t {
    not_created,  // the variable exists once something assigns it
    integer,
    text,
    null_text,  // the null string
    today,      // the text of refresh_today, assigned without the hook
  };
  form what = form::not_created;
  std::int32_t number = 0;
  const char* text = nullptr;
};

// The check of an assignment and the setting it drives.
struct option_check {
  // The kind of value the option takes; any other is refused with the
  // fatal "<name> must receive an integer value" or "... a string value".
  enum class kind : std::uint8_t {
    none,  // an ordinary variable: no check, no setting
    integer,
    string,           // the null string included
    non_null_string,  // a string with characters
  };
  // What an accepted integer or string must also pass.
  enum class rule : std::uint8_t {
    any,           // every value of the kind is accepted
    nonnegative,   // below 0: "<name> must be nonnegative"
    out_of_range,  // outside 0 .. limit: "Out-of-range value for <name>"
    between,       // outside 0 .. limit: "<name> must be between 0 and <limit>"
    width,         // below 0 or 1: a warning, and the setting stays as it was
    own,           // the row's own function checks the string and sets
  };
  using own_check = void (*)(interpreter& run, const template_value& string);

  kind takes = kind::none;
  rule what = rule::any;
  std::int32_t limit = 0;
  // The setting: a 32-bit integer, a 16-bit one (the low 16 bits of the
  // accepted value) or a text.
  std::int32_t option_store::*wide = nullptr;
  std::int16_t option_store::*narrow = nullptr;
  std::optional<std::string> option_store::*text = nullptr;
  // What a null string sets. The file-name format and the note text are
  // used without a test for none, so they get a text even then.
  const char* null_text = nullptr;
  own_check own = nullptr;
};

struct converter_variable {
  const char* name;
  start_value start;
  option_check check;
};

// Every row, in start-up order.
std::span<const converter_variable> converter_variables();

// The row of an option (a variable with a check); nullptr for any other
// name. Names match exactly, letter case included.
const converter_variable* find_option(std::string_view name);

}  // namespace kfo
