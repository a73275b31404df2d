// The three files made from the option table: the front end's own NAME=VALUE
// options file (save and load) and the options template that the converter
// reads with -f. Each returns no value on success and the message to show
// on failure.
#pragma once

#include <optional>
#include <string>

#include "option_table.h"

namespace kinfolio {

using file_failure = std::optional<std::string>;

inline constexpr const char* template_write_failure = "Unable to write options template";
inline constexpr const char* save_failure = "Unable to save options";
inline constexpr const char* open_failure = "Unable to open options file";
inline constexpr const char* format_failure = "Options file in incorrect format";

// Names and values keep their first 127 bytes when loaded.
inline constexpr std::size_t loaded_text_limit = 127;

file_failure write_options_template(const option_table& table, const std::string& path);
file_failure save_options(const option_table& table, const std::string& path);
// Empties the table first; on a format error the options of the lines
// before the bad one stay.
file_failure load_options(option_table& table, const std::string& path);

// The text of the options template and of the options file, as written.
std::string options_template_text(const option_table& table);
std::string options_file_text(const option_table& table);

}  // namespace kinfolio
