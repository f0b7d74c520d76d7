/*
 * Base of every control adapter. It owns the widget or, for embedded widgets, only borrows it.
 * Each Sync compares the model's control with cached copies of its geometry, enabled state, tip,
 * font, colours, caption and shape, and applies only what differs. It then hands the change flags
 * to the kind's SyncKind and finally sets visibility, unless the adapter has asked for a new
 * widget.
 */
#include "platform/linux/control_adapter.h"

#include "platform/linux/canvas_painter.h"
#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {

ControlAdapter::ControlAdapter(QWidget* widget, QWidget* window, bool embedded)
    : widget_(widget), window_(window), embedded_(embedded) {}

ControlAdapter::~ControlAdapter() {
  if (!widget_) return;
  if (!embedded_) {
    // The widget was made by this adapter and is deleted with it. The QPointer check above covers
    // a widget that Qt has already deleted.
    delete widget_.data();
    return;
  }
  // The browser and the player outlive the window while their controls live.
  widget_->hide();
  // Detaching the widget keeps it from being deleted along with its window.
  widget_->setParent(nullptr);
}

void ControlAdapter::Sync(ui::Control& c) {
  QWidget* w = widget_;
  // The QPointer becomes null when Qt has deleted the widget, and then there is nothing to sync.
  if (!w) return;
  Changes changed;
  changed.First = !applied_;
  applied_ = true;
  const bool first = changed.First;
  QRect geometry(c.Left / ui::kTwipsPerPixel, c.Top / ui::kTwipsPerPixel,
                 c.Width / ui::kTwipsPerPixel, c.Height / ui::kTwipsPerPixel);
  if (first || geometry != geometry_) {
    w->setGeometry(geometry);
    geometry_ = geometry;
  }
  if (first || c.Enabled != enabled_) {
    w->setEnabled(c.Enabled);
    enabled_ = c.Enabled;
  }
  if (first || c.ToolTipText != toolTip_) {
    w->setToolTip(ToQString(c.ToolTipText));
    toolTip_ = c.ToolTipText;
  }
  // The browser and the player show their own fonts.
  if ((first || !(c.FontInfo == font_)) && !embedded_) {
    w->setFont(WidgetFont(c.FontInfo));
    font_ = c.FontInfo;
  }
  // Each flag is computed before its cache is updated, so SyncKind sees only what changed since
  // the previous Sync.
  changed.Colors = first || c.BackColor != back_ || c.ForeColor != fore_;
  back_ = c.BackColor;
  fore_ = c.ForeColor;
  changed.Caption = first || c.Caption != caption_;
  caption_ = c.Caption;
  changed.Shape = first || c.Border != border_ || c.Alignment != alignment_;
  border_ = c.Border;
  alignment_ = c.Alignment;

  SyncKind(c, changed);
  // SyncKind may have called NeedsNewWidget, and the old widget's visibility is then left alone.
  if (!current_) return;  // the widget goes at the next pass
  const bool visible = c.Visible && Shows(c);
  // Checking isVisibleTo also catches a widget that was shown or hidden outside this method.
  if (first || w->isVisibleTo(window_) != visible || visible != visible_) {
    w->setVisible(visible);
    visible_ = visible;
  }
}

void ControlAdapter::SetColors(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole fore,
                               const ui::Control& c) {
  QPalette p = w->palette();
  p.setColor(back, ToQColor(c.BackColor));
  p.setColor(fore, ToQColor(c.ForeColor));
  w->setPalette(p);
}

Qt::Alignment ControlAdapter::AlignmentOf(ui::Align a) {
  switch (a) {
    case ui::Align::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case ui::Align::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    // Left, and any value not listed above, aligns left, and every case aligns to the top.
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

}  // namespace platform::linux_backend
