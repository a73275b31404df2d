// KF_DIALOG: GEDCOM file, options file, additional options, the summary,
// option editing, and Go.
#pragma once

#include <string>

#include "built_dialog.h"
#include "converter_start.h"
#include "option_table.h"
#include "ui_services.h"

namespace kinfolio {

class main_dialog : public built_dialog {
 public:
  main_dialog(option_table& table, ui_services& ui, converter_starter& starter, QWidget* parent = nullptr);

 private:
  void refresh_summary();
  void browse_gedcom();
  void browse_options();
  void load();
  void edit();
  void save();
  void go();
  void store_field(std::string_view option, int id);
  void error(const QString& text);

  option_table& table_;
  ui_services& ui_;
  converter_starter& starter_;
  std::string additional_options_;
};

}  // namespace kinfolio
