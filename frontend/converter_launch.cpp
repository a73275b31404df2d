/*
 * Works out the paths and arguments of a run before anything is started. The steps build on each
 * other: the GEDCOM field becomes an absolute path, its folder becomes the run folder, and a
 * relative site folder is taken from there. plan_launch goes through them in that order and only
 * names the options template, without writing it. The remaining functions turn a path into a URL
 * and pick and create the private folder whose path plan_launch is given.
 */
#include "converter_launch.h"

#include <stdlib.h>

#include <filesystem>

#include "converter_command.h"

namespace kinfolio {
namespace {

namespace fs = std::filesystem;

// Without a closing "/", so that names can be put behind it.
std::string absolute_from(const std::string& base, std::string_view path) {
  // An absolute path replaces the base when joined, so only relative ones depend on it. Dots are
  // folded as text, without asking the disk: "/g" and "../public" give "/public".
  std::string absolute = (fs::path(base) / fs::path(path)).lexically_normal().string();
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return absolute;
}

// The value of DESTINATION_DIRECTORY in one -D word, when it sets that.
std::optional<std::string> destination_in(std::string_view definition) {
  // The "=" is part of the comparison, so a longer name such as DESTINATION_DIRECTORY_X does not
  // match.
  constexpr std::string_view name = "DESTINATION_DIRECTORY=";
  if (definition.substr(0, name.size()) != name) return std::nullopt;
  std::string_view value = definition.substr(name.size());
  // kfo takes a value in double quotes without them.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

std::string gedcom_path(std::string_view gedcom_field, const std::string& current_folder) {
  // Joining an empty field would yield the current folder, which would then be passed to kfo as
  // the GEDCOM file.
  if (gedcom_field.empty()) return std::string();
  return absolute_from(current_folder, gedcom_field);
}

std::string run_folder_for(const std::string& gedcom_path, const std::string& current_folder) {
  if (gedcom_path.empty()) return current_folder;
  fs::path folder = fs::path(gedcom_path).parent_path();
  std::error_code ignored;
  // With the error code the check does not throw; a folder that cannot be examined counts as
  // missing.
  return fs::is_directory(folder, ignored) ? folder.string() : current_folder;
}

std::string site_folder_for(const option_table& table, const std::vector<std::string>& additional_words,
                            const std::string& run_folder) {
  std::string destination =
      table.get_string("DESTINATION_DIRECTORY").value_or(std::string(converter_default_destination));
  for (std::size_t i = 0; i < additional_words.size(); ++i) {
    std::string_view word = additional_words[i];
    std::optional<std::string> value;
    // The increment consumes the definition, so it is not looked at again as an option. A lone
    // "-D" at the end reaches the next branch with an empty definition and sets nothing.
    if (word == "-D" && i + 1 < additional_words.size())
      value = destination_in(additional_words[++i]);
    else if (word.substr(0, 2) == "-D")
      value = destination_in(word.substr(2));
    if (value) destination = *value;
  }
  // An empty destination is the run folder itself.
  return absolute_from(run_folder, destination);
}

converter_launch plan_launch(const option_table& table, std::string_view additional_options,
                             std::string_view gedcom_field, const std::string& current_folder,
                             const std::string& run_files) {
  converter_launch launch;
  // The path must be absolute because kfo works in the run folder, where "genealogy/family.ged"
  // would be looked for below genealogy again.
  const std::string gedcom = gedcom_path(gedcom_field, current_folder);
  launch.run_folder = run_folder_for(gedcom, current_folder);
  launch.run_files = run_files;
  launch.options_template = (fs::path(run_files) / options_template_name).string();
  launch.arguments = converter_arguments(launch.options_template, additional_options, gedcom);
  launch.site_folder = site_folder_for(table, split_command_line(additional_options), launch.run_folder);
  return launch;
}

std::string file_url(std::string_view absolute_path) {
  constexpr char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (char c : absolute_path) {
    // A plain char may be negative, which would spoil the table index; as unsigned, 0xC3 gives
    // digits 12 and 3, "%C3".
    const auto byte = static_cast<unsigned char>(c);
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += c;
    } else {
      url += '%';
      url += hex[byte >> 4];
      url += hex[byte & 15];
    }
  }
  return url;
}

std::string run_files_parent(std::optional<std::string_view> runtime_dir, std::optional<std::string_view> temp_dir) {
  if (runtime_dir && !runtime_dir->empty()) return std::string(*runtime_dir);
  if (temp_dir && !temp_dir->empty()) return std::string(*temp_dir);
  return "/tmp";
}

std::optional<std::string> make_run_files(const std::string& parent) {
  std::string pattern = (fs::path(parent) / "kinfolio-run-XXXXXX").string();
  // On success the string itself holds the new folder's name, and the folder has mode 0700.
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  return pattern;
}

}  // namespace kinfolio
