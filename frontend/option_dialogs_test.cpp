// KF_OPTS and KF_OPTS1 driven as a user would.
#include "option_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "dialog_test_support.h"
#include "option_files.h"

using namespace kinfolio;

namespace {

// Wraps a literal in the type that set_option takes for strings; numbers are passed to it
// directly.
std::optional<std::string_view> text(const char* s) { return std::string_view(s); }

void click(built_dialog& d, int id) { press(d.button(id)); }

void type(built_dialog& d, int id, const QString& s) {
  // Without the clear, the typed characters would be added to the value that the dialog already
  // shows.
  d.field(id)->clear();
  QTest::keyClicks(d.field(id), s);
}

// The ids of the checked buttons among these.
QList<int> checked(built_dialog& d, std::initializer_list<int> ids) {
  // The result follows the order of the ids passed in, not the order on the screen, so it can be
  // compared with a fixed list. An empty list means that the group has no chosen button.
  QList<int> on;
  for (int id : ids)
    if (d.button(id)->isChecked()) on << id;
  return on;
}

// The on/off switches of More Options. With an empty table all of them are checked, so the tests
// look for the ones that are not.
constexpr int check_boxes[] = {more_ids::output_individuals, more_ids::output_index,       more_ids::output_sources,
                               more_ids::output_notes,       more_ids::cont_means_break,   more_ids::stable_filenames,
                               more_ids::output_mustra,      more_ids::upper_case_surnames};
// The field that a label names: the nearest on its right at its height, or
// else the nearest below it.
QLineEdit* labelled_field(built_dialog& d, const char* label_text) {
  QLabel* label = nullptr;
  for (QLabel* l : d.findChildren<QLabel*>())
    if (l->text() == QLatin1String(label_text)) label = l;
  if (!label) return nullptr;
  const QRect l = label->geometry();
  QLineEdit* beside = nullptr;
  QLineEdit* below = nullptr;
  for (QLineEdit* f : d.findChildren<QLineEdit*>()) {
    const QRect r = f->geometry();
    // Beside means wholly to the right of the label and sharing at least one row of pixels with
    // it. The leftmost such field is the nearest.
    if (r.left() > l.right() && r.top() <= l.bottom() && r.bottom() >= l.top()) {
      if (!beside || r.left() < beside->geometry().left()) beside = f;
    } else if (r.top() > l.bottom() && r.left() <= l.right() && r.right() >= l.left()) {
      // Below means under the label and sharing at least one column of pixels with it. Here the
      // topmost field is the nearest.
      if (!below || r.top() < below->geometry().top()) below = f;
    }
  }
  // A field beside the label wins even when one below it is closer.
  return beside ? beside : below;
}

// The text must match exactly, so an ampersand that marks a shortcut key in a button's text would
// prevent a match.
QAbstractButton* button_with_text(built_dialog& d, const char* text) {
  for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
    if (b->text() == QLatin1String(text)) return b;
  return nullptr;
}

// The order is that of the buttons in the group, and checked() returns its result in the same
// order. The key test below moves through the buttons in this sequence.
const std::initializer_list<int> case_ids = {more_ids::case_upper, more_ids::case_lower, more_ids::case_none};
const std::initializer_list<int> style_ids = {more_ids::individuals, more_ids::family_group_sheet};
const std::initializer_list<int> site_ids = {more_ids::classic_style, more_ids::modern_style};

}  // namespace

// The tests need no order: each one creates its table first and then the dialogs over it, so no
// option carries over from one test to the next.
class OptionDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void edit_options_shows_and_stores_its_four_strings() {
    option_table table;
    // The options are set before the dialog is made, because the dialog reads the table in its
    // constructor and does not follow later changes.
    table.set_option("OUTPUT_PROGRAM", text("mine.kfo"));
    table.set_option("HOMEPAGE", 5);  // not a string: not shown, but replaced on OK
    table.set_option("MAILTO", text("me@example.org"));
    scripted_services ui;
    edit_options_dialog d(table, ui, nullptr);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("KINFOLIO: Edit Options"));
    QCOMPARE(d.field(edit_ids::output_program)->text(), QStringLiteral("mine.kfo"));
    QCOMPARE(d.field(edit_ids::homepage)->text(), QString());
    type(d, edit_ids::destination, QStringLiteral("my site"));
    type(d, edit_ids::homepage, QStringLiteral("http://example.org/"));
    // An emptied text field removes its option on OK, so MAILTO must be absent from the summary
    // below.
    type(d, edit_ids::mailto, QString());
    click(d, edit_ids::ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // HOMEPAGE keeps its place although its value changes from an integer to a string.
    // DESTINATION_DIRECTORY is new and comes after it.
    QCOMPARE(table.options_summary(), QByteArray("-D OUTPUT_PROGRAM=mine.kfo -D HOMEPAGE=http://example.org/ "
                                                 "-D DESTINATION_DIRECTORY=my site ")
                                          .toStdString());
  }

  void browse_stores_at_once_and_cancel_keeps_the_rest() {
    option_table table;
    table.set_option("DESTINATION_DIRECTORY", text("html"));
    scripted_services ui;
    // A path with a space, to show that it is stored and displayed as one unquoted string.
    ui.answers = {QStringLiteral("/tmp/new program.kfo")};
    edit_options_dialog d(table, ui, nullptr);
    d.show();
    click(d, edit_ids::browse);
    QCOMPARE(ui.asked.size(), 1u);
    // The example programs, and what kfo -t writes, are .tpl files.
    QCOMPARE(ui.asked[0].filters, (QStringList{"Output programs (*.KFO, *.TPL)|*.kfo *.tpl", "All files (*.*)|*.*"}));
    QCOMPARE(d.field(edit_ids::output_program)->text(), QStringLiteral("/tmp/new program.kfo"));
    type(d, edit_ids::destination, QStringLiteral("elsewhere"));
    // Escape is pressed in the field that was just edited. It rejects the dialog, so the typed
    // "elsewhere" must not reach the table.
    QTest::keyClick(d.field(edit_ids::destination), Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Browse wrote this before the Escape, so rejecting the dialog does not take it back, while
    // the typed directory is dropped.
    QCOMPARE(table.get_string("OUTPUT_PROGRAM"), "/tmp/new program.kfo");
    QCOMPARE(table.get_string("DESTINATION_DIRECTORY"), "html");
    // The dialog is closed by now, but the object still exists and its button still works. The
    // single scripted answer has been used, so this file dialog counts as cancelled.
    click(d, edit_ids::browse);  // cancelled: the option stays
    QCOMPARE(table.get_string("OUTPUT_PROGRAM"), "/tmp/new program.kfo");
  }

  void more_options_opens_over_edit_options() {
    option_table table;
    scripted_services ui;
    edit_options_dialog d(table, ui, nullptr);
    d.show();
    // Prepared before the button is clicked, because the click returns only after the inner dialog
    // has closed.
    on_modal<more_options_dialog> act([](more_options_dialog& more) {
      QCOMPARE(more.windowTitle(), QStringLiteral("KINFOLIO: More Options"));
      type(more, more_ids::language, QStringLiteral("French"));
      QTest::keyClick(more.field(more_ids::language), Qt::Key_Return);  // Enter presses OK
    });
    click(d, edit_ids::more_options);
    // Proves that the inner dialog really opened. Without this check, a dialog that never came up
    // would be noticed only by the value that LANGUAGE lacks.
    QVERIFY(act.acted());
    QCOMPARE(table.get_string("LANGUAGE"), "French");
    click(d, cancel_id);  // what More Options confirmed is kept
    QCOMPARE(table.get_string("LANGUAGE"), "French");
  }

  void more_options_opens_with_the_tables_values() {
    // One row holds the options to set, split by type since a table value is either a string or an
    // integer, and the buttons expected to be checked in the two groups. An empty list expects no
    // checked button.
    struct example {
      const char* what;
      std::vector<std::pair<std::string, std::string>> strings;
      std::vector<std::pair<std::string, std::int32_t>> numbers;
      QList<int> case_checked;
      QList<int> style_checked;
    };
    // The rows cover both rules. CASE_FOLD_LINKS is matched as an exact word, so "lower" and the
    // integer 1 check nothing, while its absence checks None. FAMILY_GROUPS is a flag, so 2 counts
    // as on, and 0 or absence as off.
    const example examples[] = {
        {"empty table", {}, {}, {more_ids::case_none}, {more_ids::individuals}},
        {"lower",
         {{"CASE_FOLD_LINKS", "LOWER"}},
         {{"FAMILY_GROUPS", 2}},
         {more_ids::case_lower},
         {more_ids::family_group_sheet}},
        {"upper",
         {{"CASE_FOLD_LINKS", "UPPER"}},
         {{"FAMILY_GROUPS", 0}},
         {more_ids::case_upper},
         {more_ids::individuals}},
        {"letter case counts", {{"CASE_FOLD_LINKS", "lower"}}, {}, {}, {more_ids::individuals}},
        {"an integer is no value of the group", {}, {{"CASE_FOLD_LINKS", 1}}, {}, {more_ids::individuals}},
    };
    for (const auto& e : examples) {
      // A new table and dialog for each row, since values are shown only when the dialog is
      // constructed.
      option_table table;
      for (const auto& [name, value] : e.strings) table.set_option(name, std::optional<std::string_view>(value));
      for (const auto& [name, value] : e.numbers) table.set_option(name, value);
      more_options_dialog d(table, nullptr);
      // The row's description is passed along, so a failure tells which row it was.
      QVERIFY2(checked(d, case_ids) == e.case_checked, e.what);
      QVERIFY2(checked(d, style_ids) == e.style_checked, e.what);
    }

    option_table table;
    table.set_option("INDEX_WIDTH", 28);
    table.set_option("SURNAME_WIDTH", text("20"));  // a string: the field stays empty
    table.set_option("PEDIGREE_DEPTH", -1);         // shown as the 16-bit number the converter reads
    // Wraps as well: 70000 - 65536 = 4464 is what the field must show.
    table.set_option("NOTES_PER_FILE", 70000);
    table.set_option("LANGUAGE", text("Dutch"));
    table.set_option("GENERATE_INDEX", 0);
    // Every integer but 0 means on, so 5 leaves the box checked.
    table.set_option("GENERATE_NOTES", 5);
    // A switch counts as off only with an integer 0. This "0" is a string, so the box stays
    // checked.
    table.set_option("STABLE_FILENAMES", text("0"));
    more_options_dialog d(table, nullptr);
    QCOMPARE(d.field(more_ids::index_width)->text(), QStringLiteral("28"));
    QCOMPARE(d.field(more_ids::surname_width)->text(), QString());
    QCOMPARE(d.field(more_ids::pedigree_depth)->text(), QStringLiteral("65535"));
    QCOMPARE(d.field(more_ids::notes_per_file)->text(), QStringLiteral("4464"));
    QCOMPARE(d.field(more_ids::files_per_directory)->text(), QString());
    QCOMPARE(d.field(more_ids::language)->text(), QStringLiteral("Dutch"));
    QList<int> unchecked;
    for (int id : check_boxes)
      if (!d.button(id)->isChecked()) unchecked << id;
    // GENERATE_INDEX is the one switch stored as the integer 0. The others are absent, nonzero or
    // a string, and all of those show as on.
    QCOMPARE(unchecked, QList<int>{more_ids::output_index});
  }

  void more_options_ok_stores_by_the_rules_of_each_control() {
    option_table table;
    // Starting values chosen so that OK meets a different case for each control: a string where a
    // number belongs, numbers that bad input must not change, a word no button stands for, and
    // switches that are off or hold a string.
    table.set_option("INDEX_WIDTH", text("28"));
    table.set_option("SOURCES_PER_FILE", 7);
    table.set_option("FILES_PER_DIRECTORY", 9);
    table.set_option("NOTES_PER_FILE", 3);
    table.set_option("CASE_FOLD_LINKS", text("odd"));
    table.set_option("LANGUAGE", text("Dutch"));
    table.set_option("GENERATE_NOTES", 0);
    table.set_option("GENERATE_SOURCES", text("yes"));
    more_options_dialog d(table, nullptr);
    d.show();
    type(d, more_ids::index_width, QStringLiteral("30"));         // string replaced by the integer
    type(d, more_ids::sources_per_file, QStringLiteral("abc"));   // left as it was
    type(d, more_ids::files_per_directory, QStringLiteral("0"));  // 0 is a number
    type(d, more_ids::notes_per_file, QStringLiteral("65536"));   // too big: left as it was
    type(d, more_ids::individuals_per_file, QStringLiteral("65535"));
    // Spaces before the digits are skipped, so this is stored as 12.
    type(d, more_ids::number_of_directories, QStringLiteral(" 12"));
    // Emptying a text field removes the option, whereas an emptied number field would leave it.
    type(d, more_ids::language, QString());
    // GENERATE_NOTES is 0, so the box starts unchecked and one click turns it on.
    click(d, more_ids::output_notes);  // on again
    // This option is absent, so the box starts checked and one click turns it off. It must then be
    // stored, as the converter would otherwise use its default.
    click(d, more_ids::upper_case_surnames);
    click(d, more_ids::family_group_sheet);
    click(d, more_ids::ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(table.get_integer("INDEX_WIDTH"), 30);
    QCOMPARE(table.get_integer("SOURCES_PER_FILE"), 7);
    QCOMPARE(table.get_integer("FILES_PER_DIRECTORY"), 0);
    QCOMPARE(table.get_integer("NOTES_PER_FILE"), 3);
    // The highest number accepted; 65536 in the field above is the first one refused.
    QCOMPARE(table.get_integer("INDIVIDUALS_PER_FILE"), 65535);
    QCOMPARE(table.get_integer("NUMBER_OF_DIRECTORIES"), 12);
    QCOMPARE(table.get_string("CASE_FOLD_LINKS"), "odd");  // no button checked leaves it
    QCOMPARE(table.get_string("LANGUAGE"), std::nullopt);
    QCOMPARE(table.get_integer("FAMILY_GROUPS"), 1);
    QCOMPARE(table.get_integer("GENERATE_NOTES"), 1);
    QCOMPARE(table.get_integer("GENERATE_SOURCES"), 1);  // present as a string: stored by the box
    QCOMPARE(table.get_integer("UPPER_CASE_SURNAMES"), 0);
    QCOMPARE(table.get_integer("GENERATE_INDEX"), std::nullopt);  // absent and checked: the default applies
  }

  void unchecking_one_box_in_an_empty_table_adds_that_switch_alone() {
    option_table table;
    more_options_dialog d(table, nullptr);
    d.show();
    // The box starts checked because the table lacks the option, so this click unchecks it.
    click(d, more_ids::output_index);
    click(d, more_ids::ok);
    // The two radio groups always store their checked button.
    QCOMPARE(options_template_text(table),
             "define set_options {\n"
             "\tset CASE_FOLD_LINKS to \"NONE\"\n"
             "\tset FAMILY_GROUPS to 0\n"
             "\tset GENERATE_INDEX to 0\n"
             "}\n");
  }

  void each_radio_group_is_exclusive_on_its_own() {
    option_table table;
    more_options_dialog d(table, nullptr);
    d.show();
    // Choosing here must uncheck None in the same group and leave Individuals checked in the
    // other. If all radio buttons formed one group, the second check would find nothing.
    click(d, more_ids::case_lower);
    QCOMPARE(checked(d, case_ids), QList<int>{more_ids::case_lower});
    QCOMPARE(checked(d, style_ids), QList<int>{more_ids::individuals});
    click(d, more_ids::case_upper);
    click(d, more_ids::family_group_sheet);
    QCOMPARE(checked(d, case_ids), QList<int>{more_ids::case_upper});
    QCOMPARE(checked(d, style_ids), QList<int>{more_ids::family_group_sheet});
    // A radio button cannot be switched off by clicking it again, so the group keeps its choice.
    click(d, more_ids::case_upper);  // clicking the checked one keeps it checked
    QCOMPARE(checked(d, case_ids), QList<int>{more_ids::case_upper});
    click(d, more_ids::ok);
    QCOMPARE(table.get_string("CASE_FOLD_LINKS"), "UPPER");
  }

  // Each control found by the text the user reads beside it or on it, and
  // the option it must edit: a row that names the wrong option fails here.
  void each_control_edits_the_option_its_text_names() {
    const std::pair<const char*, const char*> strings[] = {
        {"Output Program:", "OUTPUT_PROGRAM"},
        {"Target Directory:", "DESTINATION_DIRECTORY"},
        {"Home page URL:", "HOMEPAGE"},
        {"Mail-to address:", "MAILTO"},
    };
    option_table table;
    scripted_services ui;
    edit_options_dialog edit(table, ui, nullptr);
    edit.show();
    for (auto [label, option] : strings) {
      QLineEdit* field = labelled_field(edit, label);
      QVERIFY2(field, label);
      // Types the option's own name in small letters, so each field gets a different value. Two
      // rows with swapped options would then show up in the comparison below.
      QTest::keyClicks(field, QString::fromLatin1(option).toLower());
    }
    // Goes through the visible OK button, found by its text like the fields, and not through its
    // id.
    QTest::mouseClick(button_with_text(edit, "OK"), Qt::LeftButton);
    // Checked after all fields were stored, so a field that overwrites another field's option is
    // caught too.
    for (auto [label, option] : strings) QCOMPARE(table.get_string(option), QByteArray(option).toLower().toStdString());

    const std::pair<const char*, const char*> numbers[] = {
        {"Files per directory:", "FILES_PER_DIRECTORY"},
        {"Individuals per file:", "INDIVIDUALS_PER_FILE"},
        {"Number of directories:", "NUMBER_OF_DIRECTORIES"},
        {"Sources per file:", "SOURCES_PER_FILE"},
        {"Surname index width:", "SURNAME_WIDTH"},
        {"Indiv. index width:", "INDEX_WIDTH"},
        {"Pedigree depth:", "PEDIGREE_DEPTH"},
        {"Notes per file:", "NOTES_PER_FILE"},
        {"Living cutoff year:", "LIVING_CUTOFF_YEAR"},
    };
    const std::pair<const char*, const char*> switches[] = {
        {"Output index", "GENERATE_INDEX"},
        {"Output sources", "GENERATE_SOURCES"},
        {"Output notes", "GENERATE_NOTES"},
        {"Output MUSTRA", "GENERATE_MUSTRA"},
        {"Output individuals", "GENERATE_INDIVIDUALS"},
        {"Stable filenames", "STABLE_FILENAMES"},
        {"CONT means break", "CONT_MEANS_BREAK"},
        {"Upper-case surnames", "UPPER_CASE_SURNAMES"},
    };
    more_options_dialog more(table, nullptr);
    more.show();
    // The fields get 1 to 9 in the order of the list. As no two are alike, each number shows which
    // field it was typed in.
    int typed = 1;
    for (auto [label, option] : numbers) {
      QLineEdit* field = labelled_field(more, label);
      QVERIFY2(field, label);
      QTest::keyClicks(field, QString::number(typed++));
    }
    QTest::keyClicks(labelled_field(more, "Language:"), QStringLiteral("Dutch"));
    for (auto [text, option] : switches) {
      QAbstractButton* box = button_with_text(more, text);
      // Each box must exist and start checked, because the table has none of these options.
      // Pressing it then stores a 0 under the option it edits.
      QVERIFY2(box && box->isChecked(), text);
      press(box);
    }
    // In each of the three groups a button other than the one checked at first is pressed, so that
    // the stored value comes from the press and not from a default.
    press(button_with_text(more, "Family group sheet"));
    press(button_with_text(more, "Lower"));
    press(button_with_text(more, "Modern"));
    QTest::mouseClick(button_with_text(more, "OK"), Qt::LeftButton);
    // Counts from 1 again, so that the numbers match the fields in the same order as when they
    // were typed. The year field received 9, which is stored like any other number.
    typed = 1;
    for (auto [label, option] : numbers) QCOMPARE(table.get_integer(option), typed++);
    QCOMPARE(table.get_string("LANGUAGE"), "Dutch");
    for (auto [text, option] : switches) QCOMPARE(table.get_integer(option), 0);
    QCOMPARE(table.get_integer("FAMILY_GROUPS"), 1);
    QCOMPARE(table.get_string("CASE_FOLD_LINKS"), "LOWER");
    QCOMPARE(table.get_string("SITE_STYLE"), "modern");
  }

  void site_style_and_living_cutoff_year_show_and_store() {
    // A row describes one visit to the dialog: what the table holds, what the dialog shows on
    // opening, what the user does, and what OK leaves in the table. An empty optional means that
    // the option is absent, both before and after.
    struct example {
      const char* what;
      std::optional<std::string> style;  // SITE_STYLE in the table
      std::optional<std::int32_t> year;  // LIVING_CUTOFF_YEAR in the table
      int click;                         // a style button clicked, or 0
      QString typed;                     // the year field's text at OK
      QList<int> shown;                  // the style checked on opening
      QString shown_year;
      QString placeholder;  // the year field's placeholder at OK
      std::optional<std::string> stored_style;
      std::optional<std::int32_t> stored_year;
    };
    // Taken from today's date, as the dialog does, so the expected placeholder moves on with the
    // years. In 2026 it would be 1926.
    const QString modern_default = QString::number(QDate::currentDate().year() - 100);
    // The rows separate two things that are easily confused. The placeholder follows the style
    // chosen when OK is pressed, and it is never stored: choosing Modern with an empty year stores
    // no year, even though 0 typed there is stored. With the style "fancy" no button is checked,
    // so the placeholder is 0 and "fancy" stays.
    const example examples[] = {
        // Classic and an empty year add nothing: the converter's defaults apply.
        {"empty table", {}, {}, 0, "", {more_ids::classic_style}, "", "0", {}, {}},
        {"modern chosen",
         {},
         {},
         more_ids::modern_style,
         "",
         {more_ids::classic_style},
         "",
         modern_default,
         "modern",
         {}},
        {"a year typed", {}, {}, 0, "1920", {more_ids::classic_style}, "", "0", {}, 1920},
        {"0 is a year too",
         {},
         {},
         more_ids::modern_style,
         "0",
         {more_ids::classic_style},
         "",
         modern_default,
         "modern",
         0},
        {"set, kept", "modern", 1930, 0, "1930", {more_ids::modern_style}, "1930", modern_default, "modern", 1930},
        {"classic chosen again is stored",
         "modern",
         {},
         more_ids::classic_style,
         "",
         {more_ids::modern_style},
         "",
         "0",
         "classic",
         {}},
        {"an emptied year goes", "classic", 1930, 0, "", {more_ids::classic_style}, "1930", "0", "classic", {}},
        {"a non-number leaves it", {}, 1930, 0, "19x", {more_ids::classic_style}, "1930", "0", {}, 1930},
        {"an unknown style checks neither", "fancy", {}, 0, "", {}, "", "0", "fancy", {}},
    };
    for (const auto& e : examples) {
      option_table table;
      if (e.style) table.set_option("SITE_STYLE", std::optional<std::string_view>(*e.style));
      if (e.year) table.set_option("LIVING_CUTOFF_YEAR", *e.year);
      more_options_dialog d(table, nullptr);
      d.show();
      // Checked before the click and the typing below, so these two checks see what the table
      // alone produced.
      QVERIFY2(checked(d, site_ids) == e.shown, e.what);
      QVERIFY2(d.field(more_ids::living_cutoff_year)->text() == e.shown_year, e.what);
      // The style is clicked before the placeholder is read, since the click is what changes it. A
      // 0 in the row leaves the style as it was on opening.
      if (e.click) click(d, e.click);
      // Replaces the year shown on opening, so rows that keep a year must type it again.
      type(d, more_ids::living_cutoff_year, e.typed);
      QVERIFY2(d.field(more_ids::living_cutoff_year)->placeholderText() == e.placeholder, e.what);
      click(d, more_ids::ok);
      // An absent option equals an empty optional here, so the check also fails when OK adds a
      // style that the row does not expect.
      QVERIFY2(table.get_string("SITE_STYLE") == e.stored_style, e.what);
      QVERIFY2(table.get_integer("LIVING_CUTOFF_YEAR") == e.stored_year, e.what);
    }
    // A year loaded as a string shows, and OK makes it a number.
    option_table table;
    table.set_option("LIVING_CUTOFF_YEAR", text("1925"));
    more_options_dialog d(table, nullptr);
    QCOMPARE(d.field(more_ids::living_cutoff_year)->text(), QStringLiteral("1925"));
    click(d, more_ids::ok);
    // Read as an integer, which a value still stored as a string would not give.
    QCOMPARE(table.get_integer("LIVING_CUTOFF_YEAR"), 1925);
  }

  void the_styles_defaults_for_the_living_cutoff_year() {
    QCOMPARE(living_cutoff_default(false, 2026), 0);
    // The modern style counts back a hundred years: 2026 - 100 = 1926. The classic style gives 0
    // whatever the year, which switches the rule off.
    QCOMPARE(living_cutoff_default(true, 2026), 1926);
    QCOMPARE(living_cutoff_default(true, 2100), 2000);
  }

  // The arrow keys choose within a group, round from the last button to the
  // first; Tab enters a group at its chosen button.
  void radio_groups_follow_the_desktops_keys() {
    option_table table;
    more_options_dialog d(table, nullptr);
    d.show();
    // A widget gets the keyboard focus only in an active window. Without the wait, focusWidget()
    // could be null when the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Individuals is the first button of its group and is already checked. The focus is set by
    // hand so that the arrow keys start from a known place.
    d.button(more_ids::individuals)->setFocus();
    // Sent to whichever widget has the focus, as real keys are. An arrow key both moves the focus
    // and checks the button it lands on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(checked(d, style_ids), QList<int>{more_ids::family_group_sheet});
    QCOMPARE(QApplication::focusWidget(), d.button(more_ids::family_group_sheet));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // round to the first
    QCOMPARE(checked(d, style_ids), QList<int>{more_ids::individuals});
    // Up from the first button goes round to the last one, the opposite way from the Down before
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(checked(d, style_ids), QList<int>{more_ids::family_group_sheet});
    QCOMPARE(checked(d, site_ids), QList<int>{more_ids::classic_style});  // the other groups stay

    // None is chosen in Case fold links: Tab from the field before the
    // group lands on None, not on Upper, and Left chooses Lower.
    d.field(more_ids::notes_per_file)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.button(more_ids::case_none));
    // One step back in the order Upper, Lower, None.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(checked(d, case_ids), QList<int>{more_ids::case_lower});
    // Back into the group with Shift+Tab from the field after it: Lower.
    d.field(more_ids::language)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The focus comes back to the button that was chosen last, not to None, where it first
    // entered, nor to the button nearest to the field.
    QCOMPARE(QApplication::focusWidget(), d.button(more_ids::case_lower));
    // With no button chosen, Tab enters at the first.
    table.set_option("CASE_FOLD_LINKS", text("odd"));
    more_options_dialog odd(table, nullptr);
    odd.show();
    QVERIFY(QTest::qWaitForWindowActive(&odd));
    odd.field(more_ids::notes_per_file)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), odd.button(more_ids::case_upper));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The step to the right starts from Upper, which has the focus, although it is not the chosen
    // button. Lower then becomes the first choice in this group.
    QCOMPARE(checked(odd, case_ids), QList<int>{more_ids::case_lower});
    click(odd, more_ids::ok);
    // The chosen button replaces the unknown word, which would have stayed if no button had been
    // checked at OK.
    QCOMPARE(table.get_string("CASE_FOLD_LINKS"), "LOWER");
  }

  void cancel_stores_nothing() {
    option_table table;
    more_options_dialog d(table, nullptr);
    d.show();
    // Changes one control of several kinds, a number, the year, a style and a switch, so that a
    // control which stores its value too early would show.
    type(d, more_ids::index_width, QStringLiteral("30"));
    type(d, more_ids::living_cutoff_year, QStringLiteral("1920"));
    click(d, more_ids::modern_style);
    click(d, more_ids::output_index);
    click(d, cancel_id);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // The table was empty and must still be. Even untouched radio groups would have added
    // CASE_FOLD_LINKS and FAMILY_GROUPS, so an empty summary shows that no storing took place.
    QCOMPARE(table.options_summary(), "");
  }
};

// Provides the main function with the QApplication that dialogs need. The moc output must be
// included after the class, because Q_OBJECT is used in this source file.
QTEST_MAIN(OptionDialogsTest)
#include "option_dialogs_test.moc"
