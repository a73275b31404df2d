// KF_OPTS and KF_OPTS1: the two dialogs that edit the common options.
#pragma once

#include "built_dialog.h"
#include "option_table.h"
#include "ui_services.h"

namespace kinfolio {

// KF_OPTS: output program, target directory, home page, mail-to address.
class edit_options_dialog : public built_dialog {
 public:
  edit_options_dialog(option_table& table, ui_services& ui, QWidget* parent);

 private:
  void browse();
  void store_and_close();

  option_table& table_;
  ui_services& ui_;
};

// KF_OPTS1: output style, site style, layout numbers, the living cutoff
// year, case folding, language and the generation switches. The empty year
// field shows the chosen site style's default.
class more_options_dialog : public built_dialog {
 public:
  more_options_dialog(option_table& table, QWidget* parent);

 private:
  void store_and_close();

  option_table& table_;
};

// The text of a number field as an unsigned decimal number from 0 to 65535,
// or nothing for an empty or non-numeric text.
std::optional<std::int32_t> unsigned_number(const std::string& text);

// LIVING_CUTOFF_YEAR when it is not set: the classic style presumes nobody
// living (0, the rule off), the modern style everybody born in the last
// hundred years.
int living_cutoff_default(bool modern_style, int current_year);

}  // namespace kinfolio
