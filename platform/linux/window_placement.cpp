#include "platform/linux/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform::linux_backend {
namespace {

constexpr int kTw = ui::kTwipsPerPixel;

ui::WindowState StateOf(const QWidget& w) {
  if (w.windowState() & Qt::WindowMinimized) return ui::WindowState::Minimized;
  if (w.windowState() & Qt::WindowMaximized) return ui::WindowState::Maximized;
  return ui::WindowState::Normal;
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::function<bool()> windowManagerRunning)
    : window_(window), windowManagerRunning_(std::move(windowManagerRunning)) {}

Qt::WindowFlags WindowPlacement::FlagsOf(const ui::Form& f) {
  Qt::WindowFlags flags = f.ShowInTaskbar ? Qt::Window : Qt::Tool;
  if (f.BorderStyle == ui::Border::None) {
    flags |= Qt::FramelessWindowHint;
  } else if (f.Caption.empty() && !f.ControlBox) {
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

void WindowPlacement::Apply(const ui::Form& f) {
  QWidget& w = window_;
  bool fixed = f.BorderStyle == ui::Border::FixedSingle || f.BorderStyle == ui::Border::FixedDialog;
  QRect wanted(f.Left / kTw, f.Top / kTw, std::max(1, f.InnerWidth / kTw),
               std::max(1, f.InnerHeight / kTw));
  applying_ = true;
  if (f.State() == ui::WindowState::Normal) {
    if (!geometryApplied_ || wanted != applied_ || state_ != f.State()) {
      if (w.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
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
    }
  } else if (f.State() != state_ || !geometryApplied_) {
    if (f.State() == ui::WindowState::Maximized) {
      w.setMinimumSize(0, 0);
      w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      w.setWindowState(Qt::WindowMaximized);
      // Nobody else sizes a maximized window when no window manager runs.
      if (windowManagerRunning_ && !windowManagerRunning_()) {
        QScreen* s = QGuiApplication::primaryScreen();
        if (s) w.setGeometry(s->availableGeometry());
      }
    } else {
      w.setWindowState(Qt::WindowMinimized);
    }
  }
  state_ = f.State();
  geometryApplied_ = true;
  applying_ = false;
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
      if (width > 0 && height > 0)
        Place(window_, {normal.Left / kTw, normal.Top / kTw}, {width, height});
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
  if (frame != g) measuredCaption = (g.y() - frame.y()) - (g.x() - frame.x());
  ui::WindowState state = StateOf(w);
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
