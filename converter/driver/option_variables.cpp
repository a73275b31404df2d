// The start-up list of variables, TODAY, and the path by which a GEDCOM
// header's CHAR line reaches the variable CHARACTER_SET.
#include "option_variables.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "option_store.h"
#include "option_table.h"
#include "reporter.h"

namespace kfo {

void install_option_variables(interpreter& run) { run.set_option_hook(check_option_variable, is_option_variable); }

void publish(interpreter& run, std::string_view name, template_value value) {
  run.push(std::move(value));
  run.assign_global(name);
}

character_set_assignment character_set_variable(interpreter& run) {
  return [&run](std::string_view value) { publish(run, "CHARACTER_SET", template_value::string(value)); };
}

// The option names among the variables pass the hook, so the option store
// ends up holding the same defaults as the variables.
void set_defaults(interpreter& run) {
  for (const converter_variable& variable : converter_variables()) {
    switch (variable.start.what) {
      case start_value::form::not_created: break;
      case start_value::form::today: refresh_today(run); break;
      case start_value::form::integer:
        publish(run, variable.name, template_value::integer(variable.start.number));
        break;
      case start_value::form::text: publish(run, variable.name, template_value::string(variable.start.text)); break;
      case start_value::form::null_text: publish(run, variable.name, template_value::null_string()); break;
    }
  }
  options().layout_given = false;
}

// The moment that TODAY shows: the clock's, unless SOURCE_DATE_EPOCH names
// one (the reproducible-builds convention: decimal seconds since the epoch),
// so that two runs on the same input write the same bytes. A value that is
// no such number ends the run rather than quietly giving up reproducibility;
// an empty one counts as unset.
std::time_t run_moment() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return std::time(nullptr);
  constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  std::int64_t seconds = 0;
  for (const char* digit = epoch; *digit != '\0'; ++digit) {
    const int value = *digit - '0';
    if (value < 0 || value > 9 || seconds > (largest - value) / 10)
      report().fatal("SOURCE_DATE_EPOCH must be a number of seconds since 1970-01-01 00:00:00 UTC\n");
    seconds = seconds * 10 + value;
  }
  return static_cast<std::time_t>(seconds);
}

void refresh_today(interpreter& run) {
  run.set_global("TODAY", template_value::string(today_text(run_moment(), options().use_local_time != 0)));
}

std::string today_text(std::time_t now, bool local_time) {
  std::tm parts{};
  const bool broken_down = local_time ? localtime_r(&now, &parts) != nullptr : gmtime_r(&now, &parts) != nullptr;
  if (!broken_down) return std::string();
  // strftime answers 0 when the text does not fit, leaving the buffer
  // undefined: then TODAY is empty too.
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, "%c %Z", &parts);
  return std::string(text, length);
}

}  // namespace kfo
