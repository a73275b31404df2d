// The front end and the real converter together: kfo reads the options
// template that the front end writes, and Go starts kfo on a GEDCOM file
// whose name holds a blank, directly or through a terminal window.
#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_test_support.h"
#include "main_dialog.h"
#include "option_dialogs.h"
#include "option_files.h"

using namespace kinfolio;

namespace {

// Prints the options under test while initialising and one line per person
// on the pages, which land in DESTINATION_DIRECTORY.
const char* const show_program =
    "define do_initialize {\n"
    "  print \"LANGUAGE=\" LANGUAGE \" QUOTED=[\" QUOTED \"] SLASHED=[\" SLASHED \"] HASH=[\" HASH \"]\" ;\n"
    "  print \"NEGATIVE=\" NEGATIVE \" ADDITIONAL_OPTIONS=[\" ADDITIONAL_OPTIONS \"]\" ;\n"
    "}\n"
    "define do_individuals first local i {\n"
    "  for i in first do\n"
    "    print \"PERSON \" i.name.fullname \" LANGUAGE=\" LANGUAGE ;\n"
    "  end\n"
    "}\n"
    "define do_index first {\n}\n"
    "define do_surnames first {\n}\n"
    "define do_mustra first {\n}\n"
    "define do_sources first {\n}\n"
    "define do_notes first {\n}\n"
    "define do_families first {\n}\n";

const char* const two_persons =
    "0 HEAD\n1 CHAR ASCII\n"
    "0 @I1@ INDI\n1 NAME Anna /Berg/\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1900\n"
    "0 @I2@ INDI\n1 NAME Carl /Dahl/\n1 BIRT\n2 DATE 1820\n"
    "0 TRLR\n";

const QString kfo = QStringLiteral(KFO_EXECUTABLE);

void write_file(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Everything on the pages below `site`, in file-name order.
QByteArray pages(const QString& site) {
  QStringList files;
  QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  QByteArray text;
  for (const QString& name : files) {
    QFile f(name);
    if (f.open(QIODevice::ReadOnly)) text += f.readAll();
  }
  return text;
}

// The detached converter is not waited for; its pages are.
bool wait_for_pages(const QString& site, const QByteArray& expected) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 120000) {
    if (pages(site) == expected) return true;
    QTest::qWait(50);
  }
  return false;
}

const QByteArray expected_pages = "PERSON Anna  BERG  LANGUAGE=French\nPERSON Carl  DAHL  LANGUAGE=French\n";

// A temporary current directory holding the output program and the GEDCOM file.
struct sandbox {
  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/kinfolio go XXXXXX")};
  QString previous = QDir::currentPath();
  sandbox() {
    QDir::setCurrent(dir.path());
    write_file(dir.filePath(QStringLiteral("show.tpl")), show_program);
    write_file(dir.filePath(QStringLiteral("my family.ged")), two_persons);
  }
  ~sandbox() { QDir::setCurrent(previous); }
  QString path(const QString& name) const { return dir.filePath(name); }
};

// Sets the options through the dialogs, as a user would, and presses Go.
void fill_the_dialogs_and_go(main_dialog& dialog, const QString& gedcom) {
  QTest::keyClicks(dialog.field(main_ids::gedcom_file), gedcom);
  QTest::keyClicks(dialog.field(main_ids::additional_options), QStringLiteral("-D OUTPUT_PROGRAM=\"show.tpl\""));
  on_modal<more_options_dialog> more([](more_options_dialog& d) {
    QTest::keyClicks(d.field(more_ids::language), QStringLiteral("French"));
    QTest::mouseClick(d.button(more_ids::ok), Qt::LeftButton);
  });
  on_modal<edit_options_dialog> edit([&more](edit_options_dialog& d) {
    QTest::keyClicks(d.field(edit_ids::destination), QStringLiteral("my site"));
    QTest::mouseClick(d.button(edit_ids::more_options), Qt::LeftButton);
    QTest::mouseClick(d.button(edit_ids::ok), Qt::LeftButton);
  });
  QTest::mouseClick(dialog.button(main_ids::edit), Qt::LeftButton);
  QVERIFY(edit.acted());
  QVERIFY(more.acted());
  QTest::mouseClick(dialog.button(main_ids::go), Qt::LeftButton);
}

}  // namespace

class GoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void the_converter_reads_the_options_template() {
    sandbox box;
    option_table table;
    table.set_option("GEDCOM_FILE", std::optional<std::string_view>("not passed"));
    table.set_option("LANGUAGE", std::optional<std::string_view>("French"));
    table.set_option("DESTINATION_DIRECTORY", std::optional<std::string_view>("my site"));
    table.set_option("OUTPUT_PROGRAM", std::optional<std::string_view>("show.tpl"));
    table.set_option("QUOTED", std::optional<std::string_view>("a\"b"));
    table.set_option("SLASHED", std::optional<std::string_view>("C:\\temp\\new\\"));
    table.set_option("HASH", std::optional<std::string_view>("x # y\t}"));
    table.set_option("NEGATIVE", -12);
    table.set_option("ADDITIONAL_OPTIONS", std::optional<std::string_view>("-D X=\"1\""));
    QCOMPARE(write_options_template(table, "KFOOPTS.TMP"), std::nullopt);

    QProcess run;
    run.setWorkingDirectory(box.dir.path());
    run.start(kfo, {"-f", "KFOOPTS.TMP", "my family.ged"});
    QVERIFY(run.waitForFinished(120000));
    const QByteArray out = run.readAllStandardOutput();
    const QByteArray err = run.readAllStandardError();
    QVERIFY2(run.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("Unrecognized character"), err.constData());
    QVERIFY2(out.contains("LANGUAGE=French QUOTED=[a\"b] SLASHED=[C:\\temp\\new\\] HASH=[x # y\t}]\n"
                          "NEGATIVE=-12 ADDITIONAL_OPTIONS=[-D X=\"1\"]\n"),
             out.constData());
    QCOMPARE(pages(box.path(QStringLiteral("my site"))), expected_pages);
  }

  void go_starts_the_converter_on_a_file_whose_name_holds_a_blank() {
    sandbox box;
    option_table table;
    scripted_services ui;
    desktop_starter starter(QFileInfo(kfo).absolutePath().toStdString(), false);
    main_dialog dialog(table, ui, starter);
    dialog.show();
    fill_the_dialogs_and_go(dialog, box.path(QStringLiteral("my family.ged")));
    QVERIFY(ui.messages.empty());
    QVERIFY(!dialog.isVisible());
    QVERIFY2(wait_for_pages(box.path(QStringLiteral("my site")), expected_pages),
             pages(box.path(QStringLiteral("my site"))).constData());
  }

  void go_runs_the_converter_in_a_terminal_window_when_there_is_one() {
    sandbox box;
    // A terminal that notes its arguments and runs what follows its -e.
    const QString terminal = box.path(QStringLiteral("terminal"));
    write_file(terminal, "#!/bin/sh\nprintf '%s\\n' \"$@\" > terminal.log\nshift\nexec \"$@\"\n");
    QFile::setPermissions(terminal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("TERMINAL", terminal.toUtf8());
    option_table table;
    scripted_services ui;
    desktop_starter starter(QFileInfo(kfo).absolutePath().toStdString(), true);
    main_dialog dialog(table, ui, starter);
    dialog.show();
    fill_the_dialogs_and_go(dialog, QStringLiteral("my family.ged"));
    qunsetenv("TERMINAL");
    QVERIFY(ui.messages.empty());
    QVERIFY(wait_for_pages(box.path(QStringLiteral("my site")), expected_pages));
    QFile log(box.path(QStringLiteral("terminal.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QStringLiteral("-e\n%1\n-f\nKFOOPTS.TMP\n-D\nOUTPUT_PROGRAM=show.tpl\nmy family.ged\n")
                 .arg(QFileInfo(kfo).absoluteFilePath()));
  }
};

QTEST_MAIN(GoTest)
#include "go_test.moc"
