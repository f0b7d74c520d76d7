// A control's Qt widget kept in step with the model's control. Each control kind has an adapter
// that makes its widget, shows what is particular to the kind and passes the user's input on;
// what every kind shares (place, size, enabled state, tip, font, visibility) is kept here.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace platform::linux_backend {

class ControlAdapter {
 public:
  // What an adapter's widget needs of the program around it.
  struct Links {
    // The model's control, or null once it is gone.
    std::function<ui::Control*()> Control;
    // Runs user input on the model.
    std::function<void(std::function<void()>)> Deliver;
  };

  virtual ~ControlAdapter();
  ControlAdapter(const ControlAdapter&) = delete;
  ControlAdapter& operator=(const ControlAdapter&) = delete;

  QWidget* Widget() const { return widget_; }
  // False once the control needs a widget of another sort: the caller makes a new adapter.
  bool Current() const { return current_; }
  // Shows what the control holds, changing only what changed since the last time.
  void Sync(ui::Control& control);

 protected:
  // What changed since the last sync (everything, the first time).
  struct Changes {
    bool First = true, Colors = true, Caption = true, Shape = true;
  };
  // widget: made by the adapter and deleted with it, unless embedded; window: the form's.
  ControlAdapter(QWidget* widget, QWidget* window, bool embedded = false);
  virtual void SyncKind(ui::Control& control, const Changes& changed) = 0;
  // Whether the widget shows while the control is visible.
  virtual bool Shows(ui::Control&) const { return true; }
  QWidget* Window() const { return window_; }
  void NeedsNewWidget() { current_ = false; }
  // The two colours of a control in the widget's palette roles.
  static void SetColors(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole fore,
                        const ui::Control& control);
  static Qt::Alignment AlignmentOf(ui::Align a);

 private:
  QPointer<QWidget> widget_;
  QPointer<QWidget> window_;
  bool embedded_;  // the browser's or the player's: it belongs to their service objects
  bool current_ = true;
  bool applied_ = false;
  QRect geometry_;
  bool visible_ = false, enabled_ = false;
  std::string caption_, toolTip_;
  ui::Font font_;
  ui::Color back_ = 0, fore_ = 0;
  bool border_ = false;
  ui::Align alignment_ = ui::Align::Left;
};

}  // namespace platform::linux_backend
