// The start-up list of variables, TODAY, and the path by which a GEDCOM
// header's CHAR line reaches the variable CHARACTER_SET.
#include "option_variables.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "option_store.h"
#include "reporter.h"

namespace kfo {

namespace {

enum class default_form : std::uint8_t { integer, text, null_text, today };

struct default_variable {
  const char* name;
  default_form form;
  std::int32_t number;
  const char* text;
};

// Assigned in this order; the option names among them pass the hook, so
// the option store ends up holding the same defaults as the variables.
constexpr default_variable start_up_list[] = {
    {"VERSION", default_form::text, 0, version_text},
    {"OSTYPE", default_form::text, 0, "WIN31"},
    {"TODAY", default_form::today, 0, nullptr},
    {"INDIVIDUALS_PER_FILE", default_form::integer, 10, nullptr},
    {"FILES_PER_DIRECTORY", default_form::integer, 100, nullptr},
    {"NUMBER_OF_DIRECTORIES", default_form::integer, 0, nullptr},
    {"SOURCES_PER_FILE", default_form::integer, 0, nullptr},
    {"NOTES_PER_FILE", default_form::integer, 0, nullptr},
    {"UPPER_CASE_SURNAMES", default_form::integer, 1, nullptr},
    {"PEDIGREE_DEPTH", default_form::integer, 2, nullptr},
    {"GENERATE_INDEX", default_form::integer, 1, nullptr},
    {"GENERATE_INDIVIDUALS", default_form::integer, 1, nullptr},
    {"GENERATE_FAMILIES", default_form::integer, 1, nullptr},
    {"GENERATE_SOURCES", default_form::integer, 1, nullptr},
    {"GENERATE_NOTES", default_form::integer, 1, nullptr},
    {"GENERATE_MUSTRA", default_form::integer, 1, nullptr},
    {"INDEX_WIDTH", default_form::integer, 28, nullptr},
    {"SURNAME_WIDTH", default_form::integer, 0, nullptr},
    {"FILENAME_TEMPLATE", default_form::text, 0, "%s.htm"},
    {"ERROR_FILE", default_form::text, 0, "KFOERRS.TXT"},
    {"LANGUAGE", default_form::text, 0, "English"},
    {"STABLE_FILENAMES", default_form::integer, 1, nullptr},
    {"CONT_MEANS_BREAK", default_form::integer, 1, nullptr},
    {"MAILTO", default_form::null_text, 0, nullptr},
    {"HOMEPAGE", default_form::null_text, 0, nullptr},
    {"DESTINATION_DIRECTORY", default_form::text, 0, "html"},
    {"TEMPLATE_FILE", default_form::null_text, 0, nullptr},
    {"CASE_FOLD_LINKS", default_form::text, 0, "none"},
    {"BACKGROUND_COLOR", default_form::null_text, 0, nullptr},
    {"BACKGROUND_IMAGE", default_form::null_text, 0, nullptr},
    {"TEXT_COLOR", default_form::null_text, 0, nullptr},
    {"LINK_COLOR", default_form::null_text, 0, nullptr},
    {"VISITED_COLOR", default_form::null_text, 0, nullptr},
    {"INLINE_NOTES", default_form::integer, 0, nullptr},
};

}  // namespace

void install_option_variables(interpreter& run) { run.set_option_hook(check_option_variable, is_option_variable); }

character_set_assignment character_set_variable(interpreter& run) {
  return [&run](std::string_view value) {
    run.push(template_value::string(value));
    run.assign_global("CHARACTER_SET");
  };
}

void set_defaults(interpreter& run) {
  for (const default_variable& variable : start_up_list) {
    switch (variable.form) {
      case default_form::today: refresh_today(run); continue;
      case default_form::integer: run.push(template_value::integer(variable.number)); break;
      case default_form::text: run.push(template_value::string(variable.text)); break;
      case default_form::null_text: run.push(template_value::null_string()); break;
    }
    run.assign_global(variable.name);
  }
}

// The moment that TODAY shows: the clock's, unless SOURCE_DATE_EPOCH names
// one (the reproducible-builds convention: decimal seconds since the epoch),
// so that two runs on the same input write the same bytes. A value that is
// no such number ends the run rather than quietly giving up reproducibility;
// an empty one counts as unset.
namespace {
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
}  // namespace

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
