// The front end and the real converter together: kfo reads the options
// template that the front end writes, Go runs kfo in the GEDCOM file's
// folder, and the terminal window stays open on the outcome until Enter.
// The terminal and xdg-open are stand-ins that note what they are given.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include <QUrl>

#include "dialog_test_support.h"
#include "main_dialog.h"
#include "option_dialogs.h"
#include "option_files.h"

using namespace kinfolio;

namespace {

// Prints the options under test while initialising, a line for the index
// (so the site has a first page) and one line per person on the pages.
const char* const show_program =
    "define do_initialize {\n"
    "  print \"LANGUAGE=\" LANGUAGE \" QUOTED=[\" QUOTED \"] SLASHED=[\" SLASHED \"] HASH=[\" HASH \"]\" ;\n"
    "  print \"NEGATIVE=\" NEGATIVE \" ADDITIONAL_OPTIONS=[\" ADDITIONAL_OPTIONS \"]\" ;\n"
    "  print \"SITE_STYLE=[\" SITE_STYLE \"] LIVING_CUTOFF_YEAR=\" LIVING_CUTOFF_YEAR ;\n"
    "}\n"
    "define do_individuals first local i {\n"
    "  for i in first do\n"
    "    print \"PERSON \" i.name.fullname \" LANGUAGE=\" LANGUAGE ,\n"
    "    if i.living then\n"
    "      print \" living\" ,\n"
    "    end\n"
    "    print ;\n"
    "  end\n"
    "}\n"
    "define do_index first {\n  print \"INDEX\" ;\n}\n"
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

// A terminal window for the tests: it notes its arguments, runs what follows
// its -e with the keyboard read from the FIFO "enter" beside it (opened for
// reading and writing, so that opening it waits for nobody), keeps what the
// window shows in window.log and notes when the window closes.
const char* const stand_in_terminal =
    "#!/bin/sh\n"
    "here=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$@\" > \"$here/terminal.args\"\n"
    "shift\n"
    "\"$@\" 0<> \"$here/enter\" > \"$here/window.log\" 2>&1\n"
    "echo \"[window closed, status $?]\" >> \"$here/window.log\"\n";

// The desktop's opener: notes the address it is asked to open.
const char* const stand_in_opener = "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/opened\"\n";

const QString kfo = QStringLiteral(KFO_EXECUTABLE);

void write_file(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray read_file(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_program(const QString& path, const char* text) {
  write_file(path, text);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Everything on the pages below `site`, in file-name order.
QByteArray pages(const QString& site) {
  QStringList files;
  QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  QByteArray text;
  for (const QString& name : files) text += read_file(name);
  return text;
}

// Waits up to two minutes for `done` to hold.
template <class Condition>
bool eventually(Condition done) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 120000) {
    if (done()) return true;
    QTest::qWait(50);
  }
  return false;
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The desktop of the tests: the front end's current folder (the home
// folder, where a desktop entry starts it), the folder of the GEDCOM file
// and its output program, the runtime directory, and the stand-ins on PATH.
struct sandbox {
  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/kinfolio go XXXXXX")};
  QString previous = QDir::currentPath();
  QString home = dir.filePath(QStringLiteral("home"));
  QString family = dir.filePath(QStringLiteral("genealogy folder"));
  QString runtime = dir.filePath(QStringLiteral("runtime"));
  QString bin = dir.filePath(QStringLiteral("bin"));
  QString gedcom = family + QStringLiteral("/my family.ged");
  scoped_environment runtime_dir{"XDG_RUNTIME_DIR", runtime.toUtf8()};
  scoped_environment path{"PATH", (bin + QLatin1Char(':') + qEnvironmentVariable("PATH")).toUtf8()};
  scoped_environment terminal{"TERMINAL", (bin + QStringLiteral("/terminal")).toUtf8()};

  sandbox() {
    for (const QString& d : {home, family, runtime, bin}) QDir().mkpath(d);
    QDir::setCurrent(home);
    write_file(family + QStringLiteral("/show.tpl"), show_program);
    write_file(gedcom, two_persons);
    write_program(bin + QStringLiteral("/terminal"), stand_in_terminal);
    write_program(bin + QStringLiteral("/xdg-open"), stand_in_opener);
    QVERIFY(::mkfifo(QFile::encodeName(bin + QStringLiteral("/enter")).constData(), 0600) == 0);
  }
  ~sandbox() { QDir::setCurrent(previous); }
  QByteArray window() const { return read_file(bin + QStringLiteral("/window.log")); }
  bool window_closed() const { return window().contains("[window closed"); }

  // Types into the window once kfo has ended and the window asks for
  // Enter: the keyboard is the FIFO, open for writing once the terminal
  // reads it.
  bool type_in_window(const QByteArray& keys) const {
    const QByteArray fifo = QFile::encodeName(bin + QStringLiteral("/enter"));
    int fd = -1;
    if (!eventually([&] { return (fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK)) >= 0; })) return false;
    bool written = ::write(fd, keys.constData(), std::size_t(keys.size())) == keys.size();
    ::close(fd);
    return written;
  }
};

const QByteArray expected_pages =
    "PERSON Anna  BERG  LANGUAGE=French living\nPERSON Carl  DAHL  LANGUAGE=French\nINDEX\n";

// Sets options through the dialogs, as a user would: the GEDCOM file by
// Browse, the output program as an additional option, and in More Options
// French, the modern style, the cutoff year 1840 and `files_per_directory`.
void fill_the_dialogs(main_dialog& dialog, scripted_services& ui, const sandbox& box,
                      const QString& files_per_directory) {
  ui.answers = {box.gedcom};
  press(dialog.button(main_ids::browse_gedcom));
  QTest::keyClicks(dialog.field(main_ids::additional_options), QStringLiteral("-D OUTPUT_PROGRAM=\"show.tpl\""));
  on_modal<more_options_dialog> more([&](more_options_dialog& d) {
    QTest::keyClicks(d.field(more_ids::language), QStringLiteral("French"));
    QTest::keyClicks(d.field(more_ids::files_per_directory), files_per_directory);
    press(d.button(more_ids::modern_style));
    QTest::keyClicks(d.field(more_ids::living_cutoff_year), QStringLiteral("1840"));
    press(d.button(more_ids::ok));
  });
  on_modal<edit_options_dialog> edit([](edit_options_dialog& d) {
    press(d.button(edit_ids::more_options));
    press(d.button(edit_ids::ok));
  });
  press(dialog.button(main_ids::edit));
  QVERIFY(edit.acted());
  QVERIFY(more.acted());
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
    table.set_option("SITE_STYLE", std::optional<std::string_view>("classic"));
    table.set_option("LIVING_CUTOFF_YEAR", 1840);
    QCOMPARE(write_options_template(table, (box.family + QStringLiteral("/KFOOPTS.TMP")).toStdString()), std::nullopt);

    QProcess run;
    run.setWorkingDirectory(box.family);
    run.start(kfo, {"-f", "KFOOPTS.TMP", "my family.ged"});
    QVERIFY(run.waitForFinished(120000));
    const QByteArray out = run.readAllStandardOutput();
    const QByteArray err = run.readAllStandardError();
    QVERIFY2(run.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("Unrecognized character"), err.constData());
    QVERIFY2(out.contains("LANGUAGE=French QUOTED=[a\"b] SLASHED=[C:\\temp\\new\\] HASH=[x # y\t}]\n"
                          "NEGATIVE=-12 ADDITIONAL_OPTIONS=[-D X=\"1\"]\n"
                          "SITE_STYLE=[classic] LIVING_CUTOFF_YEAR=1840\n"),
             out.constData());
    QCOMPARE(pages(box.family + QStringLiteral("/my site")), expected_pages);
  }

  // Without a terminal the run goes on unseen, and its site still lands
  // beside the GEDCOM file, whose name holds a blank.
  void go_without_a_terminal_puts_the_site_beside_the_gedcom_file() {
    sandbox box;
    option_table table;
    scripted_services ui;
    desktop_starter starter(QFileInfo(kfo).absolutePath().toStdString(), false);
    main_dialog dialog(table, ui, starter);
    dialog.show();
    fill_the_dialogs(dialog, ui, box, QString());
    press(dialog.button(main_ids::go));
    QVERIFY(ui.messages.empty());
    QVERIFY(!dialog.isVisible());
    const QString site = box.family + QStringLiteral("/html");
    QVERIFY2(eventually([&] { return pages(site) == expected_pages && entries(box.runtime).isEmpty(); }),
             pages(site).constData());
    QCOMPARE(entries(box.home), QStringList());
    QVERIFY(!QFile::exists(box.bin + QStringLiteral("/terminal.args")));
  }

  // A run that succeeds: the options round-trip through a saved options
  // file, kfo runs in the GEDCOM file's folder in the terminal window, and
  // the window stays open on the outcome, offers the site to the browser and
  // closes on Enter.
  void a_run_that_succeeds_reports_where_the_site_is_and_waits_for_enter() {
    sandbox box;
    option_table table;
    scripted_services ui;
    desktop_starter starter(QFileInfo(kfo).absolutePath().toStdString(), true);
    main_dialog dialog(table, ui, starter);
    dialog.show();
    fill_the_dialogs(dialog, ui, box, QString());
    const QString saved = box.home + QStringLiteral("/family options");
    ui.answers = {saved};
    press(dialog.button(main_ids::save));
    QCOMPARE(
        read_file(saved),
        QByteArray("LIVING_CUTOFF_YEAR=1840\nLANGUAGE=\"French\"\nCASE_FOLD_LINKS=\"NONE\"\nSITE_STYLE=\"modern\"\n"
                   "FAMILY_GROUPS=0\nADDITIONAL_OPTIONS=\"-D OUTPUT_PROGRAM=\"\"show.tpl\"\"\"\n"));
    table.clear_options();
    dialog.field(main_ids::options_file)->setText(saved);
    press(dialog.button(main_ids::load));
    QVERIFY(ui.messages.empty());
    QCOMPARE(dialog.field(main_ids::summary)->text(),
             QStringLiteral("-D LIVING_CUTOFF_YEAR=1840 -D LANGUAGE=French -D CASE_FOLD_LINKS=NONE "
                            "-D SITE_STYLE=modern -D FAMILY_GROUPS=0 -D OUTPUT_PROGRAM=\"show.tpl\""));
    press(dialog.button(main_ids::go));
    QVERIFY(ui.messages.empty());

    QVERIFY2(eventually([&] { return box.window().contains("Press Enter"); }), box.window().constData());
    const QString site = box.family + QStringLiteral("/html");
    const QByteArray address = "file://" + QUrl::fromLocalFile(site).toEncoded().mid(7) + "/persons.htm";
    const QByteArray window = box.window();
    QVERIFY2(window.startsWith("kinfolio: kfo runs in " + QFile::encodeName(box.family) + "\n\n"), window);
    QVERIFY2(window.contains("SITE_STYLE=[modern] LIVING_CUTOFF_YEAR=1840\n"), window);
    QVERIFY2(window.contains("\nProcessing complete\n\nkfo finished (status 0).\nThe site is in " +
                             QFile::encodeName(site) + "\nIts address: " + address + "\n"),
             window);
    QVERIFY(address.contains("genealogy%20folder"));
    QCOMPARE(pages(site), expected_pages);
    // Nothing in the home folder, and the run's own files are gone.
    QCOMPARE(entries(box.home), QStringList{"family options"});
    QCOMPARE(entries(box.runtime), QStringList());
    // The window waits for Enter.
    QTest::qWait(300);
    QVERIFY(!box.window_closed());

    QVERIFY(box.type_in_window("o\n\n"));
    QVERIFY2(eventually([&] { return box.window_closed(); }), box.window().constData());
    QVERIFY(box.window().endsWith("Opening " + address + "\n" +
                                  "Press Enter to close, or o and Enter to open the site in a browser: "
                                  "[window closed, status 0]\n"));
    QVERIFY(eventually([&] { return read_file(box.bin + QStringLiteral("/opened")) == address + "\n"; }));
    // kfo got the template's path and the GEDCOM file, each one argument.
    const QList<QByteArray> args = read_file(box.bin + QStringLiteral("/terminal.args")).split('\n');
    QCOMPARE(args.mid(0, 2), (QList<QByteArray>{"-e", "/bin/sh"}));
    QVERIFY(args.contains(QFile::encodeName(box.gedcom)));
    QVERIFY(args.contains(QFile::encodeName(QFileInfo(kfo).absoluteFilePath())));
  }

  // A run that fails: 65535 files per directory, which the field shows
  // whole and kfo refuses; the window keeps kfo's message and the status.
  void a_run_that_fails_keeps_the_message_and_the_status_until_enter() {
    sandbox box;
    option_table table;
    scripted_services ui;
    desktop_starter starter(QFileInfo(kfo).absolutePath().toStdString(), true);
    main_dialog dialog(table, ui, starter);
    dialog.show();
    fill_the_dialogs(dialog, ui, box, QStringLiteral("65535"));
    QCOMPARE(table.get_integer("FILES_PER_DIRECTORY"), 65535);
    press(dialog.button(main_ids::go));
    QVERIFY(ui.messages.empty());

    QVERIFY2(eventually([&] { return box.window().contains("Press Enter"); }), box.window().constData());
    const QString site = box.family + QStringLiteral("/html");
    QVERIFY2(box.window().contains("Out-of-range value for FILES_PER_DIRECTORY\n\n"
                                   "kfo stopped with status 1; its messages above say why.\n"
                                   "No site was written; it would be in " +
                                   QFile::encodeName(site) + "\nPress Enter to close: "),
             box.window().constData());
    QTest::qWait(300);
    QVERIFY(!box.window_closed());
    QVERIFY(box.type_in_window("\n"));
    QVERIFY2(eventually([&] { return box.window_closed(); }), box.window().constData());
    QVERIFY(box.window().endsWith("[window closed, status 1]\n"));
    QCOMPARE(entries(box.home), QStringList());
    QCOMPARE(entries(box.runtime), QStringList());
    QVERIFY(!QFile::exists(box.bin + QStringLiteral("/opened")));
  }
};

QTEST_MAIN(GoTest)
#include "go_test.moc"
