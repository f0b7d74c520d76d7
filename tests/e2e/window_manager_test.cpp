// The programs under a real window manager (openbox in the test command): what only a window
// manager brings into play – maximized windows with their title bars, the close box, window
// states handed from window to window, caption heights, activation of minimized windows and
// always-on-top. Skipped on a bare X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "links/narration.h"
#include "platform/posix/posix_shared_memory.h"
#include "quiz_screen.h"
#include "stopped_process.h"
#include "viewer_run.h"
#include "wm_screen.h"
#include "x_screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

bool NearlyAt(const Box& box, int x, int y, int slack = 1) {
  return std::abs(box.X - x) <= slack && std::abs(box.Y - y) <= slack;
}
// xfwm4 may frame a window shown again a border's width off the place asked for it, when the
// window's frame is not yet known to the program as it shows the window.
constexpr int kShownAgainSlack = 6;
std::string Describe(const Box& b) {
  return std::to_string(b.Width) + "x" + std::to_string(b.Height) + " at " + std::to_string(b.X) +
         "," + std::to_string(b.Y);
}
// Where a window of this size stands when the program places it at (x, y): moved in just enough
// to lie in the work area.
Box PlacedInside(int x, int y, const Box& size, const Box& work) {
  return {std::max(work.X, std::min(x, work.Right() - size.Width)),
          std::max(work.Y, std::min(y, work.Bottom() - size.Height)), size.Width, size.Height};
}
bool Inside(const Box& b, const Box& area) {
  return b.Width > 0 && b.X >= area.X && b.Y >= area.Y && b.Right() <= area.Right() &&
         b.Bottom() <= area.Bottom();
}
class WindowManager : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WindowManagerRunning()) GTEST_SKIP() << "needs a window manager on the display";
    ASSERT_TRUE(ViewerRun::ServeCourse());
  }
  // Starts the viewer and waits for its course window, maximized on the contents page.
  WindowId StartViewer() { return StartViewer(run); }
  static WindowId StartViewer(ViewerRun& run) {
    run.Start();
    if (!run.Logged("bkf.bk")) return 0;
    // Maximized at the work area's width: a restore from here on stands.
    WindowId bk = 0;
    const bool maximized = WaitUntil(
        [&] {
          return (bk = WindowTitled("Vandor")) && Maximized(bk) &&
                 ClientBox(bk).Width == WorkArea().Width;
        },
        10000);
    return maximized ? bk : 0;
  }
  // Clicks a toolbar button of a main window, given its left edge in twips.
  static void ClickToolbar(WindowId window, int leftTwips) {
    const Box client = ClientBox(window);
    Click(client.X + ToolbarX(leftTwips), client.Y + kToolbarY);
  }
  // Waits until the viewer's loop has gone round after what the display did so far: two polls
  // of its blocks, each taking a stop request written as an exam writes it, the second from a
  // pass after the one that read what was sent.
  bool TwoPollsLater() {
    ExamSide exam(run.Runtime());
    if (!exam.Held()) return false;
    for (int poll = 0; poll < 2; ++poll) {
      exam.Send(links::StopRequest);
      if (!WaitUntil([&] { return !exam.Pending(); }, 10000)) return false;
    }
    return true;
  }
  static WindowId WaitForWindow(const std::string& title, int timeoutMs = 10000) {
    WindowId window = 0;
    WaitUntil([&] { return (window = WindowTitled(title)) != 0; }, timeoutMs);
    return window;
  }

  ViewerRun run;
};

TEST_F(WindowManager, TheCourseWindowOpensMaximizedWithItsTitleBarAndThePageFitsTheWorkArea) {
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u) << "the course window, maximized";
  const Box work = WorkArea(), frame = FrameBox(bk), client = ClientBox(bk);
  EXPECT_GT(client.Y - frame.Y, 10) << "a title bar above the client area";
  EXPECT_TRUE(frame.X >= work.X && frame.Y >= work.Y && frame.Right() <= work.Right() &&
              frame.Bottom() <= work.Bottom())
      << Describe(frame) << " in the work area " << Describe(work);
  EXPECT_EQ(client.Width, work.Width);
  ASSERT_TRUE(PageShown());
  // The page fills the browser to the window's bottom edge: its background, no scroll bar.
  EXPECT_TRUE(IsPage(PixelAt(client.X + client.Width / 2, client.Bottom() - 4)));
  EXPECT_TRUE(IsPage(PixelAt(client.Right() - 4, client.Y + client.Height / 2)));
  Shot("wm_bk_maximized");
}

TEST_F(WindowManager, TheCloseBoxAsksTheQuitQuestion) {
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u);
  const Box frame = FrameBox(bk), client = ClientBox(bk);
  // The close box is the title bar's right-most button.
  Click(frame.Right() - 12, frame.Y + (client.Y - frame.Y) / 2);
  ASSERT_NE(WaitForWindow("Quit Vandor\\?"), 0u) << "the quit question";
  EXPECT_TRUE(run.Running());
  Shell("xdotool key Return");  // Yes
  EXPECT_EQ(run.viewer->WaitExit(10000), 0);
  EXPECT_FALSE(fs::exists(run.HistoryFile()));
}

TEST_F(WindowManager, AFindingWindowTakesTheNormalStateAndBackWithTheCourseWindowUsable) {
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u);
  ClickToolbar(bk, 2025);  // Search
  WindowId search = WaitForWindow("Vandor - Search");
  ASSERT_NE(search, 0u);
  EXPECT_TRUE(WaitUntil([&] { return Maximized(search); }, 5000)) << "maximized as the course";

  SetMaximized(search, false);
  const Box work = WorkArea();
  Box restored;
  EXPECT_TRUE(WaitUntil(
      [&] {
        restored = FrameBox(search);
        return !Maximized(search) && ClientBox(search).Width < work.Width && restored.X >= work.X &&
               restored.Y >= work.Y;
      },
      5000))
      << "restored with its title bar on the screen: " << Describe(restored);
  // Where a user leaves it, away from the screen's corner. (The manager tells the program of a
  // move along with making it: the program has heard of it before any later click.)
  MoveFrame(search, 240, 160);
  ASSERT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(search), 240, 160); }, 5000))
      << Describe(FrameBox(search));
  const Box normal = FrameBox(search);
  Shot("wm_finding_window_normal");

  // Contents: the course window, hidden while maximized, takes the search window's placement,
  // moved in as far as its larger size needs.
  ClickToolbar(search, 45);
  WindowId course = 0;
  ASSERT_TRUE(WaitUntil([&] { return (course = WindowTitled("Vandor")) != 0; }, 10000));
  ASSERT_TRUE(WaitUntil([&] { return !Maximized(course); }, 5000)) << "normal, as the search";
  Box placed;
  EXPECT_TRUE(WaitUntil(
      [&] {
        placed = FrameBox(course);
        const Box expected = PlacedInside(normal.X, normal.Y, placed, work);
        return Inside(placed, work) && NearlyAt(placed, expected.X, expected.Y, kShownAgainSlack);
      },
      5000))
      << Describe(placed) << " where the search window stood: " << Describe(normal);
  EXPECT_GE(ClientBox(course).Width, 400) << Describe(placed);
  EXPECT_GE(ClientBox(course).Height, 300) << Describe(placed);
  Shot("wm_course_window_normal_at_search_place");

  // Moved on, then back to Search: the search window, hidden while normal, follows; and back to
  // Contents, where the course window shows again where it was left, as far as it fits.
  MoveFrame(course, 400, 300);
  ASSERT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(course), 400, 300); }, 5000));
  ClickToolbar(course, 2025);
  search = 0;
  ASSERT_TRUE(WaitUntil([&] { return (search = WindowTitled("Vandor - Search")) != 0; }, 10000));
  EXPECT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(search), 400, 300); }, 5000))
      << Describe(FrameBox(search)) << " where the course window stood";
  EXPECT_FALSE(Maximized(search));
  ClickToolbar(search, 45);
  course = 0;
  ASSERT_TRUE(WaitUntil([&] { return (course = WindowTitled("Vandor")) != 0; }, 10000));
  const Box back = PlacedInside(400, 300, placed, work);
  EXPECT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(course), back.X, back.Y); }, 5000))
      << Describe(FrameBox(course));

  SetMaximized(course, true);
  ASSERT_TRUE(
      WaitUntil([&] { return Maximized(course) && ClientBox(course).Width == work.Width; }, 5000));
  ClickToolbar(course, 2025);
  search = 0;
  ASSERT_TRUE(WaitUntil([&] { return (search = WindowTitled("Vandor - Search")) != 0; }, 10000));
  EXPECT_TRUE(WaitUntil([&] { return Maximized(search); }, 5000)) << "maximized again";
}

// Wherever the placement rule puts a window, the whole window lies in the work area: one of
// 1920 x 1080 and one of 1366 x 768 that panels leave, smaller than the screen the viewer sizes
// its course window by.
TEST_F(WindowManager, WindowsPlacedAtAFindingWindowsPlaceLieInsideTheWorkArea) {
  for (const auto& size : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    const int width = size.first, height = size.second;  // clang 14 lambdas capture no bindings
    SCOPED_TRACE("a work area of " + std::to_string(width) + "x" + std::to_string(height));
    Panels panels(width, height);
    Box work;
    ASSERT_TRUE(WaitUntil(
        [&] { return (work = WorkArea()).Width == width && work.Height == height; }, 5000))
        << Describe(WorkArea());
    ViewerRun viewer;
    const WindowId bk = StartViewer(viewer);
    ASSERT_NE(bk, 0u);
    ClickToolbar(bk, 2025);  // Search
    WindowId search = WaitForWindow("Vandor - Search");
    ASSERT_NE(search, 0u);
    ASSERT_TRUE(WaitUntil([&] { return Maximized(search); }, 5000));
    // Restored to its designed size, which a small work area cannot hold at its place.
    SetMaximized(search, false);
    EXPECT_TRUE(
        WaitUntil([&] { return !Maximized(search) && Inside(FrameBox(search), work); }, 5000))
        << Describe(FrameBox(search));
    MoveFrame(search, 300, work.Y);
    ASSERT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(search), 300, work.Y); }, 5000))
        << Describe(FrameBox(search));

    // Contents: the course window in its normal size at x = 300 would reach beyond the right
    // edge; it is moved in just enough.
    ClickToolbar(search, 45);
    WindowId course = 0;
    ASSERT_TRUE(WaitUntil([&] { return (course = WindowTitled("Vandor")) != 0; }, 10000));
    Box placed;
    EXPECT_TRUE(WaitUntil(
        [&] {
          placed = FrameBox(course);
          return Inside(placed, work) && placed.Right() >= work.Right() - kShownAgainSlack;
        },
        5000))
        << Describe(placed) << " in " << Describe(work);
    Shot("wm_course_window_kept_in_" + std::to_string(width) + "x" + std::to_string(height));

    // The viewer knows where the window went: the search window follows it there.
    ClickToolbar(course, 2025);
    search = 0;
    ASSERT_TRUE(WaitUntil([&] { return (search = WindowTitled("Vandor - Search")) != 0; }, 10000));
    EXPECT_TRUE(WaitUntil(
        [&] { return NearlyAt(FrameBox(search), placed.X, placed.Y, kShownAgainSlack); }, 5000))
        << Describe(FrameBox(search)) << " where the course window stands: " << Describe(placed);
    EXPECT_TRUE(Inside(FrameBox(search), work)) << Describe(FrameBox(search));
  }
}

// The window manager moves the course window: the quit box and the next finding window take
// their places from where the window went.
TEST_F(WindowManager, TheCourseWindowsPlaceFollowsTheWindowManagersMove) {
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u);
  // Restored at once after the start: the window stays restored once the viewer has taken the
  // restore in, though the manager takes the state off before it gives the normal size.
  SetMaximized(bk, false);
  const Box work = WorkArea();
  ASSERT_TRUE(WaitUntil([&] { return !Maximized(bk) && ClientBox(bk).Width < work.Width; }, 5000));
  ASSERT_TRUE(TwoPollsLater()) << "the viewer has seen the restore";
  ASSERT_FALSE(Maximized(bk)) << "maximized again";
  const int x = work.X + 60, y = work.Y + 40;
  MoveFrame(bk, x, y);
  ASSERT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(bk), x, y); }, 5000))
      << Describe(FrameBox(bk));

  Shell("xdotool windowactivate --sync " + std::to_string(bk) + " key alt+q");
  const WindowId box = WaitForWindow("Quit Vandor\\?");
  ASSERT_NE(box, 0u);
  EXPECT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(box), x + 100, y + 80); }, 5000))
      << Describe(FrameBox(box));
  Shell("xdotool windowactivate --sync " + std::to_string(box) + " key Escape");  // No
  ASSERT_TRUE(WaitUntil([&] { return WindowTitled("Quit Vandor\\?") == 0; }, 5000));

  ClickToolbar(bk, 2025);
  const WindowId search = WaitForWindow("Vandor - Search");
  ASSERT_NE(search, 0u);
  EXPECT_TRUE(WaitUntil([&] { return NearlyAt(FrameBox(search), x, y); }, 5000))
      << Describe(FrameBox(search));
}

// The results window has no maximize button; it comes up maximized all the same, with the last
// of thirty report rows and its marks on the screen. The set-up dialog's buttons keep a margin
// above the window's bottom edge.
TEST_F(WindowManager, TheResultsWindowComesUpMaximizedWithEveryReportRowShown) {
  QuizRun quiz;
  quiz.Start();
  const WindowId dialog = WaitForWindow(kTitle, 20000);
  ASSERT_NE(dialog, 0u);
  constexpr int kButtonsBottom = (2880 + 495) / 15;
  EXPECT_GE(ClientBox(dialog).Height, kButtonsBottom + 3) << Describe(ClientBox(dialog));
  Shot("wm_exam_set_up_dialog");
  Shell("xdotool windowactivate --sync " + std::to_string(dialog) +
        " key --delay 60 End BackSpace BackSpace 3 0 Return");
  WindowId exam = 0;
  ASSERT_TRUE(WaitUntil(
      [&] { return (exam = WindowTitled(kTitle)) != 0 && exam != dialog && Shows(kExamYellow); },
      20000));
  const Box examClient = ClientBox(exam);
  Click(examClient.X + kExitX, examClient.Y + kExitY);
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows(kTitle) == 2; }, 10000)) << "the exit question";
  Shell("xdotool key Return");  // Yes
  WindowId marker = 0;
  const bool shown = WaitUntil(
      [&] {
        marker = WindowTitled("BK CBT Course Management  -  Mark Tests");
        if (!marker) return false;
        const Box c = ClientBox(marker);
        return Near(PixelAt(c.X + c.Width - 20, c.Y + c.Height - 20), kMarkerCyan, 6);
      },
      20000);
  Shot("wm_results_window");
  ASSERT_TRUE(shown) << "the results window";
  // The state comes with the new size, which takes a moment longer to reach the window.
  const Box work = WorkArea();
  Box client;
  EXPECT_TRUE(WaitUntil(
      [&] {
        client = ClientBox(marker);
        return Maximized(marker) && client.Width == work.Width;
      },
      5000))
      << "maximized: " << Describe(client);
  EXPECT_TRUE(Inside(FrameBox(marker), work)) << Describe(FrameBox(marker));
  const int lastTop = client.Y + ReportLineTop(30);
  ASSERT_LE(lastTop + kReportLine, client.Bottom()) << "row 30 inside " << Describe(client);
  EXPECT_TRUE(
      WaitUntil([&] { return DarkPixels(client.X + 60, lastTop, 400, kReportLine) > 10; }, 5000))
      << "row 30's text";
  EXPECT_TRUE(WaitUntil(
      [&] {
        return DarkPixels(client.X + kWgLeft, lastTop, kMarkWidth, kReportLine) +
                   DarkPixels(client.X + kRtLeft, lastTop, kMarkWidth, kReportLine) >
               10;
      },
      5000))
      << "row 30's marks";
  Shot("wm_results_window_maximized");
  Shell("xdotool windowactivate --sync " + std::to_string(marker) + " key Escape");
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows(kTitle) == 1; }, 10000)) << "the exit question";
  Shell("xdotool key Return");
  EXPECT_EQ(quiz.process->WaitExit(10000), 0);
}

TEST_F(WindowManager, TheQuitQuestionStandsAtItsPlaceAndComesBackAfterActivationChanges) {
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u);
  ChildProcess other({"xcalc"});
  const WindowId calculator = WaitForWindow("Calculator");
  ASSERT_NE(calculator, 0u);
  Shell("xdotool windowactivate --sync " + std::to_string(bk) + " && xdotool key alt+q");
  const WindowId box = WaitForWindow("Quit Vandor\\?");
  ASSERT_NE(box, 0u);
  const Box owner = FrameBox(bk);
  const auto atItsPlace = [&] { return NearlyAt(FrameBox(box), owner.X + 100, owner.Y + 80); };
  // Outer rectangles, the box's title bar included: 100 right of and 80 below the owner's.
  EXPECT_TRUE(WaitUntil(atItsPlace, 3000))
      << Describe(FrameBox(box)) << " beside " << Describe(owner);
  EXPECT_GT(ClientBox(box).Y - FrameBox(box).Y, 10) << "the box has a title bar";

  // Moved away, then another program takes the activation and the viewer gets it back: after
  // the viewer has seen the other program active, and while the viewer reads nothing, so that it
  // reads the switch away and back at once. Each activation is one the window manager has carried
  // out before the next is asked: one asked before the manager has read the focus change of the
  // one before (xfwm4) may be taken for no change and dropped, and the other program stays active.
  const std::string calc = std::to_string(calculator), viewer = std::to_string(bk);
  const auto viewerActive = [&] {
    const WindowId active = ActiveWindow();
    return active == box || active == bk;
  };
  for (const bool whileBusy : {false, true}) {
    SCOPED_TRACE(whileBusy ? "switched away and back while the viewer reads nothing"
                           : "switched away, seen, and back");
    ASSERT_TRUE(TwoPollsLater()) << "the box has taken the activation and its place";
    Shell("xdotool windowmove " + std::to_string(box) + " 700 500");
    ASSERT_TRUE(WaitUntil([&] { return !atItsPlace(); }, 3000));
    ASSERT_TRUE(TwoPollsLater()) << "the viewer has seen the move";
    ASSERT_FALSE(atItsPlace()) << "no activation change, no new place";
    {
      std::optional<StoppedProcess> busy;
      if (whileBusy) {
        busy.emplace(run.viewer->Pid());
        ASSERT_TRUE(busy->Stopped());
      }
      Shell("xdotool windowactivate --sync " + calc);
      if (!whileBusy) {
        ASSERT_TRUE(TwoPollsLater()) << "the viewer has seen the calculator active";
      }
      Shell("xdotool windowactivate " + viewer);
      ASSERT_TRUE(WaitUntil(viewerActive, 5000)) << "the viewer active again";
    }
    EXPECT_TRUE(WaitUntil(atItsPlace, 5000)) << Describe(FrameBox(box));
  }
  Shot("wm_quit_box_at_its_place");
  Shell("xdotool windowactivate --sync " + std::to_string(box) + " && xdotool key Escape");  // No
  EXPECT_TRUE(WaitUntil([&] { return WindowTitled("Quit Vandor\\?") == 0; }, 5000));
  EXPECT_TRUE(run.Running());
}

TEST_F(WindowManager, TheBadgeStaysAboveALabProgramActivatedAfterItWithoutTakingTheFocus) {
  const fs::path programs = run.appData / "programs";
  fs::create_directories(programs / "Morvane/Quollsim");
  fs::create_symlink(LAB_STANDIN, programs / "Morvane/Quollsim/quoll");
  // The stand-in outlives the viewer; left running it would hold the test runner's output open.
  struct EndStandIn {
    std::string pattern;
    ~EndStandIn() { Shell("pkill -f '" + pattern + "'"); }
  } endStandIn{(programs / "Morvane/Quollsim/[q]uoll").string()};
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u);
  ChildProcess handoff(run.Command({}, {"lab0501.ckt"}));
  const WindowId lab = WaitForWindow("Quollsim", 20000);
  ASSERT_NE(lab, 0u) << "the lab program, started by the hand-off";
  EXPECT_EQ(handoff.WaitExit(10000), 0);
  // The badge: the window at its place near the top right corner of the screen.
  WindowId badge = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (WindowId w : Stacking()) {
          const Box b = ClientBox(w);
          if (b.Width == 178 && b.Height == 65 && b.Y == 0) badge = w;
        }
        return badge != 0;
      },
      5000))
      << "the badge";

  Shell("xdotool windowactivate " + std::to_string(lab));
  ASSERT_TRUE(WaitUntil([&] { return ActiveWindow() == lab; }, 5000));
  ASSERT_TRUE(TwoPollsLater()) << "the viewer polls";
  EXPECT_TRUE(StackedAbove(badge, lab)) << "the badge above the lab program";
  EXPECT_EQ(ActiveWindow(), lab) << "the lab program keeps the focus";
  Shot("wm_badge_above_lab");

  // The stand-in reads its end flag where the viewer that started it keeps its blocks.
  platform::posix::PosixSharedMemory memory(run.Runtime());
  auto end = memory.OpenOrCreate("QuollEnd", 4);
  ASSERT_TRUE(end.View);
  const std::uint8_t one[] = {1, 0, 0, 0};  // the lab stand-in closes
  end.View->Write(0, one);
  EXPECT_TRUE(WaitUntil([] { return WindowTitled("Quollsim") == 0; }, 10000));
}

TEST_F(WindowManager, ASecondStartBringsBackAMinimizedCourseWindow) {
  const WindowId bk = StartViewer();
  ASSERT_NE(bk, 0u);
  // The toolkit sends the window's first activation once it hears the window mapped; arriving
  // after the minimize, it would restore the window. The viewer's loop going round twice after
  // the window showed has heard it.
  ASSERT_TRUE(TwoPollsLater()) << "the viewer polls";
  Shell("xdotool windowminimize " + std::to_string(bk));
  ASSERT_TRUE(WaitUntil([&] { return Minimized(bk); }, 5000));
  ChildProcess second(run.Command());
  EXPECT_EQ(second.WaitExit(20000), 0);
  EXPECT_TRUE(WaitUntil([&] { return !Minimized(bk) && ActiveWindow() == bk; }, 5000))
      << "the course window restored and active";
}

// A calculator whose title does not begin with "Calc", shown by the process the exam started or
// by a copy that runs on after the started one handed its work over and ended (as a desktop's
// single-instance calculator does). A second Calc brings that same window back from minimized
// and starts none; the end of the exam closes it. The calculator runs with the user's
// environment, none of the exam's own settings, and says nothing on the exam's error output.
TEST_F(WindowManager, CalcBringsBackAndTheEndClosesTheCalculatorItStartedWhateverItsTitle) {
  struct Case {
    const char* what;
    const char* start;  // the line of the calculator's script that shows its window
  };
  const std::string app = E2E_APP;
  for (const Case& c : {Case{"shown by the started process", "exec \"$APP\" calculator galculator"},
                        Case{"shown by a copy that runs on",
                             "RESOURCE_NAME=galculator \"$APP\" calculator galculator &"}}) {
    SCOPED_TRACE(c.what);
    // A calculator left by a failing check goes with the case.
    struct CalculatorsGone {
      ~CalculatorsGone() {
        Shell("xdotool search --name '^galculator$' windowkill >/dev/null 2>&1");
      }
    } gone;
    TempFolder bin;
    const std::string calculator = bin.Write(
        "galculator", "#!/bin/sh\necho $$ >> \"$0.starts\"\n/usr/bin/env > \"$0.env\"\nAPP='" +
                          app + "'\n" + c.start + "\n");
    fs::permissions(calculator, fs::perms::owner_all);
    const std::string errors = bin.Path() + "/quiz.err";
    QuizRun exam;
    // Only this calculator on the path; the exam's error output kept apart to be read.
    ChildProcess quiz({"env", "-u", "QT_QPA_PLATFORM", "-u", "MESA_SHADER_CACHE_DISABLE", "-u",
                       "QT_MEDIA_BACKEND", "XDG_RUNTIME_DIR=" + exam.Runtime(),
                       "PATH=" + bin.Path(), "BK_USER_SETTING=kept", "/bin/sh", "-c",
                       "exec \"$0\" 2>\"$1\"", kQuiz, errors});
    const WindowId dialog = WaitForWindow(kTitle, 20000);
    ASSERT_NE(dialog, 0u) << "the set-up dialog";
    const Box setUp = ClientBox(dialog);
    Keys(setUp.X + setUp.Width / 2, setUp.Y + setUp.Height / 2, "End BackSpace BackSpace 1 Return");
    // The exam window, drawn (its corner in the exam's yellow), whatever the screen's size.
    WindowId examWindow = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
          examWindow = WindowTitled(kTitle);
          if (examWindow == 0 || examWindow == dialog) return false;
          const Box exam = ClientBox(examWindow);
          return Near(PixelAt(exam.Right() - 40, exam.Bottom() - 40), kExamYellow, 6);
        },
        20000))
        << "the exam window";
    const auto clickCalc = [&] {
      const Box exam = ClientBox(examWindow);
      Click(exam.X + kCalcX, exam.Y + kCalcY);
    };

    clickCalc();
    const WindowId shown = WaitForWindow("galculator", 20000);
    ASSERT_NE(shown, 0u) << "the calculator";
    Shot("wm_calculator");
    // The process that shows it, by its window: other runs' calculators may be on the machine.
    const pid_t shower = std::atoi(Output("xdotool getwindowpid " + std::to_string(shown)).c_str());
    ASSERT_GT(shower, 0) << "the calculator's process";
    Shell("xdotool windowminimize " + std::to_string(shown));
    ASSERT_TRUE(WaitUntil([&] { return Minimized(shown); }, 5000));
    clickCalc();
    EXPECT_TRUE(WaitUntil([&] { return !Minimized(shown) && ActiveWindow() == shown; }, 5000))
        << "the same calculator brought back";
    EXPECT_EQ(VisibleWindows("galculator"), 1);
    const std::string starts = ReadFile(calculator + ".starts");
    EXPECT_EQ(std::count(starts.begin(), starts.end(), '\n'), 1) << "started once";

    Click(ClientBox(examWindow).X + kExitX, ClientBox(examWindow).Y + kExitY);
    ASSERT_TRUE(WaitUntil([&] { return VisibleWindows(kTitle) == 2; }, 10000))
        << "the exit question";
    Keys(960, 700, "Return");
    EXPECT_TRUE(WaitUntil([] { return VisibleWindows("galculator") == 0; }, 10000))
        << "the end of the exam closes the calculator";
    EXPECT_TRUE(WaitUntil(
        [&] {
          const char state = ProcessState(shower);
          return state == '?' || state == 'Z';
        },
        10000))
        << "and it ends";

    const std::string environment = ReadFile(calculator + ".env");
    EXPECT_NE(environment.find("BK_USER_SETTING=kept\n"), std::string::npos) << environment;
    for (const char* own : {"QT_QPA_PLATFORM=", "MESA_SHADER_CACHE_DISABLE=", "QT_MEDIA_BACKEND=",
                            "QTWEBENGINE_DISABLE_SANDBOX="})
      EXPECT_EQ(environment.find(own), std::string::npos) << own << " reached the calculator";
    EXPECT_EQ(ReadFile(errors).find("calculator warning"), std::string::npos) << ReadFile(errors);
  }
}

// Found by its own title, as the exam finds a calculator, rather than by an application title.
TEST_F(WindowManager, ActivationByTitleBringsBackAMinimizedWindowOfAnotherProgram) {
  ChildProcess peer({E2E_APP, "peer", "PEERAPP"});
  ASSERT_NE(peer.WaitFor("ready", 20000), "");
  const WindowId window = WaitForWindow("Peer Window");
  ASSERT_NE(window, 0u);
  Shell("xdotool windowminimize " + std::to_string(window));
  ASSERT_TRUE(WaitUntil([&] { return Minimized(window); }, 5000));
  ChildProcess activator({E2E_APP, "bring", "peer wind"});
  EXPECT_EQ(activator.WaitFor("activated", 20000), "activated 1");
  EXPECT_TRUE(WaitUntil([&] { return !Minimized(window) && ActiveWindow() == window; }, 5000))
      << "the peer's window restored and active";
}

TEST_F(WindowManager, AnExamStartedWhileAnotherModulesExamIsMinimizedClosesThatExamAlone) {
  ChildProcess bystander({E2E_APP, "peer", "BYSTANDER"});
  ASSERT_NE(bystander.WaitFor("ready", 20000), "");
  QuizRun first, second;
  ChildProcess quiz21(first.Command(std::string(E2E_OUT_DIR) + "/../bin/quiz21"));
  const WindowId dialog = WaitForWindow("Vandor Practice Exam - Module 21", 20000);
  ASSERT_NE(dialog, 0u);
  Shell("xdotool windowminimize " + std::to_string(dialog));
  ASSERT_TRUE(WaitUntil([&] { return Minimized(dialog); }, 5000));
  const WindowId peer = WaitForWindow("Peer Window");
  Shell("xdotool windowactivate " + std::to_string(peer));
  ASSERT_TRUE(WaitUntil([&] { return ActiveWindow() == peer; }, 5000));

  second.Start();
  EXPECT_EQ(quiz21.WaitExit(20000), 0) << "the other module's exam is closed";
  EXPECT_NE(WaitForWindow(kTitle, 20000), 0u) << "the new exam's set-up dialog";
  bystander.Drain(500);
  for (const auto& line : bystander.Lines()) EXPECT_NE(line.rfind("QueryUnload", 0), 0u) << line;
  EXPECT_EQ(bystander.WaitExit(0), -1) << "the bystander still runs";
}

}  // namespace
}  // namespace e2e
