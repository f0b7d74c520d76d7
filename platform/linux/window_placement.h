// Where a form's window stands: the model's corner, size, border and window state given to the
// Qt window, and what the window really got read back in the model's terms. One per window.
#pragma once

#include <QMargins>
#include <QRect>
#include <Qt>
#include <functional>
#include <optional>

#include "platform/ui/form.h"

class QWidget;

namespace platform::linux_backend {

class WindowPlacement {
 public:
  // What the model is to hear of a window that the user or the window manager changed.
  struct Resize {
    ui::WindowState State = ui::WindowState::Normal;
    // Empty for a minimized window: the model keeps its own rectangle.
    std::optional<ui::Rect> Outer;
    int InnerWidth = 0, InnerHeight = 0;  // twips
  };

  // windowManagerRunning: false when nobody but this program sizes a maximized window.
  WindowPlacement(QWidget& window, std::function<bool()> windowManagerRunning);

  // The window flags that give a form its border, caption bar and buttons.
  static Qt::WindowFlags FlagsOf(const ui::Form& form);
  // Puts the frame's outer corner at outer and makes the client area inner, shown or not.
  static void Place(QWidget& window, const QPoint& outer, const QSize& inner);

  // Gives the window the form's flags; a change hides it (the caller shows it again).
  void ApplyFlags(const ui::Form& form);
  // Gives the window the form's geometry and state where they changed since the last time. A
  // place the program asks for is kept in the work area; where that moved the window, returns
  // what the model is to hear.
  std::optional<Resize> Apply(const ui::Form& form);
  // Shows the window in the form's state.
  void Show(const ui::Form& form);
  void Hide();
  // Reads the window's geometry and state back. A move alone is recorded in the form at once;
  // what raises an event (a new size or state) is returned for the caller to deliver.
  // measuredCaption gets the caption bar height of a framed window.
  std::optional<Resize> Seen(ui::Form& form, int& measuredCaption);

 private:
  QWidget& window_;
  std::function<bool()> windowManagerRunning_;
  bool geometryApplied_ = false;
  QRect applied_;  // outer corner and client size last given to or seen from the window
  ui::WindowState state_ = ui::WindowState::Normal;
  bool flagsApplied_ = false;
  Qt::WindowFlags flags_;
  bool applying_ = false;  // the window's events come from our own change
  // The frame the window manager last drew around the normal window (none seen yet: unset).
  std::optional<QMargins> frame_;
  // The window was granted the maximize function for a request of the program.
  bool maximizeGranted_ = false;
  // The window was seen maximized and not yet in the normal state since.
  bool seenMaximized_ = false;

  // The outer corner and client size of a place the program asks for, kept in the work area.
  QRect KeptInWorkArea(const ui::Form& form, const QRect& wanted) const;
  // Asks for the window state, granting a window without a maximize button the maximize
  // function until the window manager has carried the request out.
  void RequestMaximizedState();
};

}  // namespace platform::linux_backend
