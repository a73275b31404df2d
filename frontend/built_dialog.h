// A QDialog laid out from a dialog template: every control at its
// rectangle, dialog units turned into pixels through the desktop's font.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <map>
#include <string>

#include "dialog_templates.h"

class QAbstractButton;
class QLineEdit;
class QStyle;

namespace kinfolio {

// Texts taken from fields keep their first 1023 characters.
inline constexpr int field_text_limit = 1023;

class built_dialog : public QDialog {
 public:
  built_dialog(const dialog_template& layout, QWidget* parent);

  const dialog_template& layout() const { return layout_; }
  QWidget* control(int id) const;
  QLineEdit* field(int id) const;
  QAbstractButton* button(int id) const;

  // A field's text as bytes (UTF-8), up to its first line break and cut to
  // field_text_limit characters.
  std::string field_text(int id) const;
  void set_field_text(int id, const std::string& text);

  // The pixel rectangle of a rectangle in dialog units.
  QRect to_pixels(const dialog_rect& r) const;

 private:
  void widen_to_fit_texts();

  const dialog_template& layout_;
  double unit_x_ = 1;
  double unit_y_ = 1;
  std::map<int, QWidget*> controls_;
  QStyle* frame_style_ = nullptr;
};

// The desktop's font, family and size, as the application has it: a user
// with large fonts gets larger dialog units and so a larger dialog.
QFont dialog_font();

}  // namespace kinfolio
