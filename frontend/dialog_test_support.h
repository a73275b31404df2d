// What the dialog tests share: desktop services that answer from a script
// and record what was asked, a converter start that only records, and a way
// to act on the modal dialog that a click opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "converter_start.h"
#include "ui_services.h"

namespace kinfolio {

struct asked_file {
  bool save = false;
  QStringList filters;  // "description|pattern"
  QString initial_name;
};

struct shown_message {
  QString title;
  QString text;
  message_icon icon = message_icon::none;
};

class scripted_services : public ui_services {
 public:
  // The answers of the next file dialogs, in order; a null string or none
  // left is a cancel.
  std::deque<QString> answers;
  std::vector<asked_file> asked;
  std::vector<shown_message> messages;

  std::optional<QString> open_file(QWidget*, const std::vector<file_filter>& filters,
                                   const QString& initial_name) override {
    return answer(false, filters, initial_name);
  }
  std::optional<QString> save_file(QWidget*, const std::vector<file_filter>& filters,
                                   const QString& initial_name) override {
    return answer(true, filters, initial_name);
  }
  void show_message(QWidget*, const QString& title, const QString& text, message_icon icon) override {
    messages.push_back({title, text, icon});
  }

 private:
  std::optional<QString> answer(bool save, const std::vector<file_filter>& filters, const QString& initial) {
    asked_file a{save, {}, initial};
    for (const auto& f : filters) a.filters << f.description + QLatin1Char('|') + f.pattern;
    asked.push_back(a);
    if (answers.empty()) return std::nullopt;
    const QString next = answers.front();
    answers.pop_front();
    if (next.isNull()) return std::nullopt;
    return next;
  }
};

class recording_starter : public converter_starter {
 public:
  start_outcome outcome{true, 0};
  std::vector<converter_launch> starts;
  std::vector<std::string> options_templates;  // each as it was when the run started
  start_outcome start(const converter_launch& launch) override {
    starts.push_back(launch);
    std::string text;
    if (std::FILE* f = std::fopen(launch.options_template.c_str(), "rb")) {
      for (int c; (c = std::getc(f)) != EOF;) text += static_cast<char>(c);
      std::fclose(f);
    }
    options_templates.push_back(text);
    return outcome;
  }
};

// A click where the user clicks: near the left, on the indicator of a
// check box or radio button, which answer only there and on their text.
inline void press(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// Sets an environment variable for the life of this object.
class scoped_environment {
 public:
  scoped_environment(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~scoped_environment() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Runs `act` on the next modal dialog of type T once it is shown, so that a
// test can drive a dialog that a click opens with exec(). A dialog that
// does not appear within five seconds is given up; `acted` tells.
template <class T>
class on_modal {
 public:
  explicit on_modal(std::function<void(T&)> act) : act_(std::move(act)) {
    clock_.start();
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
        timer_.stop();
        acted_ = true;
        act_(*dialog);
      } else if (clock_.elapsed() > 5000) {
        timer_.stop();
        if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
      }
    });
    timer_.start();
  }
  bool acted() const { return acted_; }

 private:
  std::function<void(T&)> act_;
  QTimer timer_;
  QElapsedTimer clock_;
  bool acted_ = false;
};

}  // namespace kinfolio
