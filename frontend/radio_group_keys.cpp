#include "radio_group_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

namespace kinfolio {

radio_group_keys::radio_group_keys(QButtonGroup* group) : QObject(group), group_(group) {
  for (QAbstractButton* b : group_->buttons()) b->installEventFilter(this);
  connect(group_, &QButtonGroup::buttonToggled, this, [this] { keep_one_tab_stop(); });
  keep_one_tab_stop();
}

// Only one button of the group takes the focus from Tab; a click still
// focuses any of them.
void radio_group_keys::keep_one_tab_stop() {
  const QList<QAbstractButton*> buttons = group_->buttons();
  if (buttons.isEmpty()) return;
  QAbstractButton* stop = group_->checkedButton() ? group_->checkedButton() : buttons.first();
  for (QAbstractButton* b : buttons) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool radio_group_keys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  int step = 0;
  if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
  if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
  const QList<QAbstractButton*> buttons = group_->buttons();
  const qsizetype at = buttons.indexOf(static_cast<QAbstractButton*>(watched));
  if (step == 0 || at < 0) return false;
  // The order of the group, round from the last button to the first.
  QAbstractButton* next = buttons[(at + step + buttons.size()) % buttons.size()];
  next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  if (!next->isChecked()) next->click();
  return true;
}

}  // namespace kinfolio
