// A form's window stands where the model says, in the model's state, and what the user or the
// window system does to it reaches the model.
#include "platform/linux/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/test/test_platform.h"

namespace {

using platform::linux_backend::WindowPlacement;
constexpr int kTw = ui::kTwipsPerPixel;

class Placement : public ::testing::Test {
 protected:
  Placement() {
    form.Load();
    PutAt(300, 200, 400, 300);
  }
  // The form's frame corner and client size in pixels.
  void PutAt(int x, int y, int w, int h) {
    form.Left = x * kTw;
    form.Top = y * kTw;
    form.InnerWidth = w * kTw;
    form.InnerHeight = h * kTw;
    form.Width = form.InnerWidth + 8 * kTw;
    form.Height = form.InnerHeight + 31 * kTw;
  }
  void ApplyAndShow() {
    placement.ApplyFlags(form);
    placement.Apply(form);
    if (!window.isVisible()) placement.Show(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

  platform::test::TestPlatform platform;
  ui::Form form{"frm"};
  QWidget window;
  // Qt's offscreen platform sizes a maximized window itself, as a window manager does.
  WindowPlacement placement{window, [] { return true; }};
  int caption = 0;
};

TEST_F(Placement, TheWindowStandsWhereTheModelPutsItShownOrHidden) {
  ApplyAndShow();
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(300, 200));
  EXPECT_EQ(window.size(), QSize(400, 300));
  // Moved while shown, and again while hidden: a hidden window keeps no frame of its own.
  PutAt(320, 210, 410, 310);
  placement.Apply(form);
  EXPECT_TRUE(WaitFor([&] { return window.frameGeometry().topLeft() == QPoint(320, 210); }));
  EXPECT_EQ(window.size(), QSize(410, 310));
  placement.Hide();
  PutAt(100, 90, 200, 150);
  ApplyAndShow();
  EXPECT_TRUE(WaitFor([&] { return window.frameGeometry().topLeft() == QPoint(100, 90); }));
  EXPECT_EQ(window.size(), QSize(200, 150));
  EXPECT_FALSE(placement.Seen(form, caption)) << "the window got what the model asked";
}

TEST_F(Placement, AFixedBorderFixesTheSizeAndASizableOneFreesItAgain) {
  form.BorderStyle = ui::Border::FixedDialog;
  ApplyAndShow();
  EXPECT_EQ(window.minimumSize(), QSize(400, 300));
  EXPECT_EQ(window.maximumSize(), QSize(400, 300));
  form.BorderStyle = ui::Border::Sizable;
  PutAt(300, 200, 500, 300);
  ApplyAndShow();
  EXPECT_EQ(window.minimumSize(), QSize(0, 0));
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(Placement, BorderCaptionAndButtonsGiveTheWindowsFlags) {
  struct Case {
    const char* what;
    ui::Border border;
    const char* caption;
    bool controlBox, minButton, maxButton, taskbar;
    Qt::WindowFlags present, absent;
  };
  const Case cases[] = {
      {"no border", ui::Border::None, "T", true, true, true, true, Qt::FramelessWindowHint,
       Qt::WindowTitleHint},
      {"a frame without caption bar", ui::Border::FixedSingle, "", false, true, true, true,
       Qt::CustomizeWindowHint, Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
      {"all buttons", ui::Border::Sizable, "T", true, true, true, true,
       Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowMaximizeButtonHint,
       Qt::FramelessWindowHint},
      {"no maximize button", ui::Border::Sizable, "T", true, true, false, true,
       Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint},
      {"buttons need the control box", ui::Border::Sizable, "T", false, true, true, true,
       Qt::WindowTitleHint,
       Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
      {"a tool window stays out of the taskbar",
       ui::Border::FixedDialog,
       "T",
       true,
       false,
       false,
       false,
       Qt::Tool,
       {}},
  };
  for (const Case& c : cases) {
    form.BorderStyle = c.border;
    form.Caption = c.caption;
    form.ControlBox = c.controlBox;
    form.MinButton = c.minButton;
    form.MaxButton = c.maxButton;
    form.ShowInTaskbar = c.taskbar;
    const Qt::WindowFlags flags = WindowPlacement::FlagsOf(form);
    EXPECT_EQ(flags & c.present, c.present) << c.what;
    EXPECT_FALSE(flags & c.absent) << c.what;
    EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), false) << c.what;
  }
  form.AlwaysOnTop = true;
  EXPECT_TRUE(WindowPlacement::FlagsOf(form).testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Placement, NewFlagsKeepAShownWindowWhereItStood) {
  ApplyAndShow();
  form.MaxButton = false;
  placement.ApplyFlags(form);  // Qt hides a window whose flags change
  EXPECT_FALSE(window.isVisible());
  ApplyAndShow();
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(WaitFor([&] { return window.frameGeometry().topLeft() == QPoint(300, 200); }));
  EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(Placement, AMaximizedFormFillsTheScreenAndRestoresToItsNormalRectangle) {
  form.SetWindowState(ui::WindowState::Maximized);
  ApplyAndShow();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(WaitFor([&] { return window.frameGeometry() == screen; }));
  auto resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->State, ui::WindowState::Maximized);
  EXPECT_EQ(resize->InnerWidth, window.width() * kTw);
  form.ReportGeometry(resize->State, *resize->Outer, resize->InnerWidth, resize->InnerHeight);

  form.SetWindowState(ui::WindowState::Normal);
  placement.Apply(form);
  EXPECT_TRUE(WaitFor([&] { return !window.isMaximized() && window.size() == QSize(400, 300); }));
  EXPECT_TRUE(WaitFor([&] { return window.frameGeometry().topLeft() == QPoint(300, 200); }));
}

// A window manager's restore: the maximized state goes first, the normal size after it. The
// model hears of the restore once, with the normal size, never of a normal window as large as
// the maximized one (which the course window would maximize again).
TEST_F(Placement, ARestoreReachesTheModelWithTheNormalSizeNotBefore) {
  form.SetWindowState(ui::WindowState::Maximized);
  ApplyAndShow();
  ASSERT_TRUE(WaitFor([&] { return window.isMaximized() && window.size() != QSize(400, 300); }));
  auto resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  form.ReportGeometry(resize->State, *resize->Outer, resize->InnerWidth, resize->InnerHeight);
  const QSize maximized = window.size();

  // The state changes at once; the offscreen platform's new size arrives as a later event.
  window.setWindowState(Qt::WindowNoState);
  ASSERT_EQ(window.size(), maximized) << "the size has not followed yet";
  EXPECT_FALSE(placement.Seen(form, caption)) << "the state alone";
  placement.Apply(form);
  EXPECT_TRUE(window.windowState() == Qt::WindowNoState) << "the model asked for nothing";

  ASSERT_TRUE(WaitFor([&] { return window.size() != maximized; }))
      << window.size().width() << "x" << window.size().height();
  resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->State, ui::WindowState::Normal);
  EXPECT_EQ(resize->InnerWidth, window.width() * kTw);
  EXPECT_EQ(resize->InnerHeight, window.height() * kTw);
}

TEST_F(Placement, WhatTheUserDoesToTheWindowReachesTheModel) {
  ApplyAndShow();
  // Moved: recorded in the form at once, and the model's next pass leaves it there.
  window.move(350, 260);
  EXPECT_FALSE(placement.Seen(form, caption));
  EXPECT_EQ(form.Left, 350 * kTw);
  EXPECT_EQ(form.Top, 260 * kTw);
  placement.Apply(form);
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(350, 260));
  // Resized: an event for the model, with the frame the window got.
  window.resize(450, 320);
  auto resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->State, ui::WindowState::Normal);
  ASSERT_TRUE(resize->Outer);
  const QRect frame = window.frameGeometry();
  EXPECT_EQ(*resize->Outer,
            (ui::Rect{350 * kTw, 260 * kTw, frame.width() * kTw, frame.height() * kTw}));
  EXPECT_EQ(resize->InnerWidth, 450 * kTw);
  EXPECT_EQ(resize->InnerHeight, 320 * kTw);
  // Minimized: the model keeps its rectangle.
  window.showMinimized();
  EXPECT_TRUE(WaitFor([&] { return window.isMinimized(); }));
  resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->State, ui::WindowState::Minimized);
  EXPECT_FALSE(resize->Outer);
}

// A maximized window the user minimizes stays minimized and maximized under it once the model
// has heard of it: asking the window for "minimized" alone would map it, unmaximize it and
// minimize it again, and a window manager that takes the map for a restore shows it again.
TEST_F(Placement, AMaximizedWindowTheUserMinimizesIsLeftAsItIs) {
  form.SetWindowState(ui::WindowState::Maximized);
  ApplyAndShow();
  ASSERT_TRUE(WaitFor([&] { return window.isMaximized(); }));
  auto resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  form.ReportGeometry(resize->State, *resize->Outer, resize->InnerWidth, resize->InnerHeight);

  window.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);  // the window manager's
  resize = placement.Seen(form, caption);
  ASSERT_TRUE(resize);
  ASSERT_EQ(resize->State, ui::WindowState::Minimized);
  form.ReportGeometry(resize->State, {form.Left, form.Top, form.Width, form.Height},
                      form.InnerWidth, form.InnerHeight);
  placement.Apply(form);
  EXPECT_EQ(window.windowState(), Qt::WindowMinimized | Qt::WindowMaximized);

  // Restored, the window is maximized again.
  form.SetWindowState(ui::WindowState::Maximized);
  placement.Apply(form);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
}

TEST_F(Placement, TheWindowsEventsDuringItsOwnChangesAreNotTheUsers) {
  ApplyAndShow();
  int seenDuringApply = 0;
  struct Spy : QObject {
    std::function<void()> onEvent;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Move || e->type() == QEvent::Resize) onEvent();
      return false;
    }
  } spy;
  spy.onEvent = [&] {
    if (placement.Seen(form, caption)) ++seenDuringApply;
  };
  window.installEventFilter(&spy);
  PutAt(100, 100, 250, 200);
  placement.Apply(form);
  EXPECT_TRUE(WaitFor([&] { return window.size() == QSize(250, 200); }));
  EXPECT_EQ(seenDuringApply, 0);
  window.removeEventFilter(&spy);
}

}  // namespace
