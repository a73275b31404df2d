/*
 * Shows the options of a shared option_table in two dialogs and writes them back when OK is
 * pressed. The rows of a dialog's layout name the option behind a control and the rule for it, so
 * show_options and store_options serve both dialogs. The constructors fill the controls once, and
 * OK stores them all before the dialog closes. Browse is the exception: it stores its choice at
 * once, so Cancel does not undo it. More Options opens over Edit Options on the same table, so
 * what it stored also survives a Cancel there.
 */
#include "option_dialogs.h"

#include <QAbstractButton>
#include <QDate>
#include <QLineEdit>
#include <string_view>

namespace kinfolio {
namespace {

// An integer 0 counts as present: the test is whether an optional holds a value, not what the
// value is.
bool present(const option_table& table, std::string_view name) {
  return table.get_integer(name) || table.get_string(name);
}

// An empty text removes the option.
void store_text(option_table& table, std::string_view name, const std::string& text) {
  table.set_option(name, text.empty() ? std::nullopt : std::optional<std::string_view>(text));
}

// A choice of "0" turns a flag button round: it is checked while the option is 0 or absent. With
// FAMILY_GROUPS at 2, the button with choice "0" is unchecked and its partner is checked.
bool stands_for_on(const option_link& option) { return std::string_view(option.choice) != "0"; }

// Each control that edits an option shows the option's value in the table.
void show_options(built_dialog& dialog, const option_table& table) {
  for (const control_template& c : dialog.layout().controls) {
    const option_link& option = c.option;
    switch (option.use) {
      case option_use::none: break;
      case option_use::number:
      case option_use::year:
        // A number shows as the unsigned 16-bit number the converter reads.
        if (auto number = table.get_integer(option.name))
          dialog.field(c.id)->setText(QString::number(static_cast<std::uint16_t>(*number)));
        // A year loaded as a string shows too, as the empty field would
        // remove it.
        else if (auto text = table.get_string(option.name); text && c.option.use == option_use::year)
          dialog.set_field_text(c.id, *text);
        break;
      case option_use::text:
        if (auto text = table.get_string(option.name)) dialog.set_field_text(c.id, *text);
        break;
      case option_use::word:
      case option_use::default_word:
        // The comparison respects letter case. A value that matches no choice, or an integer,
        // leaves every button of the group unchecked.
        dialog.button(c.id)->setChecked(present(table, option.name) ? table.get_string(option.name) == option.choice
                                                                    : option.when_absent);
        break;
      case option_use::flag:
        dialog.button(c.id)->setChecked((table.get_integer(option.name).value_or(0) != 0) == stands_for_on(option));
        break;
      // An absent switch shows as on, and so does one stored as a string, because only an integer
      // 0 turns it off.
      case option_use::on_off: dialog.button(c.id)->setChecked(table.get_integer(option.name).value_or(1) != 0); break;
    }
  }
}

void store_option(const built_dialog& dialog, const control_template& c, option_table& table) {
  const option_link& option = c.option;
  switch (option.use) {
    case option_use::none: break;
    case option_use::number:
      // An empty or unreadable number changes nothing, so emptying the field does not remove the
      // option. This also keeps a string value, which the field could not show.
      if (auto number = unsigned_number(dialog.field_text(c.id))) table.set_option(option.name, *number);
      break;
    case option_use::year: {
      std::string text = dialog.field_text(c.id);
      // Unlike a number, a year is removed by an empty field or one with spaces alone. Other text
      // that is no number, such as 19x, leaves the old year.
      if (text.find_first_not_of(' ') == std::string::npos)
        table.set_option(option.name, std::nullopt);
      else if (auto number = unsigned_number(text))
        table.set_option(option.name, *number);
      break;
    }
    case option_use::text: store_text(table, option.name, dialog.field_text(c.id)); break;
    case option_use::word:
    case option_use::default_word:
      // Only the checked button of a group stores. When none is checked, an unknown value survives
      // OK.
      if (!dialog.button(c.id)->isChecked()) break;
      // The default choice is not written while the table lacks the option. Once the option
      // exists, choosing the default again is stored, or the old value would stay.
      if (option.use == option_use::default_word && option.when_absent && !present(table, option.name)) break;
      table.set_option(option.name, std::optional<std::string_view>(option.choice));
      break;
    case option_use::flag:
      // Stores plain 1 or 0, so a FAMILY_GROUPS of 2 becomes 1 on OK.
      if (dialog.button(c.id)->isChecked()) table.set_option(option.name, stands_for_on(option) ? 1 : 0);
      break;
    case option_use::on_off: {
      // A switch that the table lacks stays out of it while it is on, so
      // the converter's own default applies.
      bool on = dialog.button(c.id)->isChecked();
      if (present(table, option.name) || !on) table.set_option(option.name, on ? 1 : 0);
      break;
    }
  }
}

// The controls store their options one use after the other: a new option
// takes the next free slot, so this order is the order in which the files
// list the options that a dialog adds.
constexpr option_use store_order[] = {option_use::number,       option_use::year, option_use::text,  option_use::word,
                                      option_use::default_word, option_use::flag, option_use::on_off};

void store_options(const built_dialog& dialog, option_table& table) {
  for (option_use use : store_order)
    for (const control_template& c : dialog.layout().controls)
      if (c.option.use == use) store_option(dialog, c, table);
}

}  // namespace

// Skips spaces before the digits but not after them: " 12" gives 12, "12 " gives nothing.
std::optional<std::int32_t> unsigned_number(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return std::nullopt;
  std::int32_t value = 0;
  for (; at < text.size(); ++at) {
    char c = text[at];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the value is at most 65535 before the next multiplication and
    // the 32-bit integer cannot overflow, however long the text.
    if (value > 65535) return std::nullopt;
  }
  return value;
}

int living_cutoff_default(bool modern_style, int current_year) { return modern_style ? current_year - 100 : 0; }

edit_options_dialog::edit_options_dialog(option_table& table, ui_services& ui, QWidget* parent)
    : built_dialog(edit_options_template(), parent), table_(table), ui_(ui) {
  show_options(*this, table_);
  connect(button(edit_ids::browse), &QAbstractButton::clicked, this, [this] { browse(); });
  connect(button(edit_ids::more_options), &QAbstractButton::clicked, this, [this] {
    // Runs until that dialog closes. Its result is not needed, as its own OK has already written
    // to the table.
    more_options_dialog more(table_, this);
    more.exec();
  });
  connect(button(edit_ids::ok), &QAbstractButton::clicked, this, [this] { store_and_close(); });
}

void edit_options_dialog::browse() {
  const char* output_program = control_row(layout(), edit_ids::output_program)->option.name;
  // Starts from the value in the table, not from text typed since the dialog opened.
  QString initial = QString::fromStdString(table_.get_string(output_program).value_or(""));
  std::optional<QString> chosen = ui_.open_file(this, output_program_filters(), initial);
  if (!chosen) return;
  std::string path = chosen->toStdString();
  store_text(table_, output_program, path);
  // The field must follow the table, or OK would store the field's old text over the chosen path.
  set_field_text(edit_ids::output_program, path);
}

void edit_options_dialog::store_and_close() {
  // Stored before accept(), which ends the dialog, so the caller finds the new values.
  store_options(*this, table_);
  accept();
}

more_options_dialog::more_options_dialog(option_table& table, QWidget* parent)
    : built_dialog(more_options_template(), parent), table_(table) {
  show_options(*this, table_);
  connect(button(more_ids::ok), &QAbstractButton::clicked, this, [this] { store_and_close(); });
  QLineEdit* year = field(more_ids::living_cutoff_year);
  year->setToolTip(
      QStringLiteral("Persons born in or after this year are presumed living and shown without their "
                     "details; 0 switches this off. Left empty, the site style's default applies."));
  // The default is only a placeholder: it shows while the field is empty and is never stored as a
  // year.
  auto show_default = [this, year] {
    const bool modern = button(more_ids::modern_style)->isChecked();
    year->setPlaceholderText(QString::number(living_cutoff_default(modern, QDate::currentDate().year())));
  };
  // One connection is enough, since choosing another style unchecks this button and that toggles
  // it too.
  connect(button(more_ids::modern_style), &QAbstractButton::toggled, this, show_default);
  // show_options set the buttons before the connection existed, so the first placeholder needs
  // this call.
  show_default();
}

void more_options_dialog::store_and_close() {
  store_options(*this, table_);
  accept();
}

}  // namespace kinfolio
