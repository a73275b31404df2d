// The converter's command line as an argument vector, and how the program
// that starts it is chosen. Nothing here starts a process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinfolio {

inline constexpr const char* converter_name = "kfo";
inline constexpr const char* options_template_name = "KFOOPTS.TMP";

// Splits a command line into words: blanks separate words, double quotes
// group blanks into a word and are dropped, and three double quotes in a
// row stand for one literal double quote. Empty words are dropped.
std::vector<std::string> split_command_line(std::string_view line);

// The converter's arguments after its program name: -f and the options
// template, the additional options as words, then the GEDCOM file name as
// one argument (blanks and all), or nothing when it is empty.
std::vector<std::string> converter_arguments(std::string_view options_template, std::string_view additional_options,
                                             std::string_view gedcom_file);

// The first executable file called `name` in a PATH-style list of
// directories (an empty entry is the current directory).
std::optional<std::string> find_on_path(std::string_view name, std::string_view path_list);

// The converter: `kfo` in the front end's own directory, else along PATH.
std::optional<std::string> find_converter(const std::string& own_directory, std::string_view path_list);

struct start_plan {
  std::string program;
  std::vector<std::string> arguments;
};

// The converter runs in a terminal window of its own: $TERMINAL when set,
// else x-terminal-emulator along PATH, both given "-e PROGRAM ARGS...".
// Without either it is started directly.
start_plan terminal_plan(const std::string& converter, const std::vector<std::string>& arguments,
                         std::optional<std::string_view> terminal_variable, std::string_view path_list);

}  // namespace kinfolio
