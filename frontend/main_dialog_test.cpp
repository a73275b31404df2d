// KF_DIALOG driven as a user would: typing, Browse, Load, Save, Edit, Go and
// Cancel, with the file dialogs and message boxes answered by a script.
#include "main_dialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "dialog_test_support.h"
#include "option_dialogs.h"
#include "option_files.h"

using namespace kinfolio;

namespace {

// Gives a marker text for a file that cannot be opened, so a comparison fails and prints it. An
// empty array would look like a file that was written empty.
QByteArray read_file(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed open is recorded by QVERIFY, which returns from this helper alone: the calling test
// runs on. The bytes are on disk when the helper returns, since the QFile closes as it goes out of
// scope.
void write_file(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// One dialog over a fresh table, in a temporary current directory, with
// the runtime directory in it.
struct main_fixture {
  // The order of the members matters. The folder comes first, since the runtime path is built from
  // it, and the dialog comes last, so that it is destroyed before the table, the scripted services
  // and the starter it works with.
  QTemporaryDir dir;
  // Read while the members are initialised, before the constructor's body changes the current
  // directory, so this is the directory to go back to.
  QString previous = QDir::currentPath();
  scoped_environment runtime{"XDG_RUNTIME_DIR", (dir.path() + QStringLiteral("/runtime")).toUtf8()};
  option_table table;
  scripted_services ui;
  recording_starter starter;
  std::unique_ptr<main_dialog> dialog;

  // The current directory moves first, so that relative names typed by a test resolve inside the
  // temporary folder. The dialog is shown because tests later check that it stays visible or has
  // gone.
  main_fixture() {
    QDir::setCurrent(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("runtime"));
    dialog = std::make_unique<main_dialog>(table, ui, starter);
    dialog->show();
  }
  // The private folders of runs left in the runtime directory.
  QStringList run_files() const {
    // Names only, without their folder. An empty list means that nothing was left behind.
    return QDir(path(QStringLiteral("runtime"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }
  // kfo's arguments in the one start so far, the template's path shown as T.
  std::vector<std::string> arguments() const {
    // Any count of starts but one gives a single telling entry, such as "<started 0 times>". The
    // comparison in the test then fails with that text, and starts[0] is not read from an empty
    // list.
    if (starter.starts.size() != 1) return {"<started " + std::to_string(starter.starts.size()) + " times>"};
    std::vector<std::string> shown = starter.starts[0].arguments;
    // The template lies in a folder made for the run, so its path differs from run to run. Only an
    // argument equal to the whole path is replaced.
    for (auto& a : shown)
      if (a == starter.starts[0].options_template) a = "T";
    return shown;
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time QTemporaryDir removes it.
  ~main_fixture() { QDir::setCurrent(previous); }
  QString path(const QString& name) const { return dir.filePath(name); }
  QLineEdit* field(int id) const { return dialog->field(id); }
  QString text(int id) const { return field(id)->text(); }
  // Key clicks add to what the field holds, hence the clear. An empty text just empties the field.
  void type(int id, const QString& text) const {
    field(id)->clear();
    QTest::keyClicks(field(id), text);
  }
  void click(int id) const { QTest::mouseClick(dialog->button(id), Qt::LeftButton); }
  QStringList messages() const {
    QStringList out;
    // Title and text are joined so that one comparison covers both. The icon is not included; the
    // test of a failed start checks it directly.
    for (const auto& m : ui.messages) out << m.title + QStringLiteral(": ") + m.text;
    return out;
  }
};

}  // namespace

// Qt Test runs each private slot as a test of its own. The tests share no state: each builds its
// own table, and those that use main_fixture get a new folder and dialog as well.
class MainDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Done without main_fixture, because the table must hold its options before the dialog is
  // constructed: the fixture builds its dialog over an empty one.
  void opening_shows_the_tables_names_and_the_summary() {
    option_table table;
    table.set_option("GEDCOM_FILE", std::optional<std::string_view>("a b.ged"));
    table.set_option("OPTIONS_FILE", std::optional<std::string_view>("x.ini"));
    table.set_option("INDEX_WIDTH", 30);
    scripted_services ui;
    recording_starter starter;
    main_dialog dialog(table, ui, starter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("KINFOLIO --  GEDCOM to HTML Translator"));
    QCOMPARE(dialog.field(main_ids::gedcom_file)->text(), QStringLiteral("a b.ged"));
    QCOMPARE(dialog.field(main_ids::options_file)->text(), QStringLiteral("x.ini"));
    // The two file names are in the table too, but the summary leaves them out. An option in the
    // summary ends with a space, the last one included.
    QCOMPARE(dialog.field(main_ids::summary)->text(), QStringLiteral("-D INDEX_WIDTH=30 "));
    QVERIFY(dialog.field(main_ids::summary)->isReadOnly());
    QVERIFY(!dialog.field(main_ids::gedcom_file)->isReadOnly());
  }

  void browse_for_a_gedcom_file_stores_and_shows_it() {
    main_fixture f;
    // One answer serves one file dialog. Once the answers are used up, the next dialog counts as
    // cancelled, which the second click below relies on.
    f.ui.answers = {f.path("my family.ged")};
    f.click(main_ids::browse_gedcom);
    QCOMPARE(f.text(main_ids::gedcom_file), f.path("my family.ged"));
    QCOMPARE(f.table.get_string("GEDCOM_FILE"), f.path("my family.ged").toStdString());
    // The table is no longer empty here, yet the summary is: GEDCOM_FILE is not one of the options
    // it lists.
    QCOMPARE(f.text(main_ids::summary), QString());
    QCOMPARE(f.ui.asked.size(), 1u);
    QCOMPARE(f.ui.asked[0].save, false);
    QCOMPARE(f.ui.asked[0].filters, (QStringList{"GEDCOM files (*.GED)|*.ged", "All files (*.*)|*.*"}));
    QCOMPARE(f.ui.asked[0].initial_name, QString());

    f.click(main_ids::browse_gedcom);  // cancelled: nothing changes
    // The dialog now starts from the name stored by the first choice, where the first dialog had
    // started from an empty one.
    QCOMPARE(f.ui.asked[1].initial_name, f.path("my family.ged"));
    QCOMPARE(f.text(main_ids::gedcom_file), f.path("my family.ged"));
    QCOMPARE(f.table.get_string("GEDCOM_FILE"), f.path("my family.ged").toStdString());
    QVERIFY(f.ui.messages.empty());
  }

  void load_without_an_options_file_says_so() {
    main_fixture f;
    f.click(main_ids::load);
    QCOMPARE(f.messages(), QStringList{"Error: You must specify an options file"});
    // So does the options Browse button when its dialog is cancelled with the field empty.
    f.click(main_ids::browse_options);
    // The first message is still in the list, so the second click added exactly one. A cancelled
    // Browse goes on to load whatever the field names, and here it names nothing.
    QCOMPARE(f.messages().size(), 2);
    QCOMPARE(f.messages()[1], QStringLiteral("Error: You must specify an options file"));
    QCOMPARE(f.ui.asked[0].filters, (QStringList{"Initialization files (*.INI)|*.ini", "All files (*.*)|*.*"}));
  }

  void save_then_load_restores_every_option_but_the_dialogs_names() {
    main_fixture f;
    // The quote inside the value shows how the file escapes it: a"b is written as "a""b", with the
    // inner quote doubled.
    f.table.set_option("MAILTO", std::optional<std::string_view>("a\"b"));
    f.table.set_option("INDEX_WIDTH", 30);
    // This typed name is replaced by the choice of family.ged below, which is the name that Go
    // must pass at the end.
    f.type(main_ids::gedcom_file, f.path("my family.ged"));
    f.click(main_ids::browse_gedcom);  // cancelled
    f.ui.answers = {f.path("family.ged")};
    f.click(main_ids::browse_gedcom);
    f.type(main_ids::options_file, QStringLiteral("typed.ini"));
    f.type(main_ids::additional_options, QStringLiteral("-D LANGUAGE=French"));
    f.ui.answers = {f.path("saved.ini")};
    f.click(main_ids::save);
    QCOMPARE(f.ui.asked.back().save, true);
    // Save proposes the name typed in the field, although the table does not hold it.
    QCOMPARE(f.ui.asked.back().initial_name, QStringLiteral("typed.ini"));
    // Strings are quoted and integers are bare. The text of the additional options is saved from
    // its field, while GEDCOM_FILE and OPTIONS_FILE stay out of the file although the table holds
    // both.
    QCOMPARE(read_file(f.path("saved.ini")),
             QByteArray("MAILTO=\"a\"\"b\"\nINDEX_WIDTH=30\nADDITIONAL_OPTIONS=\"-D LANGUAGE=French\"\n"));
    // The field and the summary stay as they were until a Load.
    QCOMPARE(f.text(main_ids::options_file), QStringLiteral("typed.ini"));
    QCOMPARE(f.text(main_ids::summary), QStringLiteral("-D MAILTO=a\"b -D INDEX_WIDTH=30 "));
    // Table and field differ at this point: the table has the name chosen in the dialog, the field
    // still has typed.ini.
    QCOMPARE(f.table.get_string("OPTIONS_FILE"), f.path("saved.ini").toStdString());

    // The table and the fields are changed after the save, so the values checked below can only
    // have come from the file: 30 must replace 99, and the emptied field must fill again.
    f.table.set_option("INDEX_WIDTH", 99);
    f.type(main_ids::additional_options, QString());
    f.type(main_ids::options_file, f.path("saved.ini"));
    f.click(main_ids::load);
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(f.table.get_integer("INDEX_WIDTH"), 30);
    // Loading replaces the whole table. The file lists neither name, so both are gone from the
    // table afterwards.
    QCOMPARE(f.table.get_string("GEDCOM_FILE"), std::nullopt);
    QCOMPARE(f.table.get_string("OPTIONS_FILE"), std::nullopt);
    QCOMPARE(f.text(main_ids::additional_options), QStringLiteral("-D LANGUAGE=French"));
    // ADDITIONAL_OPTIONS shows as its bare text at the end, without its own name and without a
    // closing space.
    QCOMPARE(f.text(main_ids::summary), QStringLiteral("-D MAILTO=a\"b -D INDEX_WIDTH=30 -D LANGUAGE=French"));
    // The GEDCOM field keeps its text, and Go still passes it.
    QCOMPARE(f.text(main_ids::gedcom_file), f.path("family.ged"));
    f.click(main_ids::go);
    // The GEDCOM name comes from the field, as the table has lost it. MAILTO and INDEX_WIDTH are
    // not arguments; table options reach kfo through the template.
    QCOMPARE(f.arguments(),
             (std::vector<std::string>{"-f", "T", "-D", "LANGUAGE=French", f.path("family.ged").toStdString()}));
  }

  void browse_for_an_options_file_loads_it() {
    main_fixture f;
    write_file(f.path("chosen.ini"), "LANGUAGE=\"German\"\nADDITIONAL_OPTIONS=\"-D A=1\"\n");
    f.ui.answers = {f.path("chosen.ini")};
    f.click(main_ids::browse_options);
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(f.text(main_ids::options_file), f.path("chosen.ini"));
    QCOMPARE(f.text(main_ids::summary), QStringLiteral("-D LANGUAGE=German -D A=1"));
    // Cancelled with a name in the field: that file is loaded again.
    f.table.set_option("EXTRA", 1);
    f.click(main_ids::browse_options);
    QCOMPARE(f.ui.asked.back().initial_name, QString());  // loading dropped OPTIONS_FILE from the table
    QCOMPARE(f.table.get_integer("EXTRA"), std::nullopt);
    QCOMPARE(f.text(main_ids::summary), QStringLiteral("-D LANGUAGE=German -D A=1"));
  }

  void bad_options_files_give_their_message_and_the_dialog_stays_usable() {
    main_fixture f;
    // A folder with a fitting name exists but cannot be read as a file, so it takes the same path
    // as a name that does not exist.
    QDir(f.dir.path()).mkdir(QStringLiteral("folder.ini"));
    write_file(f.path("good.ini"), "A=1\n");
    // The length is given because the bytes contain zeros, which would end a C string early. The
    // literal is split after \x7f because the E that follows is a hexadecimal digit and would be
    // read as part of the escape.
    write_file(f.path("binary.ini"), QByteArray("\x7f"
                                                "ELF\x02\x01\x01\0\0\0\n\0\0=",
                                                14));
    // A value of 1048576 characters is cut to its first 127, and the line after it is still read
    // as B=2.
    write_file(f.path("long.ini"), "A=\"" + QByteArray(1 << 20, 'x') + "\"\nB=2\n\n");
    // The last line has no line break. It is not accepted, so B is lost while A, read before it,
    // stays.
    write_file(f.path("unfinished.ini"), "A=1\nB=\"two\"");
    write_file(f.path("empty-line.ini"), "A=1\n\nB=2\n");
    struct example {
      QString file;
      QString message;
      QString summary;
    };
    // The summaries tell two kinds of failure apart. A file that cannot be opened leaves the old
    // options, so KEPT remains. A file that opens replaces them first and then keeps what was read
    // before the bad place: A=1 for the file with an empty line, nothing for the binary one.
    const example examples[] = {
        {f.path("missing.ini"), "Error: Unable to open options file", "-D KEPT=1 "},
        {f.path("folder.ini"), "Error: Unable to open options file", "-D KEPT=1 "},
        {f.path("binary.ini"), "Error: Options file in incorrect format", ""},
        {f.path("long.ini"), "Error: Options file in incorrect format", "-D A=" + QString(127, 'x') + " -D B=2 "},
        {f.path("unfinished.ini"), "Error: Options file in incorrect format", "-D A=1 "},
        {f.path("empty-line.ini"), "Error: Options file in incorrect format", "-D A=1 "},
    };
    for (const auto& e : examples) {
      // Each round starts from the same single option and no messages, so a row's result does not
      // depend on the row before it.
      f.table.clear_options();
      f.table.set_option("KEPT", 1);
      f.ui.messages.clear();
      f.type(main_ids::options_file, e.file);
      f.click(main_ids::load);
      QCOMPARE(f.messages(), QStringList{e.message});
      QCOMPARE(f.text(main_ids::summary), e.summary);
      QVERIFY(f.dialog->isVisible());
    }
    // After all the failures the same dialog must still load a good file, silently.
    f.ui.messages.clear();
    f.type(main_ids::options_file, f.path("good.ini"));
    f.click(main_ids::load);
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(f.text(main_ids::summary), QStringLiteral("-D A=1 "));
  }

  void more_than_a_hundred_options_load_the_first_hundred() {
    main_fixture f;
    QByteArray many;
    // Gives the lines N0=0 to N119=119. N99 is the hundredth, and the twenty after it are dropped
    // without a message.
    for (int i = 0; i < 120; ++i) many += "N" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    write_file(f.path("many.ini"), many);
    f.type(main_ids::options_file, f.path("many.ini"));
    f.click(main_ids::load);
    QVERIFY(f.ui.messages.empty());
    QVERIFY(f.text(main_ids::summary).endsWith(QStringLiteral("-D N99=99 ")));
  }

  void save_that_cannot_write_says_so_and_stays_open() {
    main_fixture f;
    QDir(f.dir.path()).mkdir(QStringLiteral("folder.ini"));
    // The three targets fail at different points. The folder and the path through a folder that
    // does not exist cannot be opened for writing; /dev/full opens, but the write fails for lack
    // of space, so errors after the opening must be noticed too.
    for (const QString& target : {f.path("folder.ini"), f.path("no/dir.ini"), QStringLiteral("/dev/full")}) {
      f.ui.messages.clear();
      f.ui.answers = {target};
      f.click(main_ids::save);
      QCOMPARE(f.messages(), QStringList{"Error: Unable to save options"});
      QVERIFY(f.dialog->isVisible());
    }
    f.click(main_ids::save);  // cancelled
    // The one message is from the last round of the loop. A cancelled Save adds none.
    QCOMPARE(f.ui.messages.size(), 1u);
  }

  void edit_opens_the_options_dialog_and_refreshes_the_summary() {
    main_fixture f;
    // Set behind the dialog's back, so the field can show this name only if closing Edit refreshes
    // it from the table.
    f.table.set_option("OPTIONS_FILE", std::optional<std::string_view>("from edit.ini"));
    // Must be in place before the click: the options dialog is modal, so the click does not return
    // until that dialog has been closed.
    on_modal<edit_options_dialog> act([](edit_options_dialog& d) {
      QTest::keyClicks(d.field(edit_ids::destination), QStringLiteral("my site"));
      QTest::mouseClick(d.button(edit_ids::ok), Qt::LeftButton);
    });
    f.click(main_ids::edit);
    QVERIFY(act.acted());
    QCOMPARE(f.text(main_ids::options_file), QStringLiteral("from edit.ini"));
    QCOMPARE(f.text(main_ids::summary), QStringLiteral("-D DESTINATION_DIRECTORY=my site "));
    QVERIFY(f.dialog->isVisible());
  }

  void go_with_empty_fields_passes_only_the_options_template() {
    main_fixture f;
    // Made before the click, as a spy records only the signals sent after its construction.
    QSignalSpy finished(f.dialog.get(), &QDialog::finished);
    f.click(main_ids::go);
    QCOMPARE(f.arguments(), (std::vector<std::string>{"-f", "T"}));
    // An empty table still gives a complete, empty block, so kfo gets a template in every run.
    QCOMPARE(f.starter.options_templates[0], "define set_options {\n}\n");
    // Out of the user's way: in a private folder of the runtime directory,
    // which the launch removes after the run; kfo runs where the front end does.
    const converter_launch& launch = f.starter.starts[0];
    // The recording starter runs no converter, so the folder made for this run is still there to
    // be looked at.
    QCOMPARE(f.run_files().size(), 1);
    QCOMPARE(QString::fromStdString(launch.run_files), f.path(QStringLiteral("runtime/") + f.run_files()[0]));
    QCOMPARE(QString::fromStdString(launch.options_template),
             QString::fromStdString(launch.run_files) + "/KFOOPTS.TMP");
    QCOMPARE(QString::fromStdString(launch.run_folder), f.dir.path());
    // With no DESTINATION_DIRECTORY in the table, the site folder is html below the folder kfo
    // runs in.
    QCOMPARE(QString::fromStdString(launch.site_folder), f.path(QStringLiteral("html")));
    QVERIFY(!QFile::exists(f.path("KFOOPTS.TMP")));
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(finished.size(), 1);
    QVERIFY(!f.dialog->isVisible());
  }

  void go_writes_the_template_and_passes_the_fields() {
    main_fixture f;
    QDir(f.dir.path()).mkdir(QStringLiteral("genealogy"));
    // The backslashes show the template's escaping: each one is doubled in the expected text, and
    // quotes get a backslash before them.
    f.table.set_option("OUTPUT_PROGRAM", std::optional<std::string_view>("C:\\KFO\\A.KFO"));
    f.type(main_ids::gedcom_file, QStringLiteral("genealogy/My Family.ged"));
    f.type(main_ids::additional_options, QStringLiteral(" -D X=\"two words\"  -v"));
    f.ui.answers = {f.path("x.ini")};
    f.click(main_ids::save);                                          // ADDITIONAL_OPTIONS joins the table
    QTest::keyClick(f.field(main_ids::gedcom_file), Qt::Key_Return);  // Enter presses Go
    QCOMPARE(f.starter.options_templates.size(), 1u);
    QCOMPARE(f.starter.options_templates[0],
             "define set_options {\n"
             "\tset OUTPUT_PROGRAM to \"C:\\\\KFO\\\\A.KFO\"\n"
             "\tset ADDITIONAL_OPTIONS to \" -D X=\\\"two words\\\"  -v\"\n"
             "}\n");
    // Quotes hold "two words" together and are then dropped, and the leading and doubled spaces
    // make no empty arguments. The GEDCOM name becomes absolute because kfo runs in the genealogy
    // folder, where the relative name would point to genealogy/genealogy.
    QCOMPARE(f.arguments(), (std::vector<std::string>{"-f", "T", "-D", "X=two words", "-v",
                                                      f.path("genealogy/My Family.ged").toStdString()}));
    // The site lands beside the GEDCOM file.
    QCOMPARE(QString::fromStdString(f.starter.starts[0].run_folder), f.path("genealogy"));
    QCOMPARE(QString::fromStdString(f.starter.starts[0].site_folder), f.path("genealogy/html"));
  }

  void go_that_cannot_write_the_template_says_so_and_ends() {
    main_fixture f;
    // Not even root makes a folder in /proc.
    scoped_environment nowhere("XDG_RUNTIME_DIR", "/proc");
    QSignalSpy finished(f.dialog.get(), &QDialog::finished);
    f.click(main_ids::go);
    QCOMPARE(f.messages(), QStringList{"Error: Unable to write options template"});
    QVERIFY(f.starter.starts.empty());
    // The dialog ends after the message; it does not stay open for another try.
    QCOMPARE(finished.size(), 1);
  }

  void go_whose_start_fails_shows_the_error_with_the_systems_words_and_ends() {
    main_fixture f;
    // The recorded start reports failure with the system's error number. The message shows both
    // that number, 2, and the system's text for it.
    f.starter.outcome = {false, ENOENT};
    f.click(main_ids::go);
    QCOMPARE(f.ui.messages.size(), 1u);
    QCOMPARE(f.ui.messages[0].title, QStringLiteral("GEDCOM to HTML Translator"));
    QCOMPARE(f.ui.messages[0].text,
             QStringLiteral("The application kfo could not be executed (error 2).\nNo such file or directory"));
    QVERIFY(f.ui.messages[0].icon == message_icon::information);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.run_files(), QStringList());  // nothing is left behind
  }

  void a_converter_that_cannot_be_found_is_error_2() {
    QTemporaryDir empty;
    // The real starter, not the recording one. Both its folder and PATH point to an empty
    // directory, so a kfo installed on the machine cannot be found.
    desktop_starter starter(empty.path().toStdString(), true);
    scoped_environment path("PATH", empty.path().toUtf8());
    converter_launch launch;
    launch.run_files = empty.path().toStdString();
    start_outcome outcome = starter.start(launch);
    QVERIFY(!outcome.started);
    QCOMPARE(outcome.error, 2);
  }

  void the_summary_shows_its_start() {
    main_fixture f;
    // Thirty options make the summary long enough to tell its start from its end. They are saved
    // and loaded because a change made directly in the table does not by itself reach the summary
    // field.
    for (int i = 0; i < 30; ++i) f.table.set_option("OPTION_" + std::to_string(i), i);
    f.type(main_ids::additional_options, QStringLiteral("-D LAST=1"));
    f.ui.answers = {f.path("s.ini")};
    f.click(main_ids::save);
    f.type(main_ids::options_file, f.path("s.ini"));
    f.click(main_ids::load);
    QVERIFY(f.text(main_ids::summary).startsWith(QStringLiteral("-D OPTION_0=0 -D OPTION_1=1 ")));
    QVERIFY(f.text(main_ids::summary).endsWith(QStringLiteral("-D LAST=1")));
    // A line edit scrolls to keep its cursor in view: at 0, the start shows.
    QCOMPARE(f.field(main_ids::summary)->cursorPosition(), 0);
  }

  void cancel_and_escape_end_without_writing() {
    // Both ways out get their own fixture, since the first one ends its dialog. Escape is pressed
    // inside a line edit to show that it reaches the dialog from there.
    for (bool escape : {false, true}) {
      main_fixture f;
      QSignalSpy finished(f.dialog.get(), &QDialog::finished);
      if (escape)
        QTest::keyClick(f.field(main_ids::additional_options), Qt::Key_Escape);
      else
        f.click(cancel_id);
      QCOMPARE(finished.size(), 1);
      QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
      QVERIFY(f.starter.starts.empty());
      QVERIFY(!QFile::exists(f.path("KFOOPTS.TMP")));
      QCOMPARE(f.run_files(), QStringList());
    }
  }

  void fields_give_their_first_1023_characters() {
    main_fixture f;
    // Of 1500 characters in a field, 1023 are used. The GEDCOM name is cut before it is joined to
    // the current directory, so the whole path may be longer than 1023.
    f.field(main_ids::gedcom_file)->setText(QString(1500, QLatin1Char('g')));
    f.field(main_ids::additional_options)->setText(QString(1500, QLatin1Char('a')));
    f.click(main_ids::go);
    QCOMPARE(f.arguments(), (std::vector<std::string>{"-f", "T", std::string(1023, 'a'),
                                                      f.path(QString(1023, QLatin1Char('g'))).toStdString()}));
  }

  void text_pasted_with_line_breaks_keeps_its_first_line() {
    main_fixture f;
    // Both kinds of line break are tried. With \r\n the carriage return must go as well, or it
    // would stay at the end of the first line.
    for (const char* pasted : {"-D A=1\n-D B=2", "-D A=1\r\n-D B=2"}) {
      f.field(main_ids::additional_options)->clear();
      f.field(main_ids::additional_options)->insert(QString::fromLatin1(pasted));
      f.ui.answers = {f.path("lines.ini")};
      f.click(main_ids::save);
      QCOMPARE(read_file(f.path("lines.ini")), QByteArray("ADDITIONAL_OPTIONS=\"-D A=1\"\n"));
    }
  }
};

// The generated main creates the QApplication that widgets need and runs the test class. The moc
// output is included below because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(MainDialogTest)
#include "main_dialog_test.moc"
