// The course viewer on the Qt backend with the sample course: the contents page of the screen,
// the history file, quitting, a second start, video pages and the keys that steer them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "viewer_run.h"
#include "x_screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

bool IsBlack(const Rgb& p) { return p.R + p.G + p.B < 40; }

// The sample clip is a test pattern: six colour bars (red, green, yellow, blue, magenta, cyan
// from the left) under moving shapes, with a running clock at the top left. Its 4:3 picture
// stands in proportion in the 1152 x 756 player at 384, 50: 1008 x 756 at 456, 50.
constexpr int kClipLeft = 456, kClipTop = 50, kBarWidth = 168;

// The pixels of the clip's running clock: they change with every frame.
std::string ClipClock() { return PixelBytes(kClipLeft + 16, kClipTop + 16, 400, 64); }

// How many bars show their own colour near the picture's bottom edge (a moving shape may
// cover one).
int ClipBarsShown() {
  static constexpr unsigned kBars[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00};
  int shown = 0;
  for (int i = 0; i < 6; ++i) {
    shown += Near(PixelAt(kClipLeft + kBarWidth * i + kBarWidth / 2, kClipTop + 730), kBars[i], 48);
  }
  return shown;
}

class Viewer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ViewerRun::ServeCourse()); }
  // Keys go to the window under the pointer (there is no window manager).
  void Keys(const std::string& keys) {
    // No --sync: it waits for a move that never comes when the pointer is there already.
    Shell("xdotool mousemove 960 600 sleep 0.2 key --delay 80 " + keys);
  }

  ViewerRun run;
};

TEST_F(Viewer, OpensTheLetterFContentsPageOnA1920x1080ScreenAndLogsIt) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ASSERT_TRUE(PageShown()) << "the page below the toolbar in its own background colour";
  Shot("bk_contents");
  EXPECT_TRUE(Near(PixelAt(1000, 10), 0x00C0C0C0, 12)) << "the toolbar row";
  EXPECT_EQ(run.History().find("bkb.bk"), std::string::npos);
}

TEST_F(Viewer, OpensTheLetterBContentsPageOnA1366x768Screen) {
  const std::string display = ":" + std::to_string(200 + getpid() % 500);
  ChildProcess server({"Xvfb", display, "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
  Sleep(1000);
  run.Start({"DISPLAY=" + display});
  EXPECT_TRUE(run.Logged("bkb.bk"));
  EXPECT_EQ(run.History().find("bkf.bk"), std::string::npos);
}

TEST_F(Viewer, AltQAnsweredYesDeletesTheHistoryAndEnds) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ASSERT_TRUE(PageShown());
  Sleep(500);
  Keys("alt+q");
  Sleep(1000);
  Shot("bk_quit_question");
  Keys("Return");
  EXPECT_EQ(run.viewer->WaitExit(10000), 0);
  EXPECT_FALSE(fs::exists(run.HistoryFile()));
}

// The stacking order of the top-level windows, bottom to top, as xwininfo lists them.
std::string Stacking() {
  FILE* pipe = popen("xwininfo -root -children", "r");
  std::string text;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pipe) pclose(pipe);
  return text;
}

TEST_F(Viewer, ASecondStartWithoutArgumentsBringsTheFirstToTheFrontAndEnds) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ASSERT_TRUE(PageShown());
  ChildProcess calculator({"xcalc", "-geometry", "600x600+0+0"});
  ASSERT_TRUE(
      WaitUntil([] { return Stacking().find("\"Calculator\"") != std::string::npos; }, 5000));
  const auto viewerAbove = [] {
    const std::string s = Stacking();
    const auto calc = s.find("\"Calculator\"");
    const auto course = s.find("\"Vandor\": (\"bk\"");
    // xwininfo lists the children of the root window from the top of the stack down.
    return calc != std::string::npos && course != std::string::npos && course < calc;
  };
  // The calculator goes on top (the course window may still raise itself while it settles).
  ASSERT_TRUE(WaitUntil(
      [&] {
        Shell("xdotool search --name '^Calculator$' windowraise >/dev/null 2>&1");
        return !viewerAbove();
      },
      5000))
      << Stacking();

  ChildProcess second(run.Command());
  EXPECT_EQ(second.WaitExit(20000), 0);
  EXPECT_TRUE(WaitUntil(viewerAbove, 5000)) << Stacking();
  EXPECT_EQ(run.viewer->WaitExit(500), -1) << "the first viewer still runs";
  Shot("bk_second_start");
}

TEST_F(Viewer, PageDownPlaysTheTitleVideoOverABlackCoverUntilItEnds) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ASSERT_TRUE(PageShown());
  Sleep(500);
  const auto before = run.History();
  Keys("Next");  // the contents page's next link: the title video
  ASSERT_TRUE(WaitUntil([] { return IsBlack(PixelAt(10, 10)); }, 10000)) << "the cover is up";
  // The player stands centred near the top, showing the clip; the cover fills the rest. A busy
  // machine may take a while to decode the first frame; until then the player is black, and
  // the page never shows through it (at its centre and in its margin beside the picture).
  bool pageThroughPlayer = false;
  EXPECT_TRUE(WaitUntil(
      [&] {
        pageThroughPlayer =
            pageThroughPlayer || IsPage(PixelAt(960, 428)) || IsPage(PixelAt(kClipLeft - 30, 428));
        return ClipBarsShown() >= 5;
      },
      10000))
      << "the clip's colour bars in the player, " << ClipBarsShown() << " of 6";
  EXPECT_FALSE(pageThroughPlayer);
  EXPECT_TRUE(IsBlack(PixelAt(kClipLeft - 30, 428))) << "the player's margin";
  const std::string clock = ClipClock();
  EXPECT_TRUE(WaitUntil([&] { return ClipClock() != clock; }, 3000)) << "the clip moves";
  EXPECT_TRUE(WaitUntil([] { return IsBlack(PixelAt(200, 900)); }, 3000));
  Shot("bk_video");
  // The browser stepped back: the contents page was dispatched again, the trigger never logged.
  EXPECT_TRUE(WaitUntil([&] { return run.History().size() > before.size(); }, 5000));
  EXPECT_EQ(run.History().find("title.bk"), std::string::npos);
  // The three-second clip is over by the first look of the timers, 6.5 s after the start.
  EXPECT_TRUE(WaitUntil([] { return !IsBlack(PixelAt(10, 10)); }, 12000));
  EXPECT_TRUE(PageShown(5000));
}

TEST_F(Viewer, EscStopsAPlayingVideoAtOnce) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ASSERT_TRUE(PageShown());
  Sleep(500);
  Keys("Next");
  ASSERT_TRUE(WaitUntil([] { return IsBlack(PixelAt(10, 10)); }, 5000));
  Sleep(500);
  Keys("Escape");
  // Well before the timers' first look at the player (6.5 s after the start).
  EXPECT_TRUE(WaitUntil([] { return !IsBlack(PixelAt(10, 10)); }, 3000));
}

TEST_F(Viewer, HelpShowsTheLegendOverTheBrowser) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ASSERT_TRUE(PageShown());
  Sleep(500);
  Click(ToolbarX(7965), kToolbarY);  // Help
  // The end of the legend's first line of text (its picture stands at 40, 48), where the
  // contents page has nothing.
  const auto legendText = [] { return DarkPixels(400, 125, 240, 14); };
  EXPECT_TRUE(WaitUntil([&] { return legendText() > 50; }, 5000));
  Shot("bk_legend");
  Keys("shift");
  EXPECT_TRUE(WaitUntil([&] { return legendText() == 0; }, 3000)) << "any key hides the legend";
}

}  // namespace
}  // namespace e2e
