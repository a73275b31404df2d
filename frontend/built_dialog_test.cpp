// The dialogs laid out from their templates at two font sizes: screenshots
// for a person to look at, controls inside the dialog and apart from each
// other, whole texts and whole numbers.
#include "built_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

QString name_of(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  return w->objectName();
}

// Whether the field shows the whole of `text`: a line edit scrolls its text
// when the text does not fit, and the distance from the cursor at the start
// to the cursor at the end then falls short of the text's width.
bool shows_whole(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);
  field->repaint();
  const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  field->setCursorPosition(int(text.size()));
  field->repaint();
  const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  field->clear();
  return end - start >= field->fontMetrics().horizontalAdvance(text);
}

// The checks of every dialog at one font: the size in dialog units, every
// control inside the dialog and apart from the others (a group box frames
// those inside it), whole texts, and number fields that show five digits.
void check_layout(built_dialog& d, const QString& what) {
  QCOMPARE(d.size(), d.to_pixels({0, 0, d.layout().width, d.layout().height}).size());
  QList<QWidget*> controls = d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  QCOMPARE(controls.size(), qsizetype(d.layout().controls.size()));
  QStringList overlaps;
  for (QWidget* a : controls) {
    QVERIFY2(d.rect().contains(a->geometry()), qPrintable(what + ": " + name_of(a)));
    QVERIFY2(a->width() > 0 && a->height() > 0, qPrintable(what + ": " + name_of(a)));
    for (QWidget* b : controls) {
      if (a >= b || !a->geometry().intersects(b->geometry())) continue;
      if (qobject_cast<QGroupBox*>(a) && a->geometry().contains(b->geometry())) continue;
      if (qobject_cast<QGroupBox*>(b) && b->geometry().contains(a->geometry())) continue;
      QStringList pair = {name_of(a), name_of(b)};
      pair.sort();
      overlaps << pair.join(QStringLiteral(" / "));
    }
  }
  QVERIFY2(overlaps.isEmpty(), qPrintable(what + ": " + overlaps.join(QStringLiteral(", "))));
  for (QWidget* w : controls) {
    if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
      QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(what + ": " + name_of(w)));
  }
  for (const control_template& c : d.layout().controls) {
    if (c.option.use == option_use::number || c.option.use == option_use::year)
      QVERIFY2(shows_whole(d.field(c.id), QStringLiteral("65535")), qPrintable(what + ": " + c.option.name));
  }
}

}  // namespace

class BuiltDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // At the desktop's usual size and at twice it: the dialogs grow with the
  // font and stay laid out right. The screenshots are for a person to look at.
  void the_dialogs_follow_the_desktops_font_and_stay_laid_out() {
    QDir().mkpath(QStringLiteral(KINFOLIO_SCREENSHOT_DIR));
    const QFont desktop = QApplication::font();
    option_table table;
    table.set_option("GEDCOM_FILE", std::optional<std::string_view>("/home/user/genealogy/My Family.ged"));
    table.set_option("INDEX_WIDTH", 28);
    table.set_option("FILES_PER_DIRECTORY", 65535);
    table.set_option("LANGUAGE", std::optional<std::string_view>("English"));
    scripted_services ui;
    recording_starter starter;
    QSize normal_size;
    for (int scale : {1, 2}) {
      QFont font = desktop;
      font.setPointSizeF(desktop.pointSizeF() * scale);
      QApplication::setFont(font);
      main_dialog main(table, ui, starter);
      edit_options_dialog edit(table, ui, nullptr);
      more_options_dialog more(table, nullptr);
      const std::pair<built_dialog*, const char*> dialogs[] = {
          {&main, "KF_DIALOG"}, {&edit, "KF_OPTS"}, {&more, "KF_OPTS1"}};
      for (auto [d, name] : dialogs) {
        QCOMPARE(d->font().pointSizeF(), font.pointSizeF());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QString what = QStringLiteral("%1 at %2 pt").arg(QLatin1String(name)).arg(font.pointSizeF());
        const QString file = QStringLiteral(KINFOLIO_SCREENSHOT_DIR "/%1%2.png")
                                 .arg(QLatin1String(name), scale == 1 ? QString() : QStringLiteral("-large"));
        QVERIFY(d->grab().save(file));
        check_layout(*d, what);
        d->hide();
      }
      if (scale == 1) {
        normal_size = more.size();
      } else {
        QVERIFY(more.width() > normal_size.width() * 3 / 2);
        QVERIFY(more.height() > normal_size.height() * 3 / 2);
      }
    }
    QApplication::setFont(desktop);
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
