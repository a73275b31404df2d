// The desktop services the dialogs ask: open-file and save-file dialogs and
// message boxes. Tests answer them through their own implementation.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace kinfolio {

struct file_filter {
  QString description;  // as the user sees it
  QString pattern;      // the files it shows: patterns separated by blanks
};

enum class message_icon { none, information };

class ui_services {
 public:
  virtual ~ui_services() = default;
  // The chosen path of an existing file, or nothing when cancelled.
  virtual std::optional<QString> open_file(QWidget* parent, const std::vector<file_filter>& filters,
                                           const QString& initial_name) = 0;
  virtual std::optional<QString> save_file(QWidget* parent, const std::vector<file_filter>& filters,
                                           const QString& initial_name) = 0;
  virtual void show_message(QWidget* parent, const QString& title, const QString& text, message_icon icon) = 0;
};

// QFileDialog and QMessageBox.
class desktop_services : public ui_services {
 public:
  std::optional<QString> open_file(QWidget* parent, const std::vector<file_filter>& filters,
                                   const QString& initial_name) override;
  std::optional<QString> save_file(QWidget* parent, const std::vector<file_filter>& filters,
                                   const QString& initial_name) override;
  void show_message(QWidget* parent, const QString& title, const QString& text, message_icon icon) override;
};

// A saved file takes the extension of the first filter when its name has
// none ("opts" becomes "opts.ini"), so that the filter shows it again.
QString default_suffix(const std::vector<file_filter>& filters);
QString with_default_suffix(const QString& path, const std::vector<file_filter>& filters);

// The filter lists of the file dialogs.
std::vector<file_filter> gedcom_filters();
std::vector<file_filter> options_file_filters();
std::vector<file_filter> output_program_filters();

}  // namespace kinfolio
