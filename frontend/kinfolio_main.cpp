// kinfolio: the dialog front end of the converter.
#include <QApplication>

#include "converter_start.h"
#include "main_dialog.h"
#include "option_table.h"
#include "ui_services.h"

// Creates the option table, desktop services and converter starter before the dialog that refers
// to them, so they outlive it; the exit code is always 0.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kinfolio::option_table table;
  kinfolio::desktop_services ui;
  kinfolio::desktop_starter starter(QCoreApplication::applicationDirPath().toStdString(), true);
  kinfolio::main_dialog dialog(table, ui, starter);
  dialog.exec();
  return 0;
}
