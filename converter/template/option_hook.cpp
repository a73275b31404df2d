// The option hook: the check of every option variable and the setting it
// drives. Integer checks look at the full 32-bit value; a 16-bit setting
// then keeps the low 16 bits, so 65536 passes the INDEX_WIDTH check and
// sets the width 0 (readers of the widths cope with what results).
#include <clocale>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "bytes.h"
#include "character_set.h"
#include "language_names.h"
#include "option_store.h"
#include "option_variables.h"
#include "reporter.h"

namespace kfo {

namespace {

enum class integer_rule : std::uint8_t {
  any,           // every integer is accepted
  nonnegative,   // below 0: "<name> must be nonnegative"
  out_of_range,  // outside 0 .. limit: "Out-of-range value for <name>"
  between,       // outside 0 .. limit: "<name> must be between 0 and <limit>"
  width,         // below 0 or 1: a warning, and the setting stays as it was
};

struct integer_option {
  const char* name;
  integer_rule rule;
  std::int32_t limit;
  std::int32_t option_store::*wide;    // a 32-bit setting, or
  std::int16_t option_store::*narrow;  // a 16-bit one
};

constexpr integer_option integer_options[] = {
    {"DOS_CODE_PAGE", integer_rule::any, 0, nullptr, &option_store::dos_code_page},
    {"FILES_PER_DIRECTORY", integer_rule::out_of_range, 10000, &option_store::files_per_directory, nullptr},
    {"GENERATE_FAMILIES", integer_rule::any, 0, nullptr, &option_store::generate_families},
    {"GENERATE_MUSTRA", integer_rule::any, 0, nullptr, &option_store::generate_mustra},
    {"GENERATE_INDEX", integer_rule::any, 0, nullptr, &option_store::generate_index},
    {"GENERATE_INDIVIDUALS", integer_rule::any, 0, nullptr, &option_store::generate_individuals},
    {"GENERATE_NOTES", integer_rule::any, 0, nullptr, &option_store::generate_notes},
    {"GENERATE_SOURCES", integer_rule::any, 0, nullptr, &option_store::generate_sources},
    {"INDEX_WIDTH", integer_rule::width, 0, nullptr, &option_store::index_width},
    {"INDIVIDUALS_PER_FILE", integer_rule::nonnegative, 0, &option_store::individuals_per_file, nullptr},
    {"LIVING_CUTOFF_YEAR", integer_rule::any, 0, nullptr, &option_store::living_cutoff_year},
    {"LIVING_IGNORE_DEATH", integer_rule::any, 0, nullptr, &option_store::living_ignore_death},
    {"NOTES_PER_FILE", integer_rule::nonnegative, 0, &option_store::notes_per_file, nullptr},
    {"NUMBER_OF_DIRECTORIES", integer_rule::out_of_range, 1000, &option_store::number_of_directories, nullptr},
    {"PEDIGREE_DEPTH", integer_rule::between, 15, nullptr, &option_store::pedigree_depth},
    {"SOURCES_PER_FILE", integer_rule::nonnegative, 0, &option_store::sources_per_file, nullptr},
    {"STABLE_FILENAMES", integer_rule::any, 0, nullptr, &option_store::stable_filenames},
    {"SURNAME_WIDTH", integer_rule::width, 0, nullptr, &option_store::surname_width},
    {"UPPER_CASE_SURNAMES", integer_rule::any, 0, nullptr, &option_store::upper_case_surnames},
    {"USE_LOCAL_TIME", integer_rule::any, 0, nullptr, &option_store::use_local_time},
};

struct text_option {
  const char* name;
  std::optional<std::string> option_store::*setting;
  // What a null string sets; nullptr: no setting at all. The file-name
  // format and the note text are used without a test for none.
  const char* null_text;
};

constexpr text_option text_options[] = {
    {"DESTINATION_DIRECTORY", &option_store::destination_directory, nullptr},
    {"ERROR_FILE", &option_store::error_file, nullptr},
    {"FILENAME_TEMPLATE", &option_store::filename_template, "%s"},
    {"LIVING_NOTE", &option_store::living_note, ""},
    {"OUTPUT_PROGRAM", &option_store::output_program, nullptr},
};

struct case_folding_name {
  const char* name;
  case_folding folding;
};

constexpr case_folding_name case_folding_names[] = {
    {"upper", case_folding::upper},
    {"lower", case_folding::lower},
    {"none", case_folding::none},
};

void reject(interpreter& run, const std::string& message, bool fatal) { run.report_output_error(message, fatal); }

void check_integer(interpreter& run, const integer_option& option, const template_value& value) {
  if (!value.is_integer()) {
    reject(run, format("%s must receive an integer value", option.name), true);
    return;
  }
  const std::int32_t number = value.as_integer();
  const bool within_limit = number >= 0 && number <= option.limit;
  switch (option.rule) {
    case integer_rule::any: break;
    case integer_rule::nonnegative:
      if (number < 0) return reject(run, format("%s must be nonnegative", option.name), true);
      break;
    case integer_rule::out_of_range:
      if (!within_limit) return reject(run, format("Out-of-range value for %s", option.name), true);
      break;
    case integer_rule::between:
      if (!within_limit)
        return reject(run, format("%s must be between 0 and %d", option.name, static_cast<int>(option.limit)), true);
      break;
    case integer_rule::width:
      if (number < 0 || number == 1)
        return reject(run, format("%s must be either 0 or greater than 1", option.name), false);
      break;
  }
  option_store& settings = options();
  if (option.narrow != nullptr)
    settings.*option.narrow = wrap16(number);
  else
    settings.*option.wide = number;
}

void check_text(interpreter& run, const text_option& option, const template_value& value) {
  if (!value.is_string()) return reject(run, format("%s must receive a string value", option.name), true);
  std::optional<std::string>& setting = options().*option.setting;
  if (!value.is_null_string())
    setting = value.text();
  else if (option.null_text != nullptr)
    setting = std::string(option.null_text);
  else
    setting.reset();
}

void check_case_fold_links(interpreter& run, const template_value& value) {
  if (!value.is_string() || value.is_null_string())
    return reject(run, "CASE_FOLD_LINKS must receive a string value", true);
  for (const case_folding_name& known : case_folding_names) {
    if (equals_ignoring_case(value.text(), known.name)) {
      options().case_fold_links = known.folding;
      return;
    }
  }
}

// The lock on the first choice lives in choose_character_set; every
// assignment that passes the check reaches it.
void check_character_set(interpreter& run, const template_value& value) {
  if (!value.is_string() || value.is_null_string())
    return reject(run, "CHARACTER_SET must receive a string value", true);
  choose_character_set(value.text());
}

// An unknown name ends the run after listing the names, on the console
// only (not as an output error).
void check_language(interpreter& run, const template_value& value) {
  if (!value.is_string()) return reject(run, "LANGUAGE must receive a string value", true);
  if (value.is_null_string()) return;
  for (std::size_t index = 0; index < language_names.size(); ++index) {
    if (equals_ignoring_case(value.text(), language_names[index])) {
      options().language = static_cast<int>(index);
      refresh_today(run);
      return;
    }
  }
  // %s stops at a zero byte inside the value.
  std::string text = format("Unrecognized language name: '%s'\n", value.text().c_str());
  text += "Valid language names are:\n";
  for (std::size_t index = 0; index < language_names.size(); ++index)
    text += format("\t%d: %s\n", static_cast<int>(index), language_names[index]);
  report().fatal(text);
}

// A null string hands no name to setlocale, which then changes nothing.
void check_locale(interpreter& run, const template_value& value) {
  if (!value.is_string()) return reject(run, "LOCALE must receive a string value", true);
  const char* locale_name = value.is_null_string() ? nullptr : value.text().c_str();
  if (std::setlocale(LC_ALL, locale_name) == nullptr) reject(run, "Unable to set locale", false);
  refresh_today(run);
}

using special_check = void (*)(interpreter& run, const template_value& value);

struct special_option {
  const char* name;
  special_check check;
};

constexpr special_option special_options[] = {
    {"CASE_FOLD_LINKS", check_case_fold_links},
    {"CHARACTER_SET", check_character_set},
    {"LANGUAGE", check_language},
    {"LOCALE", check_locale},
};

using option_row = std::variant<const integer_option*, const text_option*, const special_option*>;

// The option names, looked up in a table built once rather than compared
// one by one.
const std::unordered_map<std::string_view, option_row>& option_rows() {
  static const std::unordered_map<std::string_view, option_row> rows = [] {
    std::unordered_map<std::string_view, option_row> table;
    for (const integer_option& row : integer_options) table.emplace(row.name, &row);
    for (const text_option& row : text_options) table.emplace(row.name, &row);
    for (const special_option& row : special_options) table.emplace(row.name, &row);
    return table;
  }();
  return rows;
}

}  // namespace

bool is_option_variable(std::string_view name) { return option_rows().count(name) != 0; }

void check_option_variable(interpreter& run, std::string_view name, const template_value& value) {
  const auto& rows = option_rows();
  auto found = rows.find(name);
  if (found == rows.end()) return;
  if (auto integer_row = std::get_if<const integer_option*>(&found->second))
    check_integer(run, **integer_row, value);
  else if (auto text_row = std::get_if<const text_option*>(&found->second))
    check_text(run, **text_row, value);
  else
    std::get<const special_option*>(found->second)->check(run, value);
}

}  // namespace kfo
