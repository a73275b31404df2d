/*
 * Runs file dialogs and message boxes modally and turns a file dialog's outcome into a path or
 * nothing. Opening and saving share one routine, which builds Qt's filter strings, preselects the
 * initial name and waits for the user. The first filter has a second role: its first pattern
 * supplies the extension for saved names, so the order within the filter lists matters.
 */
#include "ui_services.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace kinfolio {
namespace {

// "All files (*.*)" means every file, with or without a dot in its name.
// The pattern goes behind the description in a group of its own, which the
// dialog hides, so the user sees the description as it is written.
QStringList name_filters(const std::vector<file_filter>& filters) {
  QStringList list;
  for (const auto& f : filters) {
    QString pattern = f.pattern == QLatin1String("*.*") ? QStringLiteral("*") : f.pattern;
    // The GEDCOM filter becomes "GEDCOM files (*.GED) (*.ged)"; the dialog matches on the last
    // group and hides it.
    list << f.description + QStringLiteral(" (") + pattern + QStringLiteral(")");
  }
  return list;
}

std::optional<QString> run_file_dialog(QWidget* parent, const std::vector<file_filter>& filters,
                                       const QString& initial_name, bool save) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(name_filters(filters));
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(default_suffix(filters));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!initial_name.isEmpty()) {
    // A name without a folder resolves against the current directory.
    QFileInfo initial(initial_name);
    dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
  }
  // An accepted dialog with no selection counts as cancelled, which also keeps constFirst off an
  // empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The desktop's own dialog may leave the suffix to the program.
  const QString chosen = dialog.selectedFiles().constFirst();
  // If the dialog has already added the suffix, the name contains a dot and gets no second one. An
  // opened path stays untouched because it must name the existing file.
  return save ? with_default_suffix(chosen, filters) : chosen;
}

}  // namespace

QString default_suffix(const std::vector<file_filter>& filters) {
  if (filters.empty() || !filters.front().pattern.startsWith(QLatin1String("*."))) return QString();
  // "*.kfo *.tpl" loses its first two characters, and the part before the first blank is "kfo".
  // "*.*" leaves "*", which is no extension, so the result is empty.
  QString suffix = filters.front().pattern.mid(2).section(QLatin1Char(' '), 0, 0);
  return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}

QString with_default_suffix(const QString& path, const std::vector<file_filter>& filters) {
  const QString suffix = default_suffix(filters);
  // Only the file name is searched for a dot, so "/a.b/opts" still gets the suffix while
  // "opts.txt" keeps its own.
  if (suffix.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.'))) return path;
  return path + QLatin1Char('.') + suffix;
}

std::optional<QString> desktop_services::open_file(QWidget* parent, const std::vector<file_filter>& filters,
                                                   const QString& initial_name) {
  return run_file_dialog(parent, filters, initial_name, false);
}

std::optional<QString> desktop_services::save_file(QWidget* parent, const std::vector<file_filter>& filters,
                                                   const QString& initial_name) {
  return run_file_dialog(parent, filters, initial_name, true);
}

void desktop_services::show_message(QWidget* parent, const QString& title, const QString& text, message_icon icon) {
  // Any value other than information shows no icon, so a new message_icon needs its own case here.
  QMessageBox box(icon == message_icon::information ? QMessageBox::Information : QMessageBox::NoIcon, title, text,
                  QMessageBox::Ok, parent);
  box.exec();
}

std::vector<file_filter> gedcom_filters() {
  return {{QStringLiteral("GEDCOM files (*.GED)"), QStringLiteral("*.ged")},
          {QStringLiteral("All files (*.*)"), QStringLiteral("*.*")}};
}

std::vector<file_filter> options_file_filters() {
  return {{QStringLiteral("Initialization files (*.INI)"), QStringLiteral("*.ini")},
          {QStringLiteral("All files (*.*)"), QStringLiteral("*.*")}};
}

std::vector<file_filter> output_program_filters() {
  // The example programs and kfo -t write .tpl files.
  return {{QStringLiteral("Output programs (*.KFO, *.TPL)"), QStringLiteral("*.kfo *.tpl")},
          {QStringLiteral("All files (*.*)"), QStringLiteral("*.*")}};
}

}  // namespace kinfolio
