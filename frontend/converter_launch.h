// One run of the converter as the front end plans it: kfo runs in the
// GEDCOM file's folder, so the site lands beside that file unless the target
// directory says otherwise; the options template lives in a private folder
// of the run, out of the user's way; and the user is told where the site is.
// Nothing here starts a process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "option_table.h"

namespace kinfolio {

// The converter's own default for DESTINATION_DIRECTORY, used only to tell
// the user where the site goes; the front end passes no default.
inline constexpr const char* converter_default_destination = "html";

struct converter_launch {
  std::string run_folder;              // kfo's working directory
  std::string run_files;               // the private folder of the run, removed after it
  std::string options_template;        // in run_files; kfo reads it with -f
  std::vector<std::string> arguments;  // kfo's, after its name
  std::string site_folder;             // where the site is written, absolute
};

// The GEDCOM field as a path from `current_folder`, made absolute, or an
// empty text for an empty field.
std::string gedcom_path(std::string_view gedcom_field, const std::string& current_folder);

// The folder of the GEDCOM file when that folder exists, else `current_folder`.
std::string run_folder_for(const std::string& gedcom_path, const std::string& current_folder);

// DESTINATION_DIRECTORY as kfo will take it: the last -D of the additional
// options' words, else the table's string, else the converter's default;
// a relative one is taken from the run folder.
std::string site_folder_for(const option_table& table, const std::vector<std::string>& additional_words,
                            const std::string& run_folder);

converter_launch plan_launch(const option_table& table, std::string_view additional_options,
                             std::string_view gedcom_field, const std::string& current_folder,
                             const std::string& run_files);

// "file://" and the absolute path, every byte but letters, digits, "-._~"
// and "/" written as %XX.
std::string file_url(std::string_view absolute_path);

// Where the private folders of runs are made: $XDG_RUNTIME_DIR, else
// $TMPDIR, else /tmp.
std::string run_files_parent(std::optional<std::string_view> runtime_dir, std::optional<std::string_view> temp_dir);

// A new folder below `parent` that only the user may enter, or none when it
// cannot be made.
std::optional<std::string> make_run_files(const std::string& parent);

}  // namespace kinfolio
