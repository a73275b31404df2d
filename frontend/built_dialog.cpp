#include "built_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

#include "radio_group_keys.h"

namespace kinfolio {
namespace {

bool contains(const dialog_rect& outer, const dialog_rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

int to_int(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

QFont dialog_font() { return QApplication::font(); }

built_dialog::built_dialog(const dialog_template& layout, QWidget* parent) : QDialog(parent), layout_(layout) {
  setWindowTitle(QString::fromLatin1(layout.caption));
  setFont(dialog_font());
  // A horizontal dialog unit is a quarter of the font's average character
  // width (taken over the 52 letters), a vertical one an eighth of its
  // character height.
  QFontMetricsF metrics(font());
  unit_x_ =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0 / 4.0;
  unit_y_ = metrics.height() / 8.0;
  setFixedSize(to_pixels({0, 0, layout.width, layout.height}).size());

  std::map<const control_template*, QButtonGroup*> radio_groups;
  QButtonGroup* ungrouped_radios = nullptr;
  std::vector<QWidget*> frames;
  for (const control_template& c : layout.controls) {
    const QString text = QString::fromLatin1(c.text);
    QWidget* widget = nullptr;
    switch (c.kind) {
      case control_kind::label: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
      }
      case control_kind::edit:
      case control_kind::read_only_edit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(c.kind == control_kind::read_only_edit);
        widget = edit;
        break;
      }
      case control_kind::push_button:
      case control_kind::default_button: {
        auto* push = new QPushButton(text, this);
        push->setDefault(c.kind == control_kind::default_button);
        if (c.id == cancel_id) connect(push, &QPushButton::clicked, this, &QDialog::reject);
        widget = push;
        break;
      }
      case control_kind::group_box: {
        // The frame's top line runs through the middle of its title, as on
        // the desktop the templates were drawn for; the usual style puts
        // the line under the title, across the controls placed just below.
        auto* frame = new QGroupBox(text, this);
        if (!frame_style_) {
          frame_style_ = QStyleFactory::create(QStringLiteral("Windows"));
          if (frame_style_) frame_style_->setParent(this);
        }
        if (frame_style_) frame->setStyle(frame_style_);
        widget = frame;
        frames.push_back(widget);
        break;
      }
      case control_kind::radio_button: {
        auto* radio = new QRadioButton(text, this);
        // Radio buttons inside one group box exclude each other; the
        // group box is drawn behind them.
        const control_template* frame = nullptr;
        for (const control_template& g : layout.controls)
          if (g.kind == control_kind::group_box && contains(g.rect, c.rect)) frame = &g;
        QButtonGroup*& group = frame ? radio_groups[frame] : ungrouped_radios;
        if (!group) group = new QButtonGroup(this);
        group->addButton(radio);
        widget = radio;
        break;
      }
      case control_kind::check_box: widget = new QCheckBox(text, this); break;
    }
    widget->setGeometry(to_pixels(c.rect));
    if (c.id != no_id) {
      widget->setObjectName(QStringLiteral("control_%1").arg(c.id));
      controls_[c.id] = widget;
    }
  }
  for (QWidget* frame : frames) frame->lower();
  for (QButtonGroup* group : findChildren<QButtonGroup*>()) new radio_group_keys(group);
  widen_to_fit_texts();
}

// This desktop's check box and radio indicators and its sans-serif letters
// are wider than those the templates were drawn for, so a text can need a
// few pixels more than its rectangle gives. Such a control grows to the
// right into free room only: up to the next control beside it, the edge of
// its group box, or the dialog's edge.
void built_dialog::widen_to_fit_texts() {
  const QList<QWidget*> all = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : all) {
    if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) continue;
    QRect r = w->geometry();
    if (w->sizeHint().width() <= r.width()) continue;
    int limit = width();
    for (QWidget* other : all) {
      if (other == w) continue;
      QRect o = other->geometry();
      if (qobject_cast<QGroupBox*>(other) && o.contains(r)) {
        limit = std::min(limit, o.right() - 1);
      } else if (o.top() <= r.bottom() && o.bottom() >= r.top() && o.left() >= r.right()) {
        limit = std::min(limit, o.left() - 1);
      }
    }
    r.setWidth(std::max(r.width(), std::min(w->sizeHint().width(), limit - r.left())));
    w->setGeometry(r);
  }
}

QRect built_dialog::to_pixels(const dialog_rect& r) const {
  // Both edges are rounded, so controls that touch in dialog units touch
  // in pixels too.
  int left = to_int(r.x * unit_x_);
  int top = to_int(r.y * unit_y_);
  int right = to_int((r.x + r.width) * unit_x_);
  int bottom = to_int((r.y + r.height) * unit_y_);
  return QRect(left, top, right - left, bottom - top);
}

QWidget* built_dialog::control(int id) const {
  auto at = controls_.find(id);
  return at == controls_.end() ? nullptr : at->second;
}

QLineEdit* built_dialog::field(int id) const { return qobject_cast<QLineEdit*>(control(id)); }

QAbstractButton* built_dialog::button(int id) const { return qobject_cast<QAbstractButton*>(control(id)); }

std::string built_dialog::field_text(int id) const {
  // A field holds one line: text pasted with line breaks ends at the first,
  // which keeps every option a one-line value in both files.
  QString text = field(id)->text();
  qsizetype line_end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
  if (line_end >= 0) text.truncate(line_end);
  return text.left(field_text_limit).toUtf8().toStdString();
}

void built_dialog::set_field_text(int id, const std::string& text) {
  field(id)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace kinfolio
