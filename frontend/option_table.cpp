/*
 * Keeps named options, each an integer or a string, in a fixed set of slots that may be empty.
 * Both setters go through store, which looks the name up first, so a name occupies at most one
 * slot. Slot order is what the summary and the file writers follow.
 */
#include "option_table.h"

#include <algorithm>

namespace kinfolio {

std::optional<option_slot>* option_table::find(std::string_view name) {
  auto at = std::find_if(slots_.begin(), slots_.end(),
                         [name](const std::optional<option_slot>& s) { return s && s->name == name; });
  return at == slots_.end() ? nullptr : &*at;
}

const std::optional<option_slot>* option_table::find(std::string_view name) const {
  return const_cast<option_table*>(this)->find(name);
}

void option_table::store(std::string_view name, option_slot value) {
  value.name = std::string(name);
  // Replacing in place keeps the option's position and lets its kind change: A=1, B=2, A="one"
  // still lists A first.
  if (auto* slot = find(name)) {
    *slot = std::move(value);
    return;
  }
  auto free =
      std::find_if(slots_.begin(), slots_.end(), [](const std::optional<option_slot>& s) { return !s.has_value(); });
  // With no free slot the new option is dropped and the caller is not told.
  if (free != slots_.end()) *free = std::move(value);
}

void option_table::set_option(std::string_view name, std::int32_t number) {
  store(name, option_slot{{}, option_kind::integer, number, {}});
}

void option_table::set_option(std::string_view name, std::optional<std::string_view> text) {
  if (!text) {
    // The emptied slot is reused by the next new name, so slot order can differ from insertion
    // order.
    if (auto* slot = find(name)) slot->reset();
    return;
  }
  store(name, option_slot{{}, option_kind::string, 0, std::string(*text)});
}

std::optional<std::int32_t> option_table::get_integer(std::string_view name) const {
  const auto* slot = find(name);
  // find matches occupied slots only, so a non-null result can be dereferenced twice.
  if (!slot || (*slot)->kind != option_kind::integer) return std::nullopt;
  return (*slot)->number;
}

std::optional<std::string> option_table::get_string(std::string_view name) const {
  const auto* slot = find(name);
  if (!slot || (*slot)->kind != option_kind::string) return std::nullopt;
  return (*slot)->text;
}

void option_table::clear_options() {
  for (auto& slot : slots_) slot.reset();
}

bool is_dialog_only_option(std::string_view name) { return name == gedcom_file_option || name == options_file_option; }

std::string option_table::options_summary() const {
  std::string summary;
  for (const auto& slot : slots_) {
    if (!slot || is_dialog_only_option(slot->name) || slot->name == additional_options_option) continue;
    summary += "-D " + slot->name + "=";
    // Text goes in without quoting, so a value with spaces is not delimited.
    summary += slot->kind == option_kind::integer ? std::to_string(slot->number) : slot->text;
    summary += ' ';
  }
  return summary;
}

}  // namespace kinfolio
