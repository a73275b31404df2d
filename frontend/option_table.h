// The front end's option table: at most 100 named values, integers or
// strings, kept in slot order. Every file the front end writes lists the
// options in that order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinfolio {

enum class option_kind : std::uint16_t { integer = 1, string = 2 };

struct option_slot {
  std::string name;  // compared case-sensitively
  option_kind kind = option_kind::integer;
  std::int32_t number = 0;
  std::string text;
};

// Options that live in the main dialog's fields and never reach a file.
inline constexpr std::string_view gedcom_file_option = "GEDCOM_FILE";
inline constexpr std::string_view options_file_option = "OPTIONS_FILE";
// Saved and written to the template, but shown behind the summary instead
// of inside it.
inline constexpr std::string_view additional_options_option = "ADDITIONAL_OPTIONS";

class option_table {
 public:
  static constexpr std::size_t capacity = 100;

  // An existing name gets the new kind and value; a new name takes the
  // first free slot, and is dropped without a word when every slot is used.
  void set_option(std::string_view name, std::int32_t number);
  // As above for a string; no string (nullopt) removes the option.
  void set_option(std::string_view name, std::optional<std::string_view> text);

  // The value, when the option is present with that kind.
  std::optional<std::int32_t> get_integer(std::string_view name) const;
  std::optional<std::string> get_string(std::string_view name) const;

  void clear_options();

  // "-D NAME=VALUE " for every option except the three of the main dialog.
  std::string options_summary() const;

  const std::array<std::optional<option_slot>, capacity>& slot_list() const { return slots_; }

 private:
  std::optional<option_slot>* find(std::string_view name);
  const std::optional<option_slot>* find(std::string_view name) const;
  void store(std::string_view name, option_slot value);

  std::array<std::optional<option_slot>, capacity> slots_;
};

// True for the options that the files never hold.
bool is_dialog_only_option(std::string_view name);

}  // namespace kinfolio
