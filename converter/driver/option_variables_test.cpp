// Option variables: the checks of the option hook and the settings they
// drive, the start-up list, TODAY, and the CHAR line's path into
// CHARACTER_SET.
#include "option_variables.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "bytes.h"
#include "interpreter_test_support.h"
#include "option_store.h"
#include "reporter.h"

namespace kfo {
namespace {

using testing_support::output_error;
using testing_support::run_program;
using testing_support::run_to_the_end;

// Messages of assignments made outside any template: the name in force
// before any parse, and no statement begun yet.
std::string built_in_error(const std::string& message) {
  // The whole line is built, prefix and newline included, because callers compare it for equality.
  // One extra or missing message therefore fails a test.
  return "Output error (built-in template line 0): " + message + "\n";
}

// TODAY in the C locale as Coordinated Universal Time.
const std::regex c_locale_utc_today(
    "(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] "
    "[012][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4} GMT");

// Each test gets a new fixture and so a new interpreter, but the option store, the C locale and
// the reporter's capture are shared by the whole process. SetUp and TearDown put those back so
// that tests pass in any order.
class OptionVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several tests rely on the initial values, such as PEDIGREE_DEPTH at 2, the language at 0 and
    // an unlocked character set.
    options() = option_store{};
    std::setlocale(LC_ALL, "C");
    // The hook has to be in place before the first assignment, because only an assignment carries
    // a value into the option store.
    install_option_variables(run);
    // In this mode a `set` that creates a global prints no warning, so assign_and_capture can
    // expect an empty string when a value is accepted.
    run.set_initialisation_mode(true);
  }
  void TearDown() override {
    // A test that returned between capture and stop_capture would leave the reporter with pointers
    // to strings that no longer exist. This runs after tests that captured nothing as well.
    report().stop_capture();
    options() = option_store{};
    // The LOCALE tests change the locale of the whole process, and the TODAY pattern matches only
    // the C locale's names.
    std::setlocale(LC_ALL, "C");
  }

  // The same two steps as publish: assign_global takes its value from the interpreter's stack, so
  // the push must come first. Going through assign_global rather than set_global is what brings in
  // the hook.
  void assign(const char* name, template_value value) {
    run.push(std::move(value));
    run.assign_global(name);
  }
  // Assigns and returns what reached the console; the error file must
  // have received the same words.
  std::string assign_and_capture(const char* name, template_value value) {
    std::string console;
    std::string error_file;
    // Capturing starts just before the assignment, so the result holds the words of this one
    // assignment and nothing from earlier ones.
    report().capture(&console, &error_file);
    assign(name, std::move(value));
    // Capturing ends before the strings are compared and returned, as the reporter holds pointers
    // to these locals.
    report().stop_capture();
    EXPECT_EQ(console, error_file);
    return console;
  }
  // The bracketed answers make a failed comparison say whether the variable was missing or held
  // another kind of value.
  std::string global_text(const char* name) {
    const template_value* value = run.find_global(name);
    if (value == nullptr) return "<none>";
    if (!value->is_string()) return "<not a string>";
    return value->text();
  }

  // The globals live in here, so a variable made by one test is unknown to the next, which the
  // find_global checks for nullptr need.
  interpreter run;
};

// --- Integer settings ------------------------------------------------------

struct integer_case {
  const char* name;
  std::int32_t value;
  // The settings differ in width, so one pointer-to-member type cannot serve them all. A lambda
  // without captures converts to this function pointer and widens its setting to 64 bits.
  std::int64_t (*setting)(const option_store&);
  // This differs from `value` where the setting has 16 bits: 40000 is read back as 40000 - 65536 =
  // -25536, and 65536 + 863 as 863.
  std::int64_t expected;
};

// Values at the edge of a range stand here and their neighbours in fatal_cases: 10000 files per
// directory, 1000 directories and depth 15 are accepted, while 10001, 1001 and 16 end the run.
// INDEX_WIDTH 65536 passes the check as greater than 1 and is stored as its low 16 bits, 0.
const integer_case integer_cases[] = {
    {"GENERATE_INDEX", 0, [](const option_store& o) -> std::int64_t { return o.generate_index; }, 0},
    {"GENERATE_INDIVIDUALS", 0, [](const option_store& o) -> std::int64_t { return o.generate_individuals; }, 0},
    {"GENERATE_FAMILIES", 0, [](const option_store& o) -> std::int64_t { return o.generate_families; }, 0},
    {"GENERATE_SOURCES", 0, [](const option_store& o) -> std::int64_t { return o.generate_sources; }, 0},
    {"GENERATE_NOTES", 0, [](const option_store& o) -> std::int64_t { return o.generate_notes; }, 0},
    {"GENERATE_MUSTRA", 0, [](const option_store& o) -> std::int64_t { return o.generate_mustra; }, 0},
    // 16-bit switches keep the low 16 bits: 65536 switches off.
    {"GENERATE_MUSTRA", 65536, [](const option_store& o) -> std::int64_t { return o.generate_mustra; }, 0},
    {"INDIVIDUALS_PER_FILE", 0, [](const option_store& o) -> std::int64_t { return o.individuals_per_file; }, 0},
    {"INDIVIDUALS_PER_FILE", 100000, [](const option_store& o) -> std::int64_t { return o.individuals_per_file; },
     100000},
    {"FILES_PER_DIRECTORY", 10000, [](const option_store& o) -> std::int64_t { return o.files_per_directory; }, 10000},
    {"FILES_PER_DIRECTORY", 0, [](const option_store& o) -> std::int64_t { return o.files_per_directory; }, 0},
    {"NUMBER_OF_DIRECTORIES", 1000, [](const option_store& o) -> std::int64_t { return o.number_of_directories; },
     1000},
    {"SOURCES_PER_FILE", 7, [](const option_store& o) -> std::int64_t { return o.sources_per_file; }, 7},
    {"NOTES_PER_FILE", 3, [](const option_store& o) -> std::int64_t { return o.notes_per_file; }, 3},
    {"PEDIGREE_DEPTH", 15, [](const option_store& o) -> std::int64_t { return o.pedigree_depth; }, 15},
    {"PEDIGREE_DEPTH", 0, [](const option_store& o) -> std::int64_t { return o.pedigree_depth; }, 0},
    {"INDEX_WIDTH", 0, [](const option_store& o) -> std::int64_t { return o.index_width; }, 0},
    {"INDEX_WIDTH", 2, [](const option_store& o) -> std::int64_t { return o.index_width; }, 2},
    {"INDEX_WIDTH", 65536, [](const option_store& o) -> std::int64_t { return o.index_width; }, 0},
    {"SURNAME_WIDTH", 10, [](const option_store& o) -> std::int64_t { return o.surname_width; }, 10},
    {"DOS_CODE_PAGE", 437, [](const option_store& o) -> std::int64_t { return o.dos_code_page; }, 437},
    {"DOS_CODE_PAGE", 65536 + 863, [](const option_store& o) -> std::int64_t { return o.dos_code_page; }, 863},
    {"DOS_CODE_PAGE", -1, [](const option_store& o) -> std::int64_t { return o.dos_code_page; }, -1},
    {"LIVING_CUTOFF_YEAR", 1920, [](const option_store& o) -> std::int64_t { return o.living_cutoff_year; }, 1920},
    {"LIVING_CUTOFF_YEAR", 40000, [](const option_store& o) -> std::int64_t { return o.living_cutoff_year; }, -25536},
    {"LIVING_IGNORE_DEATH", 0, [](const option_store& o) -> std::int64_t { return o.living_ignore_death; }, 0},
    {"UPPER_CASE_SURNAMES", 0, [](const option_store& o) -> std::int64_t { return o.upper_case_surnames; }, 0},
    {"STABLE_FILENAMES", 0, [](const option_store& o) -> std::int64_t { return o.stable_filenames; }, 0},
    {"USE_LOCAL_TIME", 1, [](const option_store& o) -> std::int64_t { return o.use_local_time; }, 1},
};

TEST_F(OptionVariables, AcceptedIntegersSetTheirSettingAndTheVariable) {
  for (const integer_case& c : integer_cases) {
    SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
    // Names occur in more than one row, so without the reset a value left by an earlier row could
    // satisfy a later one.
    options() = option_store{};
    EXPECT_EQ(assign_and_capture(c.name, template_value::integer(c.value)), "");
    EXPECT_EQ(c.setting(options()), c.expected);
    const template_value* variable = run.find_global(c.name);
    // ASSERT leaves the test here on a missing variable, before the next lines dereference the
    // pointer.
    ASSERT_NE(variable, nullptr);
    ASSERT_TRUE(variable->is_integer());
    // The variable holds the full number even where the setting was cut: after GENERATE_MUSTRA =
    // 65536 the setting is 0 and the variable still 65536.
    EXPECT_EQ(variable->as_integer(), c.value);
  }
}

struct width_case {
  const char* name;
  std::int32_t value;
  // Both widths are 16-bit members of the store, so a plain pointer to member is enough here,
  // unlike in integer_case.
  std::int16_t option_store::*setting;
  const char* message;
};

// 1 is the only nonnegative value refused; the negative rows show that "greater than 1" is a
// signed comparison.
const width_case rejected_widths[] = {
    {"INDEX_WIDTH", 1, &option_store::index_width, "INDEX_WIDTH must be either 0 or greater than 1"},
    {"INDEX_WIDTH", -5, &option_store::index_width, "INDEX_WIDTH must be either 0 or greater than 1"},
    {"SURNAME_WIDTH", 1, &option_store::surname_width, "SURNAME_WIDTH must be either 0 or greater than 1"},
    {"SURNAME_WIDTH", -1, &option_store::surname_width, "SURNAME_WIDTH must be either 0 or greater than 1"},
};

TEST_F(OptionVariables, RejectedWidthWarnsAndKeepsTheSettingButNotTheVariable) {
  for (const width_case& c : rejected_widths) {
    SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
    // 10 passes the check and gives the setting a known value. The later comparison with 10 then
    // proves that the refused value changed nothing, whatever the initial width is.
    assign(c.name, template_value::integer(10));
    // A bad width is only a warning: the run goes on, which is why this can be captured instead of
    // needing an exit test.
    EXPECT_EQ(assign_and_capture(c.name, template_value::integer(c.value)), built_in_error(c.message));
    EXPECT_EQ(options().*c.setting, 10);
    ASSERT_NE(run.find_global(c.name), nullptr);
    EXPECT_EQ(run.find_global(c.name)->as_integer(), c.value);
  }
}

// --- Fatal checks ----------------------------------------------------------

struct fatal_case {
  const char* name;
  // A whole template_value, so that a row can offer the wrong type as easily as a wrong number: a
  // string, a null string, a default-constructed value or a record reference.
  template_value value;
  const char* message;
};

// Rows fall into three groups: a value of the wrong type, a SITE_STYLE word outside the two known
// ones, and an integer outside its range. A null string counts as the wrong type for
// CASE_FOLD_LINKS, CHARACTER_SET and SITE_STYLE, while text_cases lists settings that accept one.
const fatal_case fatal_cases[] = {
    // A string that spells a digit is still not an integer.
    {"GENERATE_INDEX", template_value::string("0"), "GENERATE_INDEX must receive an integer value"},
    {"GENERATE_INDIVIDUALS", template_value::string("1"), "GENERATE_INDIVIDUALS must receive an integer value"},
    {"GENERATE_FAMILIES", template_value::string("1"), "GENERATE_FAMILIES must receive an integer value"},
    {"GENERATE_SOURCES", template_value::null_string(), "GENERATE_SOURCES must receive an integer value"},
    {"GENERATE_NOTES", template_value(), "GENERATE_NOTES must receive an integer value"},
    {"GENERATE_MUSTRA", template_value::reference(KIND_INDIVIDUAL, nullptr),
     "GENERATE_MUSTRA must receive an integer value"},
    {"DOS_CODE_PAGE", template_value::string("850"), "DOS_CODE_PAGE must receive an integer value"},
    {"FILES_PER_DIRECTORY", template_value::string("x"), "FILES_PER_DIRECTORY must receive an integer value"},
    {"INDEX_WIDTH", template_value::string("x"), "INDEX_WIDTH must receive an integer value"},
    {"INDIVIDUALS_PER_FILE", template_value::string("x"), "INDIVIDUALS_PER_FILE must receive an integer value"},
    {"LIVING_CUTOFF_YEAR", template_value::string("x"), "LIVING_CUTOFF_YEAR must receive an integer value"},
    {"LIVING_IGNORE_DEATH", template_value::string("x"), "LIVING_IGNORE_DEATH must receive an integer value"},
    {"NOTES_PER_FILE", template_value::string("x"), "NOTES_PER_FILE must receive an integer value"},
    {"NUMBER_OF_DIRECTORIES", template_value::string("x"), "NUMBER_OF_DIRECTORIES must receive an integer value"},
    {"PEDIGREE_DEPTH", template_value::string("x"), "PEDIGREE_DEPTH must receive an integer value"},
    {"SOURCES_PER_FILE", template_value::string("x"), "SOURCES_PER_FILE must receive an integer value"},
    {"STABLE_FILENAMES", template_value::string("x"), "STABLE_FILENAMES must receive an integer value"},
    {"SURNAME_WIDTH", template_value::string("x"), "SURNAME_WIDTH must receive an integer value"},
    {"UPPER_CASE_SURNAMES", template_value::string("x"), "UPPER_CASE_SURNAMES must receive an integer value"},
    {"USE_LOCAL_TIME", template_value::string("x"), "USE_LOCAL_TIME must receive an integer value"},
    {"CASE_FOLD_LINKS", template_value::integer(1), "CASE_FOLD_LINKS must receive a string value"},
    {"CASE_FOLD_LINKS", template_value::null_string(), "CASE_FOLD_LINKS must receive a string value"},
    {"CHARACTER_SET", template_value::integer(1), "CHARACTER_SET must receive a string value"},
    {"CHARACTER_SET", template_value::null_string(), "CHARACTER_SET must receive a string value"},
    {"DESTINATION_DIRECTORY", template_value::integer(1), "DESTINATION_DIRECTORY must receive a string value"},
    {"ERROR_FILE", template_value::integer(1), "ERROR_FILE must receive a string value"},
    {"FILENAME_TEMPLATE", template_value::integer(1), "FILENAME_TEMPLATE must receive a string value"},
    {"LANGUAGE", template_value::integer(0), "LANGUAGE must receive a string value"},
    {"LIVING_NOTE", template_value::integer(1), "LIVING_NOTE must receive a string value"},
    {"LOCALE", template_value::integer(1), "LOCALE must receive a string value"},
    {"OUTPUT_PROGRAM", template_value::integer(1), "OUTPUT_PROGRAM must receive a string value"},
    {"SITE_STYLE", template_value::integer(1), "SITE_STYLE must receive a string value"},
    {"SITE_STYLE", template_value::null_string(), "SITE_STYLE must receive a string value"},
    {"SITE_STYLE", template_value::string("fancy"), "SITE_STYLE must be \"classic\" or \"modern\""},
    {"SITE_STYLE", template_value::string(""), "SITE_STYLE must be \"classic\" or \"modern\""},
    {"FILES_PER_DIRECTORY", template_value::integer(-1), "Out-of-range value for FILES_PER_DIRECTORY"},
    {"FILES_PER_DIRECTORY", template_value::integer(10001), "Out-of-range value for FILES_PER_DIRECTORY"},
    {"NUMBER_OF_DIRECTORIES", template_value::integer(-1), "Out-of-range value for NUMBER_OF_DIRECTORIES"},
    {"NUMBER_OF_DIRECTORIES", template_value::integer(1001), "Out-of-range value for NUMBER_OF_DIRECTORIES"},
    {"PEDIGREE_DEPTH", template_value::integer(16), "PEDIGREE_DEPTH must be between 0 and 15"},
    {"PEDIGREE_DEPTH", template_value::integer(-1), "PEDIGREE_DEPTH must be between 0 and 15"},
    // The check looks at the full value, though the low 16 bits would be 2.
    {"PEDIGREE_DEPTH", template_value::integer(65538), "PEDIGREE_DEPTH must be between 0 and 15"},
    {"INDIVIDUALS_PER_FILE", template_value::integer(-1), "INDIVIDUALS_PER_FILE must be nonnegative"},
    {"SOURCES_PER_FILE", template_value::integer(-1), "SOURCES_PER_FILE must be nonnegative"},
    {"NOTES_PER_FILE", template_value::integer(-2), "NOTES_PER_FILE must be nonnegative"},
};

TEST_F(OptionVariables, FailedChecksEndTheRunWithTheirMessage) {
  for (const fatal_case& c : fatal_cases) {
    SCOPED_TRACE(c.message);
    // EXPECT_EXIT runs the assignment in a child process, so the exit does not end the test
    // program and no row can disturb the store of the next. Eq compares all that the child wrote
    // to standard error, not just a part of it.
    EXPECT_EXIT(assign(c.name, c.value), ::testing::ExitedWithCode(1), ::testing::Eq(built_in_error(c.message)));
  }
}

// The message names the line of the assignment in the template.
TEST_F(OptionVariables, FailedCheckInATemplateNamesItsLine) {
  EXPECT_EXIT(run_to_the_end(run, "define main {\n print \"\" ,\n set PEDIGREE_DEPTH to 16\n}"),
              ::testing::ExitedWithCode(1), ::testing::Eq(output_error(3, "PEDIGREE_DEPTH must be between 0 and 15")));
}

TEST_F(OptionVariables, OnlyGlobalsWithTheExactNameReachTheHook) {
  // SetUp switched warnings off; they are needed here, because the warning for `Language` proves
  // that a new global was made.
  run.set_initialisation_mode(false);
  auto result = run_program(run,
                            "define main local PEDIGREE_DEPTH {\n"
                            " set PEDIGREE_DEPTH to 5\n"
                            " set Language to \"French\"\n"
                            "}");
  // 2 is the initial depth, so the 5 given to the local did not arrive.
  EXPECT_EQ(options().pedigree_depth, 2);
  EXPECT_EQ(run.find_global("PEDIGREE_DEPTH"), nullptr);
  // "French" would have set 1 had `Language` been taken for LANGUAGE.
  EXPECT_EQ(options().language, 0);
  EXPECT_EQ(global_text("Language"), "French");
  EXPECT_EQ(result.console, output_error(3, "Warning: new global variable created by assignment"));
}

// --- Text settings ---------------------------------------------------------

struct text_case {
  const char* name;
  template_value value;
  std::optional<std::string> option_store::*setting;
  // No value and an empty string are different results: a null DESTINATION_DIRECTORY gives
  // std::nullopt, while "" gives an empty text.
  std::optional<std::string> expected;
};

// A null string clears DESTINATION_DIRECTORY, ERROR_FILE and OUTPUT_PROGRAM, but FILENAME_TEMPLATE
// and LIVING_NOTE receive a substitute text instead, "%s" and "".
const text_case text_cases[] = {
    {"DESTINATION_DIRECTORY", template_value::string("site"), &option_store::destination_directory, "site"},
    {"DESTINATION_DIRECTORY", template_value::string(""), &option_store::destination_directory, ""},
    {"DESTINATION_DIRECTORY", template_value::null_string(), &option_store::destination_directory, std::nullopt},
    {"ERROR_FILE", template_value::string("errors.txt"), &option_store::error_file, "errors.txt"},
    {"ERROR_FILE", template_value::null_string(), &option_store::error_file, std::nullopt},
    {"OUTPUT_PROGRAM", template_value::string("mine.tpl"), &option_store::output_program, "mine.tpl"},
    {"OUTPUT_PROGRAM", template_value::null_string(), &option_store::output_program, std::nullopt},
    {"FILENAME_TEMPLATE", template_value::string("%s.html"), &option_store::filename_template, "%s.html"},
    {"FILENAME_TEMPLATE", template_value::null_string(), &option_store::filename_template, "%s"},
    {"LIVING_NOTE", template_value::string("Private."), &option_store::living_note, "Private."},
    {"LIVING_NOTE", template_value::null_string(), &option_store::living_note, ""},
};

TEST_F(OptionVariables, TextSettingsTakeTheStringAndNullStringsTheirSafeValue) {
  for (const text_case& c : text_cases) {
    SCOPED_TRACE(c.name);
    // The setting first gets another text, so a null string has to replace or clear it. Without
    // this step, a hook that ignored null strings could pass on an initial value.
    assign(c.name, template_value::string("previous"));
    EXPECT_EQ(assign_and_capture(c.name, c.value), "");
    EXPECT_EQ(options().*c.setting, c.expected);
    ASSERT_NE(run.find_global(c.name), nullptr);
    // The substitute reaches the setting only: after a null FILENAME_TEMPLATE the setting is "%s"
    // and the variable is still a null string.
    EXPECT_EQ(run.find_global(c.name)->is_null_string(), c.value.is_null_string());
  }
}

TEST_F(OptionVariables, CaseFoldLinksKnowsThreeWordsInAnyCaseAndIgnoresOthers) {
  struct step {
    const char* value;
    case_folding expected;
  };
  // The order matters, as the store is not reset between steps: an unknown word must show the
  // value left by the step before. "sideways" keeps upper, and "lowercase" keeps lower, so nothing
  // here may be reordered without changing the expected values.
  const step steps[] = {
      {"Upper", case_folding::upper}, {"sideways", case_folding::upper},  {"LOWER", case_folding::lower},
      {"", case_folding::lower},      {"lowercase", case_folding::lower}, {"nOnE", case_folding::none},
  };
  for (const step& s : steps) {
    SCOPED_TRACE(s.value);
    // An unknown word is passed over without any message, unlike SITE_STYLE, where it ends the
    // run.
    EXPECT_EQ(assign_and_capture("CASE_FOLD_LINKS", template_value::string(s.value)), "");
    EXPECT_EQ(options().case_fold_links, s.expected);
    EXPECT_EQ(global_text("CASE_FOLD_LINKS"), s.value);
  }
}

TEST_F(OptionVariables, SiteStyleKnowsTwoWordsInAnyCase) {
  EXPECT_EQ(options().style, site_style::classic);
  // The words alternate, starting with the style that is not in force, so each step has to change
  // the setting to pass.
  const std::pair<const char*, site_style> steps[] = {
      {"modern", site_style::modern}, {"Classic", site_style::classic}, {"MODERN", site_style::modern}};
  for (const auto& [word, style] : steps) {
    SCOPED_TRACE(word);
    EXPECT_EQ(assign_and_capture("SITE_STYLE", template_value::string(word)), "");
    EXPECT_EQ(options().style, style);
  }
}

// --- CHARACTER_SET ---------------------------------------------------------

TEST_F(OptionVariables, FirstCharacterSetChoosesAndTheHeaderOnlyChangesTheVariable) {
  // The first choice sets the filter and closes the lock; from then on the filter stays as it is.
  assign("CHARACTER_SET", template_value::string("ansel"));
  EXPECT_EQ(options().input_filter, input_filter_kind::ansel);
  EXPECT_TRUE(options().character_set_locked);

  // This takes the path of a header's CHAR line: the returned function publishes the text through
  // the hook. The variable is written before the lock is consulted, so it changes while the filter
  // stays ansel.
  character_set_variable(run)("IBMPC");
  EXPECT_EQ(options().input_filter, input_filter_kind::ansel);
  EXPECT_EQ(global_text("CHARACTER_SET"), "IBMPC");
}

TEST_F(OptionVariables, HeaderCharacterSetChoosesWhenNothingChoseBefore) {
  // Nothing has been assigned since SetUp reset the store, so the lock is open and the header's
  // value chooses the filter.
  character_set_variable(run)("IBMPC");
  EXPECT_EQ(options().input_filter, input_filter_kind::ibm_pc);
  EXPECT_EQ(global_text("CHARACTER_SET"), "IBMPC");
}

TEST_F(OptionVariables, UnknownCharacterSetSaysSoOnTheConsoleAndReadsPlain) {
  std::string console;
  // Only the console is captured, so this test says nothing about the error file;
  // assign_and_capture would demand the same words in both.
  report().capture(&console, nullptr);
  assign("CHARACTER_SET", template_value::string("EBCDIC"));
  report().stop_capture();
  EXPECT_EQ(console, "Unrecognized character set: 'EBCDIC' -- assuming ANSI\n");
  EXPECT_EQ(options().input_filter, input_filter_kind::plain);
  // Falling back to plain reading counts as a choice too, so a later character set no longer
  // changes the filter.
  EXPECT_TRUE(options().character_set_locked);
}

// --- LANGUAGE --------------------------------------------------------------

std::string in_case(const char* text, char (*change)(char)) {
  std::string out(text);
  for (char& c : out) c = change(c);
  return out;
}

TEST_F(OptionVariables, LanguageNamesMatchInAnyCase) {
  // The position of a name is the number stored in the setting, English 0 to Finnish 8, so the
  // order here is part of what is tested.
  const char* const names[] = {"English", "French",  "Dutch",  "German", "Norwegian",
                               "Italian", "Swedish", "Danish", "Finnish"};
  for (int index = 0; index < 9; ++index) {
    for (const std::string& spelling : {in_case(names[index], ascii_lower), in_case(names[index], ascii_upper)}) {
      SCOPED_TRACE(spelling);
      // Starts from a different language than the one expected: 1 before English, and 8 + 1
      // wrapped to 0 before Finnish. Otherwise a name that was not recognised could pass by luck.
      options().language = (index + 1) % 9;
      EXPECT_EQ(assign_and_capture("LANGUAGE", template_value::string(spelling)), "");
      EXPECT_EQ(options().language, index);
    }
  }
}

TEST_F(OptionVariables, ChosenLanguageRefreshesTodayAndNullStringChangesNothing) {
  // set_global writes the variable without running the hook. "stale" can never match the date
  // pattern, so it shows whether a refresh took place.
  run.set_global("TODAY", template_value::string("stale"));
  assign("LANGUAGE", template_value::null_string());
  EXPECT_EQ(options().language, 0);
  EXPECT_EQ(global_text("TODAY"), "stale");

  assign("LANGUAGE", template_value::string("german"));
  EXPECT_EQ(options().language, 3);
  // The store was reset, so USE_LOCAL_TIME is off and the zone reads GMT. The pattern has English
  // names: choosing German does not change the locale that strftime uses.
  EXPECT_TRUE(std::regex_match(global_text("TODAY"), c_locale_utc_today)) << global_text("TODAY");

  // Repeated with language 3 in force, since the first null string left 0 and could not be told
  // from a reset to English.
  assign("LANGUAGE", template_value::null_string());
  EXPECT_EQ(options().language, 3);
}

TEST_F(OptionVariables, UnknownLanguageListsTheNamesAndEndsTheRun) {
  // This message carries no "Output error" prefix and no line number, so built_in_error does not
  // fit. The numbers listed are those kept in the setting.
  EXPECT_EXIT(assign("LANGUAGE", template_value::string("Klingon")), ::testing::ExitedWithCode(1),
              ::testing::Eq("Unrecognized language name: 'Klingon'\n"
                            "Valid language names are:\n"
                            "\t0: English\n\t1: French\n\t2: Dutch\n\t3: German\n\t4: Norwegian\n"
                            "\t5: Italian\n\t6: Swedish\n\t7: Danish\n\t8: Finnish\n"));
}

// --- LOCALE and TODAY ------------------------------------------------------

TEST_F(OptionVariables, LocaleIsSelectedAndTodayRefreshed) {
  run.set_global("TODAY", template_value::string("stale"));
  // POSIX is another name for the C locale, so it exists on such systems and the C pattern for
  // TODAY still holds.
  EXPECT_EQ(assign_and_capture("LOCALE", template_value::string("POSIX")), "");
  EXPECT_TRUE(std::regex_match(global_text("TODAY"), c_locale_utc_today)) << global_text("TODAY");
}

TEST_F(OptionVariables, RefusedLocaleWarnsAndStillRefreshesToday) {
  run.set_global("TODAY", template_value::string("stale"));
  EXPECT_EQ(assign_and_capture("LOCALE", template_value::string("xx_NOWHERE.nothing")),
            built_in_error("Unable to set locale"));
  // With a null pointer setlocale only reports the locale in force; a refused name has left it at
  // C.
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  EXPECT_TRUE(std::regex_match(global_text("TODAY"), c_locale_utc_today)) << global_text("TODAY");
}

TEST_F(OptionVariables, NullLocaleKeepsTheLocaleInForce) {
  // The test needs a locale other than the fixture's "C", or a null string that reset the locale
  // would go unnoticed. Where this one is not installed the test is skipped.
  if (std::setlocale(LC_ALL, "C.utf8") == nullptr) GTEST_SKIP() << "no C.utf8 locale here";
  run.set_global("TODAY", template_value::string("stale"));
  EXPECT_EQ(assign_and_capture("LOCALE", template_value::null_string()), "");
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.utf8");
  EXPECT_NE(global_text("TODAY"), "stale");
}

// Restores the time zone of the environment after a test that fixes it.
class fixed_time_zone {
 public:
  explicit fixed_time_zone(const char* zone) {
    const char* previous = std::getenv("TZ");
    // The text is copied before setenv below, which may overwrite or release what getenv pointed
    // to.
    if (previous != nullptr) previous_ = previous;
    setenv("TZ", zone, 1);
    // localtime_r need not look at TZ itself, so the C library has to be told of each change.
    tzset();
  }
  ~fixed_time_zone() {
    // No saved value means that TZ was unset, which is not the same as an empty TZ; the variable
    // is then removed.
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(OptionVariables, TodayTextIsTheDateTimeAndZoneOfTheLocale) {
  // UTC0 is a zone called UTC with offset 0. Both breakdowns give the same clock time, and only
  // the name, GMT or UTC, tells which one was used.
  fixed_time_zone zone("UTC0");
  EXPECT_EQ(today_text(0, false), "Thu Jan  1 00:00:00 1970 GMT");
  // The local-time breakdown names the zone of TZ.
  EXPECT_EQ(today_text(86400 * 365, true), "Fri Jan  1 00:00:00 1971 UTC");
  // The year of the largest time_t does not fit the int in std::tm, so gmtime_r returns null and
  // the text is empty.
  EXPECT_EQ(today_text(std::numeric_limits<std::time_t>::max(), false), "");
}

TEST_F(OptionVariables, UseLocalTimeTakesEffectAtTheNextRefresh) {
  fixed_time_zone zone("UTC0");
  run.set_global("TODAY", template_value::string("stale"));
  assign("USE_LOCAL_TIME", template_value::integer(1));
  // Assigning USE_LOCAL_TIME stores the setting but leaves TODAY alone until something else
  // refreshes it.
  EXPECT_EQ(global_text("TODAY"), "stale");
  // English is already the language in force; choosing it again still refreshes TODAY, now in
  // local time.
  assign("LANGUAGE", template_value::string("English"));
  EXPECT_TRUE(std::regex_search(global_text("TODAY"), std::regex(" [0-9]{4} UTC$"))) << global_text("TODAY");
}

// --- The start-up list -----------------------------------------------------

std::vector<std::string>& hook_log() {
  // The hook is a plain function with no place for a pointer to a log, so the log is static. It
  // outlives a test, and whoever uses it must clear it first.
  static std::vector<std::string> log;
  return log;
}

void record_assignment(interpreter& run, std::string_view name, const template_value& value) {
  std::string entry(name);
  // Null strings are sorted out before text() is called, and get an entry of their own that cannot
  // be confused with an empty text.
  if (value.is_null_string())
    entry += " null";
  else if (value.is_string())
    entry += " \"" + value.text() + "\"";
  else
    entry += " " + std::to_string(value.as_integer());
  // TODAY is written by set_global and never appears in the log itself. The mark shows its place
  // instead: OSTYPE still has it and INDIVIDUALS_PER_FILE does not, so TODAY is created between
  // the two.
  if (run.find_global("TODAY") == nullptr) entry += " (before TODAY)";
  hook_log().push_back(entry);
}

TEST_F(OptionVariables, DefaultsAreAssignedInTheirOrderThroughTheHook) {
  hook_log().clear();
  // Replaces the checking hook, so values are recorded and do not reach the option store. No name
  // filter is given, and the log also receives variables such as VERSION and MAILTO.
  run.set_option_hook(record_assignment);
  set_defaults(run);
  const std::vector<std::string> expected = {
      "VERSION \"KINFOLIO v3.5e-WIN31 (Sep 26 1998)\" (before TODAY)",
      "OSTYPE \"WIN31\" (before TODAY)",
      "INDIVIDUALS_PER_FILE 10",
      "FILES_PER_DIRECTORY 100",
      "NUMBER_OF_DIRECTORIES 0",
      "SOURCES_PER_FILE 0",
      "NOTES_PER_FILE 0",
      "UPPER_CASE_SURNAMES 1",
      "PEDIGREE_DEPTH 2",
      "GENERATE_INDEX 1",
      "GENERATE_INDIVIDUALS 1",
      "GENERATE_FAMILIES 1",
      "GENERATE_SOURCES 1",
      "GENERATE_NOTES 1",
      "GENERATE_MUSTRA 1",
      "INDEX_WIDTH 28",
      "SURNAME_WIDTH 0",
      "FILENAME_TEMPLATE \"%s.htm\"",
      "ERROR_FILE \"KFOERRS.TXT\"",
      "LANGUAGE \"English\"",
      "STABLE_FILENAMES 1",
      "CONT_MEANS_BREAK 1",
      "MAILTO null",
      "HOMEPAGE null",
      "DESTINATION_DIRECTORY \"html\"",
      "TEMPLATE_FILE null",
      "CASE_FOLD_LINKS \"none\"",
      "BACKGROUND_COLOR null",
      "BACKGROUND_IMAGE null",
      "TEXT_COLOR null",
      "LINK_COLOR null",
      "VISITED_COLOR null",
      "INLINE_NOTES 0",
  };
  // The vectors are compared whole, so an added, dropped or moved start-up variable fails here and
  // the list above must change with it.
  EXPECT_EQ(hook_log(), expected);
  EXPECT_TRUE(std::regex_match(global_text("TODAY"), c_locale_utc_today)) << global_text("TODAY");
}

TEST_F(OptionVariables, DefaultsFillTheOptionStoreSilently) {
  option_store& settings = options();
  // These values all differ from the defaults, so the checks below pass only if set_defaults
  // really wrote the settings.
  settings.individuals_per_file = 3;
  settings.files_per_directory = 7;
  settings.pedigree_depth = 9;
  settings.index_width = 5;
  settings.language = 4;
  settings.case_fold_links = case_folding::upper;
  settings.filename_template = "x";

  std::string console;
  report().capture(&console, nullptr);
  set_defaults(run);
  report().stop_capture();

  // Every start-up variable is new at this point; initialisation mode keeps the new-variable
  // warnings away.
  EXPECT_EQ(console, "");
  EXPECT_EQ(settings.individuals_per_file, 10);
  EXPECT_EQ(settings.files_per_directory, 100);
  EXPECT_EQ(settings.pedigree_depth, 2);
  EXPECT_EQ(settings.index_width, 28);
  EXPECT_EQ(settings.language, 0);
  EXPECT_EQ(settings.case_fold_links, case_folding::none);
  EXPECT_EQ(settings.filename_template, "%s.htm");
  EXPECT_EQ(settings.destination_directory, "html");
  EXPECT_EQ(settings.error_file, "KFOERRS.TXT");
  // The start-up list does not assign CHARACTER_SET, which leaves the first choice to a template
  // or to the GEDCOM header.
  EXPECT_FALSE(settings.character_set_locked);
  // Settings without a start-up variable keep their initial values, and
  // their variables do not exist yet.
  EXPECT_EQ(run.find_global("CHARACTER_SET"), nullptr);
  EXPECT_EQ(run.find_global("LIVING_NOTE"), nullptr);
  EXPECT_EQ(settings.living_note, "This person is presumed living.");
  // MAILTO exists and holds a null string, whereas LIVING_NOTE above has no variable at all; the
  // two cases differ for find_global.
  ASSERT_NE(run.find_global("MAILTO"), nullptr);
  EXPECT_TRUE(run.find_global("MAILTO")->is_null_string());
}

}  // namespace
}  // namespace kfo
