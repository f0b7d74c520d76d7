#include "platform/linux/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/linux/maximize_function.h"
#include "platform/ui/work_area.h"

namespace platform::linux_backend {
namespace {

constexpr int kTw = ui::kTwipsPerPixel;

ui::WindowState StateOf(const QWidget& w) {
  if (w.windowState() & Qt::WindowMinimized) return ui::WindowState::Minimized;
  if (w.windowState() & Qt::WindowMaximized) return ui::WindowState::Maximized;
  return ui::WindowState::Normal;
}

// The frame last seen around a normal window with a caption bar: the estimate for a window with
// one that has not shown yet. One window manager draws all the program's windows.
std::optional<QMargins>& CaptionFrame() {
  static std::optional<QMargins> frame;
  return frame;
}

// Does the whole window, frame and all, cover the work area, as a maximized one does?
bool FillsWorkArea(const QWidget& w) {
  const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  return screen && w.frameGeometry() == screen->availableGeometry();
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::function<bool()> windowManagerRunning)
    : window_(window), windowManagerRunning_(std::move(windowManagerRunning)) {}

Qt::WindowFlags WindowPlacement::FlagsOf(const ui::Form& f) {
  Qt::WindowFlags flags = f.ShowInTaskbar ? Qt::Window : Qt::Tool;
  if (f.BorderStyle == ui::Border::None) {
    flags |= Qt::FramelessWindowHint;
  } else if (!f.HasCaptionBar()) {
    flags |= Qt::CustomizeWindowHint;  // a frame without a caption bar
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.ControlBox && f.MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (f.ControlBox && f.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (f.AlwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

void WindowPlacement::ApplyFlags(const ui::Form& form) {
  Qt::WindowFlags flags = FlagsOf(form);
  if (flagsApplied_ && flags == flags_) return;
  bool wasVisible = window_.isVisible();
  applying_ = true;
  window_.setWindowFlags(flags);  // hides the window; the pass shows it again
  applying_ = false;
  flags_ = flags;
  flagsApplied_ = true;
  if (wasVisible) geometryApplied_ = false;
}

// A form's Left and Top are where its frame's outer corner stands, wherever the window is.
void WindowPlacement::Place(QWidget& w, const QPoint& outer, const QSize& inner) {
  QWindow* native = w.testAttribute(Qt::WA_WState_Created) ? w.windowHandle() : nullptr;
  if (w.isVisible() || !native) {
    // Qt places a shown window by the frame it knows, and a window not yet created by the
    // frame the window manager will give it.
    w.resize(inner);
    w.move(outer);
    return;
  }
  // A hidden window has lost its frame: Qt would put its client area where the frame belongs.
  // Asked by its frame position, the window manager frames it there when it shows; with none
  // running, the window goes there as it is.
  const QMargins frame = native->frameMargins();  // none once the window is unmapped
  // Hidden: only the widget's record, kept in step with the native window's.
  w.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), inner));
  native->resize(inner);
  native->setFramePosition(outer);
}

QRect WindowPlacement::KeptInWorkArea(const ui::Form& f, const QRect& wanted) const {
  QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
  if (!screen) return wanted;
  QMargins m;
  const bool framed = !windowManagerRunning_ || windowManagerRunning_();
  if (frame_) {
    m = *frame_;
  } else if (f.BorderStyle != ui::Border::None && framed) {
    // Not shown yet: the frame drawn around another window with a caption bar, else the model's.
    const int side = std::max(0, (f.Width - f.InnerWidth) / kTw / 2);
    const int top = std::max(side, (f.Height - f.InnerHeight) / kTw - side);
    m = f.HasCaptionBar() && CaptionFrame() ? *CaptionFrame() : QMargins(side, top, side, side);
  }
  const QRect area = screen->availableGeometry();
  const ui::Rect kept =
      ui::KeptInside({wanted.x(), wanted.y(), wanted.width() + m.left() + m.right(),
                      wanted.height() + m.top() + m.bottom()},
                     {area.x(), area.y(), area.width(), area.height()});
  return {kept.Left, kept.Top, std::max(1, kept.Width - m.left() - m.right()),
          std::max(1, kept.Height - m.top() - m.bottom())};
}

void WindowPlacement::RequestMaximizedState() {
  if (flags_ & Qt::WindowMaximizeButtonHint) return;
  QWindow* native = window_.windowHandle();
  if (!native) return;
  GrantMaximizeFunction(*native, true);
  maximizeGranted_ = true;
}

std::optional<WindowPlacement::Resize> WindowPlacement::Apply(const ui::Form& f) {
  QWidget& w = window_;
  std::optional<Resize> moved;
  bool fixed = f.BorderStyle == ui::Border::FixedSingle || f.BorderStyle == ui::Border::FixedDialog;
  const QRect asked(f.Left / kTw, f.Top / kTw, std::max(1, f.InnerWidth / kTw),
                    std::max(1, f.InnerHeight / kTw));
  // Where the program asks for a new place or shows the window again; a place the shown window
  // was seen at is the user's or the window manager's choice and stays as it is.
  const bool seenThere = geometryApplied_ && asked == applied_ && w.isVisible();
  const QRect wanted = seenThere ? asked : KeptInWorkArea(f, asked);
  applying_ = true;
  if (f.State() == ui::WindowState::Normal) {
    if (!geometryApplied_ || wanted != applied_ || state_ != f.State()) {
      if (w.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        if (w.windowState() & Qt::WindowMaximized) RequestMaximizedState();
        w.setWindowState(Qt::WindowNoState);
      }
      if (fixed) {
        w.setFixedSize(wanted.size());
      } else {
        w.setMinimumSize(0, 0);
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
      Place(w, wanted.topLeft(), wanted.size());
      applied_ = wanted;
      if (wanted != asked) {
        // The form's place follows the window's.
        moved = Resize{ui::WindowState::Normal,
                       ui::Rect{wanted.x() * kTw, wanted.y() * kTw,
                                wanted.width() * kTw + (f.Width - f.InnerWidth),
                                wanted.height() * kTw + (f.Height - f.InnerHeight)},
                       wanted.width() * kTw, wanted.height() * kTw};
      }
    }
  } else if (f.State() != state_ || !geometryApplied_) {
    if (f.State() == ui::WindowState::Maximized) {
      w.setMinimumSize(0, 0);
      w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      RequestMaximizedState();
      w.setWindowState(Qt::WindowMaximized);
      // Nobody else sizes a maximized window when no window manager runs.
      if (windowManagerRunning_ && !windowManagerRunning_()) {
        QScreen* s = QGuiApplication::primaryScreen();
        if (s) w.setGeometry(s->availableGeometry());
      }
    } else if (!(w.windowState() & Qt::WindowMinimized)) {
      // Kept maximized under the minimize, as a restore brings it back. Asked of a window that
      // is minimized already (the user's minimize, heard by the model), a state that differs in
      // the maximized part makes the toolkit map the window, unmaximize it and minimize it
      // again: the window comes back when the window manager takes the map for a restore.
      w.setWindowState((w.windowState() & Qt::WindowMaximized) | Qt::WindowMinimized);
    }
  }
  state_ = f.State();
  geometryApplied_ = true;
  applying_ = false;
  return moved;
}

void WindowPlacement::Show(const ui::Form& f) {
  applying_ = true;
  switch (f.State()) {
    case ui::WindowState::Maximized: {
      // A window manager gives a window that opens maximized, when the user restores it, the
      // size it had before: the form's normal one, not the toolkit's default.
      const ui::Rect normal = f.NormalRect();
      const int width = (normal.Width - (f.Width - f.InnerWidth)) / kTw;
      const int height = (normal.Height - (f.Height - f.InnerHeight)) / kTw;
      if (width > 0 && height > 0) {
        const QRect kept = KeptInWorkArea(f, {normal.Left / kTw, normal.Top / kTw, width, height});
        Place(window_, kept.topLeft(), kept.size());
      }
      window_.winId();  // the native window, to carry the hints before it maps
      RequestMaximizedState();
      window_.showMaximized();
      if (windowManagerRunning_ && !windowManagerRunning_()) {
        QScreen* s = QGuiApplication::primaryScreen();
        if (s) window_.setGeometry(s->availableGeometry());
      }
      break;
    }
    case ui::WindowState::Minimized:
      window_.showMinimized();
      break;
    default:
      window_.show();
  }
  applying_ = false;
}

void WindowPlacement::Hide() {
  applying_ = true;
  window_.hide();
  applying_ = false;
}

std::optional<WindowPlacement::Resize> WindowPlacement::Seen(ui::Form& form, int& measuredCaption) {
  if (applying_ || !window_.isVisible()) return std::nullopt;
  QWidget& w = window_;
  QRect g = w.geometry(), frame = w.frameGeometry();
  ui::WindowState state = StateOf(w);
  if (state == ui::WindowState::Maximized) seenMaximized_ = true;
  // Some window managers take the maximized state off before they give the window its normal
  // size. Heard alone, the state would be a normal window that fills the work area, which the
  // model may take for one to maximize again, undoing the restore: it is heard with the new size.
  if (state == ui::WindowState::Normal && seenMaximized_ && FillsWorkArea(w)) return std::nullopt;
  if (state == ui::WindowState::Normal) seenMaximized_ = false;
  if (frame != g) measuredCaption = (g.y() - frame.y()) - (g.x() - frame.x());
  if (frame != g && state == ui::WindowState::Normal) {
    // A maximized window's frame lacks the sides a normal one has.
    frame_ = QMargins(g.x() - frame.x(), g.y() - frame.y(), frame.right() - g.right(),
                      frame.bottom() - g.bottom());
    if (form.HasCaptionBar()) CaptionFrame() = frame_;
  }
  if (maximizeGranted_ && w.windowHandle() &&
      WindowManagerMaximized(*w.windowHandle()) == (form.State() == ui::WindowState::Maximized)) {
    GrantMaximizeFunction(*w.windowHandle(), false);
    maximizeGranted_ = false;
  }
  if (state == ui::WindowState::Minimized) {
    if (form.State() != state) return Resize{state, std::nullopt, 0, 0};
    return std::nullopt;
  }
  int innerW = g.width() * kTw, innerH = g.height() * kTw;
  ui::Rect outer;
  if (frame != g) {
    outer = {frame.x() * kTw, frame.y() * kTw, frame.width() * kTw, frame.height() * kTw};
  } else {
    // No frame drawn by anyone: keep the model's idea of frame and caption around the client.
    outer = {g.x() * kTw, g.y() * kTw, innerW + (form.Width - form.InnerWidth),
             innerH + (form.Height - form.InnerHeight)};
  }
  const QRect seen(frame.topLeft(), g.size());  // in the terms of applied_
  bool sizeChanged = g.width() != form.InnerWidth / kTw || g.height() != form.InnerHeight / kTw ||
                     state != form.State();
  if (sizeChanged) {
    applied_ = seen;
    state_ = state;
    return Resize{state, outer, innerW, innerH};
  }
  if (state == ui::WindowState::Normal && seen.topLeft() != applied_.topLeft()) {
    applied_ = seen;
    form.ReportGeometry(state, {outer.Left, outer.Top, form.Width, form.Height}, form.InnerWidth,
                        form.InnerHeight);
  }
  return std::nullopt;
}

}  // namespace platform::linux_backend
