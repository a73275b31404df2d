// The option hook: the table of the converter's variables, and the check
// of every option among them with the setting it drives. Integer checks
// look at the full 32-bit value; a 16-bit setting then keeps the low 16
// bits, so 65536 passes the INDEX_WIDTH check and sets the width 0 (readers
// of the widths cope with what results).
#include <clocale>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "bytes.h"
#include "character_set.h"
#include "language_names.h"
#include "option_store.h"
#include "option_table.h"
#include "option_variables.h"
#include "reporter.h"
#include "run_facts.h"

namespace kfo {

namespace {

using kind = option_check::kind;
using rule = option_check::rule;

// --- The checks -------------------------------------------------------------

void reject(interpreter& run, const std::string& message, bool fatal) { run.report_output_error(message, fatal); }

// The null string counts as a string, so only non_null_string refuses it. A row of kind none
// accepts every value.
bool of_its_kind(kind takes, const template_value& value) {
  switch (takes) {
    case kind::integer: return value.is_integer();
    case kind::string: return value.is_string();
    case kind::non_null_string: return value.is_string() && !value.is_null_string();
    case kind::none: break;
  }
  return true;
}

// Checks first and stores last: each refusal returns before the store is touched, so a refused
// number leaves the setting as it was.
void set_integer(interpreter& run, const char* name, const option_check& check, std::int32_t number) {
  // Both ends are included. Rules without an upper limit carry 0 in check.limit and do not look at
  // this result.
  const bool within_limit = number >= 0 && number <= check.limit;
  switch (check.what) {
    case rule::nonnegative:
      if (number < 0) return reject(run, format("%s must be nonnegative", name), true);
      break;
    case rule::out_of_range:
      if (!within_limit) return reject(run, format("Out-of-range value for %s", name), true);
      break;
    case rule::between:
      if (!within_limit)
        return reject(run, format("%s must be between 0 and %d", name, static_cast<int>(check.limit)), true);
      break;
    // The one refusal here that is not fatal: 1 or a negative width is reported and the old width
    // stays.
    case rule::width:
      if (number < 0 || number == 1) return reject(run, format("%s must be either 0 or greater than 1", name), false);
      break;
    default: break;
  }
  option_store& settings = options();
  // An integer row has one of the two pointers set, and this test tells which. The range was
  // checked on the full number, so the cut to 16 bits comes after it.
  if (check.narrow != nullptr)
    settings.*check.narrow = wrap16(number);
  else
    settings.*check.wide = number;
}

// The null string has two outcomes. With a null_text the setting gets that text, as
// FILENAME_TEMPLATE gets "%s"; without one the setting becomes empty, as for ERROR_FILE. The row
// must have its text pointer set, which holds for string rows that have no function of their own.
void set_text(const option_check& check, const template_value& value) {
  std::optional<std::string>& setting = options().*check.text;
  if (!value.is_null_string())
    setting = value.text();
  else if (check.null_text != nullptr)
    setting = std::string(check.null_text);
  else
    setting.reset();
}

struct case_folding_name {
  const char* name;
  case_folding folding;
};

// The accepted spellings, compared without regard to letter case.
constexpr case_folding_name case_folding_names[] = {
    {"upper", case_folding::upper},
    {"lower", case_folding::lower},
    {"none", case_folding::none},
};

// A name outside the table is passed over without a message and the previous folding stays, unlike
// an unknown site style, which is fatal.
void check_case_fold_links(interpreter&, const template_value& value) {
  for (const case_folding_name& known : case_folding_names) {
    if (equals_ignoring_case(value.text(), known.name)) {
      options().case_fold_links = known.folding;
      return;
    }
  }
}

struct site_style_name {
  const char* name;
  site_style style;
};

// A new style needs a row here and a place in the message of check_site_style, which spells the
// names out.
constexpr site_style_name site_style_names[] = {
    {"classic", site_style::classic},
    {"modern", site_style::modern},
};

// An unknown style ends the run: a site written in the wrong style would
// replace every page of the right one.
void check_site_style(interpreter& run, const template_value& value) {
  for (const site_style_name& known : site_style_names) {
    if (equals_ignoring_case(value.text(), known.name)) {
      options().style = known.style;
      return;
    }
  }
  reject(run, "SITE_STYLE must be \"classic\" or \"modern\"", true);
}

// The site's public address, the base of the absolute addresses of a
// sitemap: an http or https address of a directory, so that a page's
// relative address follows it as it stands. The null string unsets it.
void check_site_url(interpreter& run, const template_value& value) {
  const std::string& address = value.text();
  // This function only accepts or refuses; it writes no setting to the option store, so there is
  // nothing to reset here.
  if (value.is_null_string()) return;
  const auto begins = [&address](std::string_view scheme) {
    return address.size() > scheme.size() &&
           equals_ignoring_case(std::string_view(address).substr(0, scheme.size()), scheme);
  };
  // back() needs a character to look at; a matched scheme guarantees one, so the order of the
  // tests matters.
  if ((begins("http://") || begins("https://")) && address.back() == '/') return;
  reject(run, "SITE_URL must be an address beginning with http:// or https:// and ending in /", true);
}

// The lock on the first choice lives in choose_character_set; every
// assignment that passes the check reaches it.
void check_character_set(interpreter&, const template_value& value) { choose_character_set(value.text()); }

// An unknown name ends the run after listing the names, on the console
// only (not as an output error).
void check_language(interpreter& run, const template_value& value) {
  // Leaves the language and the text of today as they are.
  if (value.is_null_string()) return;
  for (std::size_t index = 0; index < language_names.size(); ++index) {
    if (equals_ignoring_case(value.text(), language_names[index])) {
      // The setting is the position in language_names, so the order of that table is part of its
      // meaning. It is stored before refresh_today runs, so that the date is renewed with the new
      // language in place.
      options().language = static_cast<int>(index);
      refresh_today(run);
      return;
    }
  }
  // %s stops at a zero byte inside the value.
  std::string text = format("Unrecognized language name: '%s'\n", value.text().c_str());
  // The list shows each name with its position, the same number that the setting would hold.
  text += "Valid language names are:\n";
  for (std::size_t index = 0; index < language_names.size(); ++index)
    text += format("\t%d: %s\n", static_cast<int>(index), language_names[index]);
  report().fatal(text);
}

// A null string hands no name to setlocale, which then changes nothing.
void check_locale(interpreter& run, const template_value& value) {
  const char* locale_name = value.is_null_string() ? nullptr : value.text().c_str();
  // A locale that the system does not know is reported without ending the run. setlocale then
  // keeps the locale in force, and today is refreshed in either case.
  if (std::setlocale(LC_ALL, locale_name) == nullptr) reject(run, "Unable to set locale", false);
  refresh_today(run);
}

// --- The rows ---------------------------------------------------------------

constexpr start_value not_created{};
constexpr start_value null_string{start_value::form::null_text};
constexpr start_value today{start_value::form::today};
constexpr start_value number(std::int32_t n) { return {start_value::form::integer, n}; }
// Keeps only the pointer, so the text must last as long as the table; string literals do.
constexpr start_value text(const char* t) { return {start_value::form::text, 0, t}; }

// Takes no kind of value, which keeps the row out of find_option: assignments to such a variable
// pass the hook without a check or a setting.
constexpr option_check unchecked{};
// The type of the member decides at compile time which pointer is filled. A pointer to a 16-bit
// member does not convert to the 32-bit kind, so the branch not taken must not be compiled, hence
// if constexpr. The other pointer stays null, which set_integer relies on.
template <typename Setting>
constexpr option_check integer_check(rule what, std::int32_t limit, Setting option_store::*setting) {
  option_check check{kind::integer, what, limit};
  if constexpr (std::is_same_v<Setting, std::int16_t>)
    check.narrow = setting;
  else
    check.wide = setting;
  return check;
}
// The limit of 0 is a filler that rule::any does not read.
template <typename Setting>
constexpr option_check any_integer(Setting option_store::*setting) {
  return integer_check(rule::any, 0, setting);
}
constexpr option_check nonnegative(std::int32_t option_store::*setting) {
  return integer_check(rule::nonnegative, 0, setting);
}
// The limit itself is allowed: in_range(1000, ...) accepts 0 to 1000.
constexpr option_check in_range(std::int32_t limit, std::int32_t option_store::*setting) {
  return integer_check(rule::out_of_range, limit, setting);
}
// Differs from in_range in the wording of the refusal and in driving a 16-bit setting.
constexpr option_check between_0_and(std::int32_t limit, std::int16_t option_store::*setting) {
  return integer_check(rule::between, limit, setting);
}
constexpr option_check width(std::int16_t option_store::*setting) { return integer_check(rule::width, 0, setting); }
// Without a null_text, a null string empties the setting. Code that uses the setting without
// testing for a value needs one.
constexpr option_check any_text(std::optional<std::string> option_store::*setting, const char* null_text = nullptr) {
  option_check check{kind::string, rule::any};
  check.text = setting;
  check.null_text = null_text;
  return check;
}
// Leaves all setting pointers null: the function must both check the value and store what it
// accepts. It is called only after the kind has been checked, so with non_null_string it need not
// handle the null string.
constexpr option_check checked_by(kind takes, option_check::own_check function) {
  option_check check{takes, rule::own};
  check.own = function;
  return check;
}

// The rows have static storage, so the pointers that find_option hands out stay valid for the
// whole run. Names must be unique: the lookup table keeps the first of two equal ones.
constexpr converter_variable variables[] = {
    {"VERSION", text(version_text), unchecked},
    {"OSTYPE", text("WIN31"), unchecked},
    {"TODAY", today, unchecked},
    {"INDIVIDUALS_PER_FILE", number(10), nonnegative(&option_store::individuals_per_file)},
    {"FILES_PER_DIRECTORY", number(100), in_range(10000, &option_store::files_per_directory)},
    {"NUMBER_OF_DIRECTORIES", number(0), in_range(1000, &option_store::number_of_directories)},
    {"SOURCES_PER_FILE", number(0), nonnegative(&option_store::sources_per_file)},
    {"NOTES_PER_FILE", number(0), nonnegative(&option_store::notes_per_file)},
    {"UPPER_CASE_SURNAMES", number(1), any_integer(&option_store::upper_case_surnames)},
    {"PEDIGREE_DEPTH", number(2), between_0_and(15, &option_store::pedigree_depth)},
    {"GENERATE_INDEX", number(1), any_integer(&option_store::generate_index)},
    {"GENERATE_INDIVIDUALS", number(1), any_integer(&option_store::generate_individuals)},
    {"GENERATE_FAMILIES", number(1), any_integer(&option_store::generate_families)},
    {"GENERATE_SOURCES", number(1), any_integer(&option_store::generate_sources)},
    {"GENERATE_NOTES", number(1), any_integer(&option_store::generate_notes)},
    {"GENERATE_MUSTRA", number(1), any_integer(&option_store::generate_mustra)},
    {"INDEX_WIDTH", number(28), width(&option_store::index_width)},
    {"SURNAME_WIDTH", number(0), width(&option_store::surname_width)},
    {"FILENAME_TEMPLATE", text("%s.htm"), any_text(&option_store::filename_template, "%s")},
    {"ERROR_FILE", text("KFOERRS.TXT"), any_text(&option_store::error_file)},
    {"LANGUAGE", text("English"), checked_by(kind::string, check_language)},
    {"STABLE_FILENAMES", number(1), any_integer(&option_store::stable_filenames)},
    {"CONT_MEANS_BREAK", number(1), unchecked},
    {"MAILTO", null_string, unchecked},
    {"HOMEPAGE", null_string, unchecked},
    {"DESTINATION_DIRECTORY", text("html"), any_text(&option_store::destination_directory)},
    {"TEMPLATE_FILE", null_string, unchecked},
    {"CASE_FOLD_LINKS", text("none"), checked_by(kind::non_null_string, check_case_fold_links)},
    {"BACKGROUND_COLOR", null_string, unchecked},
    {"BACKGROUND_IMAGE", null_string, unchecked},
    {"TEXT_COLOR", null_string, unchecked},
    {"LINK_COLOR", null_string, unchecked},
    {"VISITED_COLOR", null_string, unchecked},
    {"INLINE_NOTES", number(0), unchecked},
    // Created by their first assignment; their settings start at the
    // option store's initial values.
    {"CHARACTER_SET", not_created, checked_by(kind::non_null_string, check_character_set)},
    {"DOS_CODE_PAGE", not_created, any_integer(&option_store::dos_code_page)},
    {"LIVING_CUTOFF_YEAR", not_created, any_integer(&option_store::living_cutoff_year)},
    {"LIVING_IGNORE_DEATH", not_created, any_integer(&option_store::living_ignore_death)},
    {"LIVING_NOTE", not_created, any_text(&option_store::living_note, "")},
    {"LOCALE", not_created, checked_by(kind::string, check_locale)},
    {"OUTPUT_PROGRAM", not_created, any_text(&option_store::output_program)},
    {"SITE_STYLE", not_created, checked_by(kind::non_null_string, check_site_style)},
    {"USE_LOCAL_TIME", not_created, any_integer(&option_store::use_local_time)},
    {"JOBS", not_created, in_range(max_jobs, &option_store::jobs)},
    {"SITE_URL", not_created, checked_by(kind::string, check_site_url)},
    {"UTF8_PAGES", not_created, any_integer(&option_store::utf8_pages)},
    {"MEDIA_FOLDER", not_created, any_text(&option_store::media_folder)},
    {"LEAFLET", not_created, any_integer(&option_store::leaflet)},
};

}  // namespace

std::span<const converter_variable> converter_variables() { return variables; }

// The option names, looked up in a table built once rather than compared
// one by one.
const converter_variable* find_option(std::string_view name) {
  // Built on the first call. The keys are views of the literal names in the rows, so nothing is
  // copied and nothing can dangle.
  static const std::unordered_map<std::string_view, const converter_variable*> checked = [] {
    std::unordered_map<std::string_view, const converter_variable*> table;
    for (const converter_variable& row : variables)
      if (row.check.takes != kind::none) table.emplace(row.name, &row);
    return table;
  }();
  auto found = checked.find(name);
  return found == checked.end() ? nullptr : found->second;
}

// True only for rows with a check; VERSION or MAILTO, though in the table, give false.
bool is_option_variable(std::string_view name) { return find_option(name) != nullptr; }

// The path of each assignment: find the row, note the name as given, check the kind, then the
// rule, and store. A name without a checked row is left alone, so templates can assign variables
// of their own.
void check_option_variable(interpreter& run, std::string_view name, const template_value& value) {
  const converter_variable* row = find_option(name);
  if (row == nullptr) return;
  // Noted before the value is checked, so a width that is then refused with a mere warning still
  // counts as given.
  settings_given().note(row->name);
  const option_check& check = row->check;
  if (!of_its_kind(check.takes, value)) {
    // The message does not tell the two string kinds apart: a null string given to SITE_STYLE is
    // also told that it must receive a string value.
    const char* expected = check.takes == kind::integer ? "an integer" : "a string";
    return reject(run, format("%s must receive %s value", row->name, expected), true);
  }
  // Rows with their own function come first, because they are string rows without a text pointer
  // and set_text would follow a null one.
  if (check.what == rule::own)
    check.own(run, value);
  else if (check.takes == kind::integer)
    set_integer(run, row->name, check, value.as_integer());
  else
    set_text(check, value);
  // The row is recognised by the setting it drives, not by its name; rows without a 32-bit setting
  // hold null here and match none. The value does not matter: assigning the default again also
  // counts as asking for a layout, and compute_layout then no longer enlarges it.
  if (check.wide == &option_store::individuals_per_file || check.wide == &option_store::files_per_directory ||
      check.wide == &option_store::number_of_directories)
    options().layout_given = true;
}

}  // namespace kfo
