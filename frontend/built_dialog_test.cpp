// The dialogs laid out from their templates: screenshots for a person to
// look at, controls inside the dialog and apart from each other, the font.
#include "built_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "dialog_test_support.h"
#include "main_dialog.h"
#include "option_dialogs.h"

using namespace kinfolio;

namespace {

struct named_template {
  const char* file;
  const dialog_template* layout;
};

// Pairs that overlap in the templates themselves, by their texts: the last
// row of check boxes starts one unit above the end of the row before.
const QStringList table_overlaps = {"CONT means break / Upper-case surnames", "Output MUSTRA / Output notes"};

QString name_of(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  return w->objectName();
}

}  // namespace

class BuiltDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void screenshots_show_every_control_inside_its_dialog_and_apart() {
    QDir().mkpath(QStringLiteral(KINFOLIO_SCREENSHOT_DIR));
    option_table table;
    table.set_option("GEDCOM_FILE", std::optional<std::string_view>("/home/user/genealogy/My Family.ged"));
    table.set_option("INDEX_WIDTH", 28);
    table.set_option("LANGUAGE", std::optional<std::string_view>("English"));
    scripted_services ui;
    recording_starter starter;
    main_dialog main(table, ui, starter);
    edit_options_dialog edit(table, ui, nullptr);
    more_options_dialog more(table, nullptr);
    const std::pair<built_dialog*, const char*> dialogs[] = {
        {&main, "KF_DIALOG"}, {&edit, "KF_OPTS"}, {&more, "KF_OPTS1"}};
    for (auto [d, name] : dialogs) {
      d->show();
      QVERIFY(QTest::qWaitForWindowExposed(d));
      const QString file = QStringLiteral(KINFOLIO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name));
      QVERIFY(d->grab().save(file));

      QCOMPARE(d->size(), d->to_pixels({0, 0, d->layout().width, d->layout().height}).size());
      QList<QWidget*> controls = d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
      QCOMPARE(controls.size(), qsizetype(d->layout().controls.size()));
      QStringList overlaps;
      for (QWidget* a : controls) {
        QVERIFY2(d->rect().contains(a->geometry()), qPrintable(name_of(a)));
        QVERIFY2(a->width() > 0 && a->height() > 0, qPrintable(name_of(a)));
        for (QWidget* b : controls) {
          if (a >= b || !a->geometry().intersects(b->geometry())) continue;
          // A group box frames the controls inside it.
          if (qobject_cast<QGroupBox*>(a) && a->geometry().contains(b->geometry())) continue;
          if (qobject_cast<QGroupBox*>(b) && b->geometry().contains(a->geometry())) continue;
          QStringList pair = {name_of(a), name_of(b)};
          pair.sort();
          overlaps << pair.join(QStringLiteral(" / "));
        }
      }
      overlaps.sort();
      QCOMPARE(overlaps, d == &more ? table_overlaps : QStringList());
      // Labels, check boxes and radio buttons show their whole text.
      for (QWidget* w : controls) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
          QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(name_of(w)));
      }
      d->hide();
    }
  }

  void the_dialog_font_is_eight_points() {
    QFont font = dialog_font(main_dialog_template());
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(QFontInfo(font).pointSize(), 8);
  }

  void only_the_default_button_answers_enter() {
    for (const dialog_template* t : {&main_dialog_template(), &edit_options_template(), &more_options_template()}) {
      built_dialog d(*t, nullptr);
      QStringList defaults;
      for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isDefault()) defaults << b->text();
      QCOMPARE(defaults, QStringList{t == &main_dialog_template() ? "Go" : "OK"});
    }
  }
};

QTEST_MAIN(BuiltDialogTest)
#include "built_dialog_test.moc"
