/*
 * Connects the buttons of the main window to actions on a shared option table and starts the
 * converter from it. Fields and table are separate copies: typed text counts only once an action
 * reads its field. The additional options have a third copy, a member that the summary shows and
 * that loading, saving and Go bring up to date. Go plans the launch, writes the options template,
 * hands the launch to the starter and closes the dialog.
 */
#include "main_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "converter_command.h"
#include "converter_launch.h"
#include "option_dialogs.h"
#include "option_files.h"

namespace kinfolio {

// The table, services and starter are kept as references, so the caller must keep them alive as
// long as the dialog.
main_dialog::main_dialog(option_table& table, ui_services& ui, converter_starter& starter, QWidget* parent)
    : built_dialog(main_dialog_template(), parent), table_(table), ui_(ui), starter_(starter) {
  if (auto name = table_.get_string(gedcom_file_option)) set_field_text(main_ids::gedcom_file, *name);
  if (auto name = table_.get_string(options_file_option)) set_field_text(main_ids::options_file, *name);
  refresh_summary();
  // The lambda drops the checked flag that clicked carries, since the actions take no arguments.
  auto on = [this](int id, void (main_dialog::*action)()) {
    connect(button(id), &QAbstractButton::clicked, this, [this, action] { (this->*action)(); });
  };
  on(main_ids::browse_gedcom, &main_dialog::browse_gedcom);
  on(main_ids::browse_options, &main_dialog::browse_options);
  on(main_ids::load, &main_dialog::load);
  on(main_ids::edit, &main_dialog::edit);
  on(main_ids::save, &main_dialog::save);
  on(main_ids::go, &main_dialog::go);
}

// The summary opens at its start, as it is read.
void main_dialog::refresh_summary() {
  // Uses the member, not the field, so additional options just typed are absent until an action
  // has copied them.
  set_field_text(main_ids::summary, table_.options_summary() + additional_options_);
  field(main_ids::summary)->setCursorPosition(0);
}

void main_dialog::error(const QString& text) {
  ui_.show_message(this, QStringLiteral("Error"), text, message_icon::none);
}

// An empty field removes the option.
void main_dialog::store_field(std::string_view option, int id) {
  // The text needs a name of its own because the option is passed as a view into it.
  std::string text = field_text(id);
  table_.set_option(option, text.empty() ? std::nullopt : std::optional<std::string_view>(text));
}

void main_dialog::browse_gedcom() {
  QString initial = QString::fromStdString(table_.get_string(gedcom_file_option).value_or(""));
  std::optional<QString> chosen = ui_.open_file(this, gedcom_filters(), initial);
  // A cancel leaves both the field and the table as they were.
  if (!chosen) return;
  field(main_ids::gedcom_file)->setText(*chosen);
  store_field(gedcom_file_option, main_ids::gedcom_file);
  refresh_summary();
}

void main_dialog::browse_options() {
  QString initial = QString::fromStdString(table_.get_string(options_file_option).value_or(""));
  // The name offered comes from the table, so one typed but not yet stored is not offered.
  if (std::optional<QString> chosen = ui_.open_file(this, options_file_filters(), initial)) {
    field(main_ids::options_file)->setText(*chosen);
    store_field(options_file_option, main_ids::options_file);
    refresh_summary();
  }
  // Confirmed or not, the file that the field names now is loaded.
  load();
}

void main_dialog::load() {
  // Takes up a name typed by hand, which no browse action has stored.
  store_field(options_file_option, main_ids::options_file);
  std::string path = field_text(main_ids::options_file);
  if (path.empty()) {
    error(QStringLiteral("You must specify an options file"));
    return;
  }
  // Loading empties the table, the dialog's own names with it; the fields
  // keep their texts.
  if (file_failure failure = load_options(table_, path)) error(QString::fromLatin1(failure->c_str()));
  // Read only after loading, which replaced the table's content. A file without this option leaves
  // the member and the field unchanged.
  if (auto additional = table_.get_string(additional_options_option)) {
    additional_options_ = *additional;
    set_field_text(main_ids::additional_options, additional_options_);
  }
  refresh_summary();
}

void main_dialog::edit() {
  edit_options_dialog options(table_, ui_, this);
  // The dialog edits the same table and exec returns when it closes. Its result is not needed: the
  // field and summary are refreshed from the table either way.
  options.exec();
  if (auto name = table_.get_string(options_file_option)) set_field_text(main_ids::options_file, *name);
  refresh_summary();
}

void main_dialog::save() {
  // Both fields are stored before the file dialog opens, so their texts stay in the table even if
  // the user cancels.
  store_field(options_file_option, main_ids::options_file);
  additional_options_ = field_text(main_ids::additional_options);
  // Unlike store_field, this passes an empty text as an empty value instead of removing the
  // option.
  table_.set_option(additional_options_option, std::optional<std::string_view>(additional_options_));
  QString initial = QString::fromStdString(table_.get_string(options_file_option).value_or(""));
  std::optional<QString> chosen = ui_.save_file(this, options_file_filters(), initial);
  if (!chosen) return;
  std::string path = chosen->toStdString();
  table_.set_option(options_file_option, std::optional<std::string_view>(path));
  if (save_options(table_, path)) error(QString::fromLatin1(save_failure));
}

void main_dialog::go() {
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  const char* temp_dir = std::getenv("TMPDIR");
  // An unset variable gives a null pointer, from which a string_view must not be built, so it is
  // passed on as nullopt.
  std::optional<std::string> run_files =
      make_run_files(run_files_parent(runtime_dir ? std::optional<std::string_view>(runtime_dir) : std::nullopt,
                                      temp_dir ? std::optional<std::string_view>(temp_dir) : std::nullopt));
  additional_options_ = field_text(main_ids::additional_options);
  std::error_code ignored;
  const std::string current_folder = std::filesystem::current_path(ignored).string();
  const converter_launch launch = plan_launch(table_, additional_options_, field_text(main_ids::gedcom_file),
                                              current_folder, run_files.value_or(""));
  // Without a run folder nothing is written, and the missing folder is reported as a template
  // failure. The launch planned with an empty folder name is then never started.
  const file_failure failure =
      run_files ? write_options_template(table_, launch.options_template) : file_failure(template_write_failure);
  // Stays false when the template fails as well as when the starter does, so both paths reach the
  // cleanup below.
  bool started = false;
  if (failure) {
    error(QString::fromLatin1(failure->c_str()));
  } else if (start_outcome outcome = starter_.start(launch); !(started = outcome.started)) {
    QWidget* owner = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    // The sentence, then the system's own words for the number.
    ui_.show_message(owner, QStringLiteral("GEDCOM to HTML Translator"),
                     QStringLiteral("The application %1 could not be executed (error %2).\n%3")
                         .arg(QString::fromLatin1(converter_name))
                         .arg(outcome.error)
                         .arg(QString::fromLocal8Bit(std::strerror(outcome.error))),
                     message_icon::information);
  }
  // A run that did not start leaves no files behind.
  if (!started && run_files) std::filesystem::remove_all(*run_files, ignored);
  // The dialog closes even after a failure, once its message has been shown. After a successful
  // start the run's files stay, because the script still needs them and removes them itself.
  accept();
}

}  // namespace kinfolio
