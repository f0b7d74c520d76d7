// The course viewer on the Qt backend with the sample course: the contents page of the screen,
// the history file, quitting, a second start, video pages and the keys that steer them.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "viewer_run.h"
#include "x_screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

bool IsBlack(const Rgb& p) { return p.R + p.G + p.B < 40; }

// The sample clip is a test pattern of 240 x 180 pixels: six colour bars (red, green, yellow,
// blue, magenta, cyan from the left) under moving shapes, with a running clock at the top left.
// Smaller than the 1152 x 756 player at 384, 50, it stands at its own size in the player's
// middle: at 840, 338.
constexpr int kClipLeft = 840, kClipTop = 338, kClipWidth = 240, kClipHeight = 180, kBarWidth = 40;

// The pixels of the clip's running clock: they change with every frame.
std::string ClipClock() { return PixelBytes(kClipLeft + 2, kClipTop + 2, 100, 13); }

// How many bars show their own colour near the picture's bottom edge (a moving shape may
// cover one).
int ClipBarsShown() {
  static constexpr unsigned kBars[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00};
  int shown = 0;
  for (int i = 0; i < 6; ++i) {
    shown += Near(PixelAt(kClipLeft + kBarWidth * i + kBarWidth / 2, kClipTop + kClipHeight - 6),
                  kBars[i], 48);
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
  static bool QuitQuestionShown() {
    return WaitUntil(
        [] {
          return Shell("xdotool search --onlyvisible --name '^Quit Vandor\\?$' >/dev/null 2>&1") ==
                 0;
        },
        10000);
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
  ASSERT_TRUE(WaitUntil(
      [&] { return Shell("xdpyinfo -display " + display + " >/dev/null 2>&1") == 0; }, 20000));
  run.Start({"DISPLAY=" + display});
  EXPECT_TRUE(run.Logged("bkb.bk"));
  EXPECT_EQ(run.History().find("bkf.bk"), std::string::npos);
}

TEST_F(Viewer, AltQAnsweredYesDeletesTheHistoryAndEnds) {
  run.Start();
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
  Keys("alt+q");
  ASSERT_TRUE(QuitQuestionShown());
  Shot("bk_quit_question");
  Keys("Return");
  EXPECT_EQ(run.viewer->WaitExit(10000), 0);
  EXPECT_FALSE(fs::exists(run.HistoryFile()));
}

// The threads of a process that run at a lower priority than it started with (a batch or idle
// policy, or a raised nice value): on a busy machine such a thread waits seconds for a
// processor, and the process cannot end before each of its threads has run once more. The
// process starts with this test's own priority, whatever the runner gave it.
std::vector<std::string> LowPriorityThreads(pid_t pid) {
  // Normal, batch, idle: from the first processor to the last.
  const auto rank = [](int policy) {
    return policy == SCHED_IDLE ? 2 : policy == SCHED_BATCH ? 1 : 0;
  };
  const int startNice = getpriority(PRIO_PROCESS, 0);
  const int startRank = rank(sched_getscheduler(0));
  std::vector<std::string> found;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    const std::string stat = ReadFile(task.path() / "stat");
    const auto end = stat.rfind(')');
    if (end == std::string::npos) continue;
    // The fields after the name, from the state (field 3) on.
    std::istringstream fields(stat.substr(end + 2));
    std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
    if (f.size() < 39) continue;
    const int nice = std::stoi(f[19 - 3]), policy = std::stoi(f[41 - 3]);
    if (nice > startNice || rank(policy) > startRank)
      found.push_back(stat.substr(stat.find('(') + 1, end - stat.find('(') - 1));
  }
  return found;
}

TEST_F(Viewer, ANormalRunSaysNothingOnStandardErrorAndEndsAfterYes) {
  const fs::path errors = run.appData / "stderr.txt";
  std::vector<std::string> command = {"sh", "-c", "exec \"$@\" 2>\"$0\"", errors.string()};
  for (const std::string& part : run.Command()) command.push_back(part);
  run.viewer = std::make_unique<ChildProcess>(command);
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
  // A video to its end: the player starts and stops its pipeline.
  Keys("Next");
  ASSERT_TRUE(WaitUntil([] { return IsBlack(PixelAt(10, 10)); }, 10000));
  ASSERT_TRUE(WaitUntil([] { return !IsBlack(PixelAt(10, 10)); }, 30000));
  EXPECT_EQ(LowPriorityThreads(run.viewer->Pid()), std::vector<std::string>{});

  Keys("alt+q");
  ASSERT_TRUE(QuitQuestionShown());
  Keys("Return");
  EXPECT_EQ(run.viewer->WaitExit(30000), 0);

  // This machine has no sound server; the two lines saying so are the sound system's own.
  std::istringstream lines(ReadFile(errors));
  for (std::string line; std::getline(lines, line);) {
    const bool noSoundServer =
        line.find("pa_context_connect") != std::string::npos ||
        line.find("Failed to connect: Connection refused") != std::string::npos;
    EXPECT_TRUE(noSoundServer) << "on standard error: " << line;
  }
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
  ASSERT_TRUE(run.ContentsSettled());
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
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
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
  // The clip is not enlarged: black on all four sides of it, within the player.
  for (auto [x, y] : {std::pair{kClipLeft - 8, 428}, std::pair{kClipLeft + kClipWidth + 8, 428},
                      std::pair{960, kClipTop - 8}, std::pair{960, kClipTop + kClipHeight + 8}}) {
    EXPECT_TRUE(IsBlack(PixelAt(x, y))) << "the player around the clip at " << x << ", " << y;
  }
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
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
  Keys("Next");
  ASSERT_TRUE(WaitUntil([] { return IsBlack(PixelAt(10, 10)); }, 10000)) << "the cover is up";
  ASSERT_TRUE(WaitUntil([] { return ClipBarsShown() >= 5; }, 10000)) << "the clip plays";
  Keys("Escape");
  // Well before the timers' first look at the player (6.5 s after the start).
  EXPECT_TRUE(WaitUntil([] { return !IsBlack(PixelAt(10, 10)); }, 3000));
}

TEST_F(Viewer, HelpShowsTheLegendOverTheBrowser) {
  run.Start();
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
  Click(ToolbarX(7965), kToolbarY);  // Help
  // The end of the legend's first line of text (its picture stands at 40, 48), where the
  // contents page has nothing.
  const auto legendText = [] { return DarkPixels(400, 125, 240, 14); };
  EXPECT_TRUE(WaitUntil([&] { return legendText() > 50; }, 5000));
  Shot("bk_legend");
  Keys("shift");
  EXPECT_TRUE(WaitUntil([&] { return legendText() == 0; }, 3000)) << "any key hides the legend";
}

// The finding windows' legend lies over their text boxes, labels and lists, whichever window.
TEST_F(Viewer, HelpOnEachFindingWindowShowsItsLegendOverTheList) {
  run.Start();
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
  const auto shown = [](const std::string& title) {
    return WaitUntil(
        [&] { return Output("xdotool search --onlyvisible --name '^" + title + "$'") != ""; },
        15000);
  };
  // Where the lists lie and the legend (its picture at 40, 48) has only its own background,
  // and a line of its text there.
  const auto legendOverList = [] { return Near(PixelAt(740, 498), 0x00EDF3F3, 6); };
  const auto legendText = [] { return DarkPixels(165, 453, 165, 13); };
  struct Step {
    int ButtonLeft;  // the toolbar button that leads there from the window before
    const char* Title;
    const char* Shot;
  };
  const Step steps[] = {{2025, "Vandor - Search", "search_legend"},
                        {2025, "Vandor - Index", "index_legend"},
                        {5985, "Vandor - History", "history_legend"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Title);
    Click(ToolbarX(step.ButtonLeft), kToolbarY);
    ASSERT_TRUE(shown(step.Title));
    ASSERT_TRUE(WaitUntil([] { return Near(PixelAt(740, 498), 0x00FFFFFF, 4); }, 5000))
        << "the empty list, white";
    Click(ToolbarX(7965), kToolbarY);  // Help
    EXPECT_TRUE(WaitUntil(legendOverList, 5000));
    EXPECT_GT(legendText(), 50);
    Shot(step.Shot);
    Keys("shift");
    EXPECT_TRUE(WaitUntil([] { return !Near(PixelAt(740, 498), 0x00EDF3F3, 6); }, 3000));
  }
}

}  // namespace
}  // namespace e2e
