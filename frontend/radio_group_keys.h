// The desktop's keyboard convention for a group of radio buttons: the arrow
// keys move to the next or previous button of the group and choose it, and
// Tab enters the group at its chosen button (the first when none is chosen).
#pragma once

#include <QObject>

class QButtonGroup;

namespace kinfolio {

class radio_group_keys : public QObject {
 public:
  // Follows the group's buttons as they are now; the group owns this.
  explicit radio_group_keys(QButtonGroup* group);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keep_one_tab_stop();

  QButtonGroup* group_;
};

}  // namespace kinfolio
