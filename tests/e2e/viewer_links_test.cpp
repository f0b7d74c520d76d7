// The course viewer with its neighbours: the finding windows over the sample course, the
// hand-off of a circuit to the lab program (a stand-in) and its return badge, the pop-up page,
// and a narration request from another process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/posix/posix_shared_memory.h"
#include "tests/support/block_bytes.h"
#include "viewer_run.h"
#include "wm_screen.h"
#include "x_screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// EndFlag 1: any lab program still running closes, as it does when the viewer quits.
void CloseLabPrograms(const std::string& runtime) {
  platform::posix::PosixSharedMemory memory(runtime);
  auto block = memory.OpenOrCreate("QuollEnd", 4);
  if (!block.View) return;
  const std::uint8_t one[] = {1, 0, 0, 0};
  block.View->Write(0, one);
  WaitUntil([] { return Shell("xdotool search --name '^Quollsim$' >/dev/null 2>&1") != 0; }, 3000);
}

class ViewerLinks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ViewerRun::ServeCourse()); }
  void SetUp() override {
    // The program-files folder the viewer starts the lab programs from.
    const fs::path programFiles = run.appData / "programs";
    fs::create_directories(programFiles / "Morvane/Quollsim");
    fs::create_directories(programFiles / "Morvane/Trimsel");
    fs::create_symlink(LAB_STANDIN, programFiles / "Morvane/Quollsim/quoll");
    fs::create_symlink(LAB_STANDIN, programFiles / "Morvane/Trimsel/Trimsel");
  }
  void TearDown() override {
    run.viewer.reset();
    CloseLabPrograms(run.Runtime());
  }

  std::vector<std::string> Command(const std::vector<std::string>& args) const {
    return run.Command({}, args);
  }
  void StartViewer() {
    run.Start();
    ASSERT_TRUE(run.ContentsSettled());
    ASSERT_TRUE(PageShown());
  }

  // Opens Search and types into its box (an xdotool command) as soon as the box shows, as a
  // user does; true once the one page holding the word fills the first row of the results.
  static bool SearchListed(const std::string& typing) {
    Click(ToolbarX(2025), kToolbarY);  // Search
    // The search window's text box, white on the grey window: the grey beside it too, as the
    // course window's page can be white there while it changes.
    const auto boxShown = [] {
      return Near(PixelAt(10, 52), 0x00C0C0C0, 12) && Near(PixelAt(290, 52), 0x00FFFFFF, 6);
    };
    if (!WaitUntil(boxShown, 10000)) return false;
    Click(290, 52);
    Shell(typing);
    return WaitUntil([] { return DarkPixels(30, 114, 600, 14) > 30; }, 10000);
  }

  ViewerRun run;
};

TEST_F(ViewerLinks, SearchListsTheSamplePagesAndADoubleClickOpensOneInTheCourseWindow) {
  StartViewer();
  ASSERT_TRUE(SearchListed(
      "xdotool key ctrl+a BackSpace && xdotool type --delay 80 binary && xdotool key Return"));
  EXPECT_EQ(DarkPixels(30, 130, 600, 14), 0) << "a single result";
  Shot("bk_search");
  Click(90, 120, 2);
  EXPECT_TRUE(run.Logged("bk230002.bk", 10000)) << run.History();
  EXPECT_TRUE(WaitUntil([] { return Near(PixelAt(1000, 10), 0x00C0C0C0, 12); }, 5000));
  EXPECT_FALSE(Near(PixelAt(290, 52), 0x00FFFFFF, 6)) << "the course window came back";
}

TEST_F(ViewerLinks, TheSearchBoxSearchesForTheWordAsEditedInTheMiddle) {
  StartViewer();
  // "bnary", the missing letter put in after the "b", and an Alt+Z on the way that must type
  // nothing: only "binary" finds its page.
  const bool listed = SearchListed(
      "xdotool key --delay 80 ctrl+a BackSpace b n a r y Left Left Left Left i alt+z Return");
  Shot("bk_search_edited");
  ASSERT_TRUE(listed) << "nothing found";
  Click(90, 120, 2);
  EXPECT_TRUE(run.Logged("bk230002.bk", 10000)) << run.History();
}

TEST_F(ViewerLinks, HistoryListsTheVisitedPagesTitles) {
  StartViewer();
  Click(ToolbarX(5985), kToolbarY);  // History
  // The history window's white list, its first rows holding the visited pages' titles.
  const auto listed = [] {
    return Near(PixelAt(900, 200), 0x00FFFFFF, 6) && DarkPixels(30, 34, 600, 40) > 30;
  };
  const bool shown = WaitUntil(listed, 10000);
  Shot("bk_history");
  EXPECT_TRUE(shown);
  Click(ToolbarX(2025), kToolbarY);  // the history window's Search
  ASSERT_TRUE(WaitUntil([] { return Near(PixelAt(290, 52), 0x00FFFFFF, 6); }, 10000));
  // The search window's Index: the index window replaces it (its "Found:" label stands
  // elsewhere).
  Click(ToolbarX(2025), kToolbarY);
  const auto searchShown = [] { return DarkPixels(505, 90, 60, 14) > 10; };
  EXPECT_TRUE(
      WaitUntil([&] { return !searchShown() && Near(PixelAt(1000, 10), 0x00C0C0C0, 12); }, 8000));
  Shot("bk_index");
}

TEST_F(ViewerLinks, TheLoadingBoxIsOnScreenWhileTheFirstHistoryIsRead) {
  StartViewer();
  const std::vector<WindowId> before = WindowsTitled("Vandor");  // the course window
  // A history past its limit: the reading stops at the limit message, which holds the loader
  // for as long as the test looks at the screen. (The reader takes only a regular file, so a
  // pipe cannot hold it.)
  {
    std::ofstream out(run.HistoryFile(), std::ios::binary | std::ios::trunc);
    for (int i = 0; i <= 12400; ++i) out << "\"bkf.bk\"\r\n";
  }
  Click(ToolbarX(5985), kToolbarY);  // History
  // The box stands at a third of the course window's size: grey with its dark text over the
  // light page, about (642, 362) to (961, 453).
  const auto boxDrawn = [] {
    return Near(PixelAt(650, 370), 0x00C0C0C0, 12) && Near(PixelAt(950, 445), 0x00C0C0C0, 12) &&
           DarkPixels(660, 380, 290, 50) > 150;
  };
  const bool drawn = WaitUntil(boxDrawn, 8000);
  Shot("bk_loading_box");
  EXPECT_TRUE(drawn) << "the loading box is not drawn while the history is read";
  // The limit message, titled as the course window is, comes once the reading reaches the
  // limit; it is answered once it is there. Focused first, then the key for whatever has the
  // focus: a key sent to the box itself would stay held down once the box goes at its press.
  WindowId limitBox = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (WindowId id : WindowsTitled("Vandor"))
          if (std::find(before.begin(), before.end(), id) == before.end()) limitBox = id;
        return limitBox != 0;
      },
      30000))
      << "the limit message";
  Shell("xdotool windowfocus --sync " + std::to_string(limitBox) + " >/dev/null 2>&1");
  Shell("xdotool key Return >/dev/null 2>&1");
  EXPECT_TRUE(WaitUntil([] { return Near(PixelAt(900, 200), 0x00FFFFFF, 6); }, 10000));
  EXPECT_TRUE(WaitUntil([&] { return !boxDrawn(); }, 3000)) << "the box goes with the loader";
}

// The named blocks as an outside program sees them.

// The badge is blue; neither the course pages nor the stand-in are.
bool BadgeShown() {
  int blue = 0;
  for (int x = 1610; x < 1770; x += 20)
    for (int y = 8; y < 60; y += 12) {
      const Rgb p = PixelAt(x, y);
      if (p.B > p.R + 50 && p.B > p.G + 30) ++blue;
    }
  return blue >= 16;
}

// The id of the viewer's mapped 178 x 65 window at the screen's top right, or "".
std::string BadgeWindow() {
  FILE* pipe = popen("xwininfo -root -children", "r");
  std::string found;
  char line[512];
  while (pipe && fgets(line, sizeof line, pipe)) {
    std::string text = line;
    if (text.find("(\"bk\" \"bk\")  178x65+1598+0") == std::string::npos) continue;
    std::istringstream(text) >> found;
    if (Shell("xwininfo -id " + found + " | grep -q IsViewable") != 0) found.clear();
    if (!found.empty()) break;
  }
  if (pipe) pclose(pipe);
  return found;
}

TEST_F(ViewerLinks, ACircuitHandedOverStartsTheSimulatorAndTheBadgeReturnsToTheCourse) {
  StartViewer();
  ASSERT_FALSE(BadgeShown());
  ChildProcess second(Command({"demo.ckt"}));
  // The stand-in comes up under its title, and the second viewer ends once it finds it.
  EXPECT_TRUE(WaitUntil(
      [] { return Shell("xdotool search --name '^Quollsim$' >/dev/null 2>&1") == 0; }, 10000));
  EXPECT_EQ(second.WaitExit(15000), 0);
  EXPECT_EQ(HandedPath(run.Runtime()),
            (run.appData / "Morvane/Quollsim/BK_CKTS/demo.ckt").string());
  // The badge's window comes up at its place within about two seconds.
  std::string badge;
  EXPECT_TRUE(WaitUntil([&] { return !(badge = BadgeWindow()).empty(); }, 3000));
  // The student works in the simulator: its window is on top of the course and has the focus.
  Shell("xdotool search --name '^Quollsim$' windowraise windowfocus --sync");
  EXPECT_TRUE(WaitUntil([] { return !IsPage(PixelAt(1500, 700)); }, 3000));
  // Keeping the badge above the stand-in is the window manager's part; Xvfb runs none, so the
  // test raises it as one would.
  Shell("xdotool windowraise " + badge);
  EXPECT_TRUE(WaitUntil(BadgeShown, 3000));
  Shot("bk_badge");
  Click(1598 + 89, 32);
  EXPECT_TRUE(WaitUntil([&] { return HandedPath(run.Runtime()).empty(); }, 3000));
  EXPECT_TRUE(WaitUntil([] { return BadgeWindow().empty(); }, 3000));
  // The course window is back on top of the simulator, with the focus.
  EXPECT_TRUE(PageShown(3000));
  std::string focused;
  EXPECT_TRUE(WaitUntil(
      [&] {
        focused = Output("xdotool getwindowfocus getwindowname 2>/dev/null");
        return focused.rfind("Vandor", 0) == 0;
      },
      3000))
      << focused;
}

TEST_F(ViewerLinks, APopupPageShowsAtThePointerAndAKeyEndsIt) {
  StartViewer();
  // The pointer over the bare toolbar, so the pop-up's page shows where the toolbar was.
  Shell("xdotool mousemove --sync 1000 2");
  ASSERT_TRUE(Near(PixelAt(1150, 12), 0x00C0C0C0, 12));
  ChildProcess popup(Command({"/POPJPG=fig23a.bk", "/W?400", "/H?300"}));
  EXPECT_TRUE(WaitUntil([] { return Near(PixelAt(1150, 12), 0x00F5FAFB, 8); }, 10000));
  // The whole page shows: the window's inside is the browser's size, 400 x 15 + 700 by
  // 300 x 15 + 300 twips.
  std::string geometry;
  EXPECT_TRUE(WaitUntil(
      [&] {
        // The pop-up stands at the pointer.
        geometry = Output(
            "xdotool getwindowgeometry $(xdotool getmouselocation --shell | sed -n "
            "'s/^WINDOW=//p') 2>/dev/null");
        return geometry.find("Geometry: 446x320") != std::string::npos;
      },
      5000))
      << geometry;
  Shot("bk_popup");
  Shell("xdotool key space");
  EXPECT_EQ(popup.WaitExit(5000), 0);
  EXPECT_TRUE(WaitUntil([] { return Near(PixelAt(1150, 12), 0x00C0C0C0, 12); }, 3000));
}

TEST_F(ViewerLinks, ANarrationRequestFromAnotherProcessFetchesTheClip) {
  StartViewer();
  const auto mark = ViewerRun::LogMark();
  const auto fetched = [&] { return ViewerRun::Fetches("c23/v2301.wav", mark) > 0; };
  {
    platform::posix::PosixSharedMemory memory(run.Runtime());
    auto block = memory.OpenOrCreate("BKwav", 255);
    ASSERT_TRUE(block.View);
    // The request as UTF-16LE, blank-padded over the block.
    const std::string request = "v2301";
    std::uint8_t bytes[255];
    for (std::size_t i = 0; i < 255; ++i)
      bytes[i] = i % 2 ? 0 : (i / 2 < request.size() ? request[i / 2] : ' ');
    block.View->Write(0, bytes);
    // The next poll within a second, then the player's start (slower on a loaded machine).
    EXPECT_TRUE(WaitUntil(fetched, 15000)) << ViewerRun::LogSince(mark);
    EXPECT_EQ(test_support::BytesOf(*block.View)[0], 0) << "the request is taken";
  }
}

}  // namespace
}  // namespace e2e
