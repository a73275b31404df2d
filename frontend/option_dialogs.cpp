#include "option_dialogs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <string_view>

namespace kinfolio {
namespace {

struct field_option {
  int id;
  std::string_view name;
};

constexpr field_option edit_fields[] = {
    {edit_ids::output_program, "OUTPUT_PROGRAM"},
    {edit_ids::destination, "DESTINATION_DIRECTORY"},
    {edit_ids::homepage, "HOMEPAGE"},
    {edit_ids::mailto, "MAILTO"},
};

constexpr field_option number_fields[] = {
    {1019, "FILES_PER_DIRECTORY"}, {1020, "INDIVIDUALS_PER_FILE"}, {1021, "NUMBER_OF_DIRECTORIES"},
    {1022, "SOURCES_PER_FILE"},    {1023, "SURNAME_WIDTH"},        {1024, "INDEX_WIDTH"},
    {1025, "PEDIGREE_DEPTH"},      {1026, "NOTES_PER_FILE"},
};

constexpr field_option switches[] = {
    {1028, "GENERATE_INDEX"},   {1029, "GENERATE_SOURCES"},     {1030, "GENERATE_NOTES"},
    {1033, "GENERATE_MUSTRA"},  {1027, "GENERATE_INDIVIDUALS"}, {1032, "STABLE_FILENAMES"},
    {1031, "CONT_MEANS_BREAK"}, {1038, "UPPER_CASE_SURNAMES"},
};

struct case_button {
  int id;
  std::string_view value;
};

constexpr case_button case_buttons[] = {
    {more_ids::case_upper, "UPPER"}, {more_ids::case_lower, "LOWER"}, {more_ids::case_none, "NONE"}};

constexpr std::string_view case_fold_option = "CASE_FOLD_LINKS";
constexpr std::string_view family_groups_option = "FAMILY_GROUPS";
constexpr std::string_view language_option = "LANGUAGE";

bool present(const option_table& table, std::string_view name) {
  return table.get_integer(name) || table.get_string(name);
}

// An empty text removes the option.
void store_text(option_table& table, std::string_view name, const std::string& text) {
  table.set_option(name, text.empty() ? std::nullopt : std::optional<std::string_view>(text));
}

}  // namespace

std::optional<std::int32_t> unsigned_number(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return std::nullopt;
  std::int32_t value = 0;
  for (; at < text.size(); ++at) {
    char c = text[at];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 65535) return std::nullopt;
  }
  return value;
}

edit_options_dialog::edit_options_dialog(option_table& table, ui_services& ui, QWidget* parent)
    : built_dialog(edit_options_template(), parent), table_(table), ui_(ui) {
  for (const auto& f : edit_fields)
    if (auto text = table_.get_string(f.name)) set_field_text(f.id, *text);
  connect(button(edit_ids::browse), &QAbstractButton::clicked, this, [this] { browse(); });
  connect(button(edit_ids::more_options), &QAbstractButton::clicked, this, [this] {
    more_options_dialog more(table_, this);
    more.exec();
  });
  connect(button(edit_ids::ok), &QAbstractButton::clicked, this, [this] { store_and_close(); });
}

void edit_options_dialog::browse() {
  QString initial = QString::fromStdString(table_.get_string("OUTPUT_PROGRAM").value_or(""));
  std::optional<QString> chosen = ui_.open_file(this, output_program_filters(), initial);
  if (!chosen) return;
  std::string path = chosen->toStdString();
  store_text(table_, "OUTPUT_PROGRAM", path);
  set_field_text(edit_ids::output_program, path);
}

void edit_options_dialog::store_and_close() {
  for (const auto& f : edit_fields) store_text(table_, f.name, field_text(f.id));
  accept();
}

more_options_dialog::more_options_dialog(option_table& table, QWidget* parent)
    : built_dialog(more_options_template(), parent), table_(table) {
  // A number shows as the unsigned 16-bit number the converter reads.
  for (const auto& f : number_fields)
    if (auto number = table_.get_integer(f.name))
      field(f.id)->setText(QString::number(static_cast<std::uint16_t>(*number)));
  if (auto language = table_.get_string(language_option)) set_field_text(more_ids::language, *language);

  std::optional<std::string> case_fold = table_.get_string(case_fold_option);
  bool case_fold_present = present(table_, case_fold_option);
  for (const auto& b : case_buttons)
    button(b.id)->setChecked(case_fold_present ? case_fold == b.value : b.value == "NONE");

  bool family_groups = table_.get_integer(family_groups_option).value_or(0) != 0;
  button(family_groups ? more_ids::family_group_sheet : more_ids::individuals)->setChecked(true);

  for (const auto& s : switches) button(s.id)->setChecked(table_.get_integer(s.name).value_or(1) != 0);

  connect(button(more_ids::ok), &QAbstractButton::clicked, this, [this] { store_and_close(); });
}

void more_options_dialog::store_and_close() {
  for (const auto& f : number_fields)
    if (auto number = unsigned_number(field_text(f.id))) table_.set_option(f.name, *number);
  store_text(table_, language_option, field_text(more_ids::language));
  for (const auto& b : case_buttons)
    if (button(b.id)->isChecked()) table_.set_option(case_fold_option, std::optional<std::string_view>(b.value));
  table_.set_option(family_groups_option, button(more_ids::family_group_sheet)->isChecked() ? 1 : 0);
  // A switch that the table lacks stays out of it while it is on, so the
  // converter's own default applies.
  for (const auto& s : switches) {
    bool on = button(s.id)->isChecked();
    if (present(table_, s.name) || !on) table_.set_option(s.name, on ? 1 : 0);
  }
  accept();
}

}  // namespace kinfolio
