// The desktop's own file dialogs and message boxes behind the interface.
#include "ui_services.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_test_support.h"

using namespace kinfolio;

// The tests set up their on_modal action before calling the service, because the service returns
// only once its dialog has closed. acted() then confirms that the action ran.
class UiServicesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void file_dialogs_show_the_filters_as_written_and_return_the_choice() {
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("FAMILY.GED"))).open(QIODevice::WriteOnly);
    const QString current = QDir::currentPath();
    desktop_services ui;
    QStringList shown;
    // Starts as the opposite of the expected mode, so the comparison below cannot pass on a value
    // the action never set.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    on_modal<QFileDialog> act([&](QFileDialog& d) {
      auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      // Without the combo box the list stays empty and the comparison below fails, instead of a
      // null pointer being used.
      for (int i = 0; types && i < types->count(); ++i) shown << types->itemText(i);
      mode = d.acceptMode();
      d.selectFile(dir.filePath(QStringLiteral("FAMILY.GED")));
      // QFileDialog makes accept protected, while QDialog's is public. The call through the base
      // is virtual and still runs the file dialog's own version.
      static_cast<QDialog&>(d).accept();
    });
    std::optional<QString> chosen = ui.open_file(nullptr, gedcom_filters(), QString());
    QVERIFY(act.acted());
    QCOMPARE(shown, (QStringList{"GEDCOM files (*.GED)", "All files (*.*)"}));
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    QCOMPARE(chosen, dir.filePath(QStringLiteral("FAMILY.GED")));
    // Choosing a file in another folder must not move the process's current directory, against
    // which relative paths are resolved.
    QCOMPARE(QDir::currentPath(), current);

    on_modal<QFileDialog> cancel([&](QFileDialog& d) {
      mode = d.acceptMode();
      d.reject();
    });
    QCOMPARE(ui.save_file(nullptr, options_file_filters(), dir.filePath(QStringLiteral("x.ini"))), std::nullopt);
    QVERIFY(cancel.acted());
    // mode still held AcceptOpen from the first dialog, so AcceptSave can only come from the
    // second action.
    QCOMPARE(mode, QFileDialog::AcceptSave);
  }

  void a_saved_name_without_extension_takes_the_filters() {
    QTemporaryDir dir;
    desktop_services ui;
    on_modal<QFileDialog> act([&](QFileDialog& d) {
      auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setText(QStringLiteral("my options"));
      static_cast<QDialog&>(d).accept();
    });
    std::optional<QString> chosen =
        ui.save_file(nullptr, options_file_filters(), dir.filePath(QStringLiteral("x.ini")));
    QVERIFY(act.acted());
    // Either the dialog or with_default_suffix may have added the extension; a doubled ".ini"
    // would fail here.
    QCOMPARE(chosen, dir.filePath(QStringLiteral("my options.ini")));

    struct example {
      const char* path;
      std::vector<file_filter> filters;
      const char* result;
    };
    // A dot in the file name keeps the path as it is, whatever the extension or its case, while a
    // dot in a folder name does not count. Of two patterns the first is used, and "*.*" or an
    // empty list adds nothing.
    const example examples[] = {
        {"/a/opts", options_file_filters(), "/a/opts.ini"},
        {"/a/opts.INI", options_file_filters(), "/a/opts.INI"},
        {"/a/opts.txt", options_file_filters(), "/a/opts.txt"},
        {"/a.b/opts", options_file_filters(), "/a.b/opts.ini"},
        {"/a/prog", output_program_filters(), "/a/prog.kfo"},
        {"/a/any", {{"All files (*.*)", "*.*"}}, "/a/any"},
        {"/a/any", {}, "/a/any"},
    };
    for (const auto& e : examples)
      QCOMPARE(with_default_suffix(QString::fromLatin1(e.path), e.filters), QString::fromLatin1(e.result));
  }

  void message_boxes_carry_title_text_and_icon() {
    desktop_services ui;
    for (message_icon icon : {message_icon::none, message_icon::information}) {
      QString title, text;
      // Neither case expects Critical, so an icon that was never read shows up as a failure.
      QMessageBox::Icon shown = QMessageBox::Critical;
      on_modal<QMessageBox> act([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        shown = box.icon();
        box.accept();
      });
      ui.show_message(nullptr, QStringLiteral("Error"), QStringLiteral("Unable to save options"), icon);
      QVERIFY(act.acted());
      QCOMPARE(title, QStringLiteral("Error"));
      QCOMPARE(text, QStringLiteral("Unable to save options"));
      QCOMPARE(shown, icon == message_icon::none ? QMessageBox::NoIcon : QMessageBox::Information);
    }
  }
};

QTEST_MAIN(UiServicesTest)
#include "ui_services_test.moc"
