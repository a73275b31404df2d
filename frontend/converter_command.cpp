/*
 * Turns option texts into an argument vector and picks the program that will receive it. Searches
 * look at the file system and report a miss as an empty result. The terminal plan takes the
 * converter's path and arguments and wraps them in a terminal's command when one is found.
 */
#include "converter_command.h"

#include <unistd.h>
#include <filesystem>

namespace kinfolio {

std::vector<std::string> split_command_line(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  int quotes = 0;
  bool quoted = false;
  for (char c : line) {
    // Quotes are only counted here; the next other character settles what a run of one or two
    // meant. Thus "a b" c gives the two words a b and c, while a third quote in a row adds a
    // literal one and leaves the grouping alone.
    if (c == '"') {
      if (++quotes == 3) {
        quotes = 0;
        word += c;
      }
      continue;
    }
    // One quote opens or closes a group; two in a row leave it as it was.
    if (quotes == 1) quoted = !quoted;
    quotes = 0;
    bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    if (blank && !quoted) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::vector<std::string> converter_arguments(std::string_view options_template, std::string_view additional_options,
                                             std::string_view gedcom_file) {
  std::vector<std::string> arguments = {"-f", std::string(options_template)};
  for (auto& word : split_command_line(additional_options)) arguments.push_back(std::move(word));
  if (!gedcom_file.empty()) arguments.emplace_back(gedcom_file);
  return arguments;
}

namespace {

bool is_executable_file(const std::filesystem::path& path) {
  std::error_code ignored;
  // The error code turns a failed lookup into false instead of an exception; directories can pass
  // the X_OK test, hence the file check.
  return std::filesystem::is_regular_file(path, ignored) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> find_on_path(std::string_view name, std::string_view path_list) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    if (is_executable_file(std::filesystem::path(name))) return std::string(name);
    return std::nullopt;
  }
  for (std::size_t start = 0;;) {
    std::size_t end = path_list.find(':', start);
    // The list "/bin::/usr/bin" tries /bin, the current directory, then /usr/bin; an empty list
    // still tries the current directory once.
    std::string_view directory = path_list.substr(start, end == std::string_view::npos ? end : end - start);
    std::filesystem::path candidate = std::filesystem::path(directory.empty() ? "." : directory) / name;
    if (is_executable_file(candidate)) return candidate.string();
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

std::optional<std::string> find_converter(const std::string& own_directory, std::string_view path_list) {
  std::filesystem::path beside = std::filesystem::path(own_directory) / converter_name;
  if (!own_directory.empty() && is_executable_file(beside)) return beside.string();
  return find_on_path(converter_name, path_list);
}

start_plan terminal_plan(const std::string& converter, const std::vector<std::string>& arguments,
                         std::optional<std::string_view> terminal_variable, std::string_view path_list) {
  std::optional<std::string> terminal;
  // A variable that is set but leads to no executable does not fall back to x-terminal-emulator:
  // the plan then runs the converter directly.
  if (terminal_variable && !terminal_variable->empty())
    terminal = find_on_path(*terminal_variable, path_list);
  else
    terminal = find_on_path("x-terminal-emulator", path_list);
  if (!terminal) return {converter, arguments};
  start_plan plan{*terminal, {"-e", converter}};
  plan.arguments.insert(plan.arguments.end(), arguments.begin(), arguments.end());
  return plan;
}

}  // namespace kinfolio
