// The course window's Resize: off-screen guard, measuring, maximizing, class, reload.
#include <gtest/gtest.h>

#include "course_window_fixture.h"
#include "platform/ui/input.h"

namespace viewer::testing {
namespace {

// Sizes handed to Resized are in twips, while the window's measured screen size is in pixels.
constexpr int kTw = ui::kTwipsPerPixel;

// Every test starts from the course window already open on bkf.bk.
class Resize : public CourseWindow {
 protected:
  Resize() {
    Page("bkf.bk", {"s", "p", "n"});
    Start();
  }
  // The window manager reports a normal window with the given outer left and inner size.
  void Normal(int leftTw, int innerW, int innerH) {
    // The outer rectangle is the inner size plus 120 twips of width and 465 of height, with its
    // top held at 300. The inner size is passed separately.
    ui::input::Resized(bk(), ui::WindowState::Normal,
                       {leftTw, 300, innerW * kTw + 120, innerH * kTw + 465}, innerW * kTw,
                       innerH * kTw);
  }
};

TEST_F(Resize, MeasuresTheClientAreaPlusACaptionBar) {
  struct Case {
    int InnerW, InnerH;
    int Class;
  };
  // 745 and 744 lie on either side of a class boundary once the caption bar is added to the
  // height, giving classes 2 and 1.
  const Case cases[] = {{1000, 745, 2}, {1000, 744, 1}, {1300, 1000, 4}, {1919, 1056, 6}};
  for (const Case& c : cases) {
    Normal(1500, c.InnerW, c.InnerH);
    EXPECT_EQ(bk().ScreenWidth, c.InnerW);
    EXPECT_EQ(bk().ScreenHeight, c.InnerH + tp.CaptionH);
    EXPECT_EQ(bk().ScreenSize, c.Class) << c.InnerW << " x " << c.InnerH;
    EXPECT_EQ(bk().State(), ui::WindowState::Normal);
    // The video picture is sized to the measured screen, converted back to twips.
    EXPECT_EQ(bk().picAVI.Width, bk().ScreenWidth * kTw);
    EXPECT_EQ(bk().picAVI.Height, bk().ScreenHeight * kTw);
  }
}

TEST_F(Resize, AClientAreaAsLargeAsTheScreenMaximizesTheWindow) {
  // A client area equal to the screen less the caption bar makes the window maximized and its
  // height the full 1080.
  Normal(1500, 1920, 1080 - tp.CaptionH);
  EXPECT_EQ(bk().State(), ui::WindowState::Maximized);
  EXPECT_EQ(bk().ScreenWidth, 1920);
  EXPECT_EQ(bk().ScreenHeight, 1080);
  EXPECT_EQ(bk().ScreenSize, 6);
}

// Minimized from the maximized state, the window keeps the client size on record that equals
// the screen's: it stays on the task bar.
TEST_F(Resize, AMinimizedWindowStaysMinimized) {
  ui::input::Resized(bk(), ui::WindowState::Maximized, {-120, -120, 1936 * kTw, 1096 * kTw},
                     1920 * kTw, (1080 - tp.CaptionH) * kTw);
  ASSERT_EQ(bk().State(), ui::WindowState::Maximized);
  // This resize repeats the maximized inner size, which is the screen's size, but the window must
  // not be maximized again.
  ui::input::Resized(bk(), ui::WindowState::Minimized,
                     {bk().Left, bk().Top, bk().Width, bk().Height}, bk().InnerWidth,
                     bk().InnerHeight);
  EXPECT_EQ(bk().State(), ui::WindowState::Minimized);
}

TEST_F(Resize, AMaximizedWindowIsClassifiedByTheWholeScreen) {
  tp.ScreenW = 1366;
  tp.ScreenH = 768;
  // A maximized window is measured by the screen, 1366 x 768 and class 2, not by the 1350 x 700
  // client area it reports.
  ui::input::Resized(bk(), ui::WindowState::Maximized, {-120, -120, 1366 * kTw, 740 * kTw},
                     1350 * kTw, 700 * kTw);
  EXPECT_EQ(bk().ScreenWidth, 1366);
  EXPECT_EQ(bk().ScreenHeight, 768);
  EXPECT_EQ(bk().ScreenSize, 2);
  EXPECT_EQ(bk().Left, -120) << "a maximized window is never moved";
}

TEST_F(Resize, ANormalWindowLeftOfTheScreenComesBack) {
  // -8 pixels is left of the screen, so the window is moved to 1500, 1500 twips. A left edge of
  // exactly 0 is kept.
  Normal(-8 * kTw, 1000, 700);
  EXPECT_EQ(bk().Left, 1500);
  EXPECT_EQ(bk().Top, 1500);
  Normal(0, 1000, 700);
  EXPECT_EQ(bk().Left, 0) << "left 0 is on the screen";
}

TEST_F(Resize, TheBrowserCoversTheOuterWindowUntilThePageReloads) {
  Normal(1500, 1000, 700);
  EXPECT_EQ(bk().Web1.Width, bk().Width);
  EXPECT_EQ(bk().Web1.Height, bk().Height);
  // After 500 ms the page has reloaded, and the browser then fits the inner area instead of the
  // outer one.
  tp.Advance(500);
  EXPECT_EQ(bk().Web1.Width, bk().InnerWidth);
  EXPECT_EQ(bk().Web1.Height, bk().InnerHeight);
}

TEST_F(Resize, ThePageOnShowReloadsInTheVariantOfTheNewClass) {
  struct Case {
    const char* Shown;
    int InnerW, InnerH;  // normal window
    const char* Reloaded;
  };
  // Contents, module and technique pages switch to the variant for the new class. bkcrc.bk and
  // bk050002.bk have no variants and are reloaded unchanged.
  const Case cases[] = {
      {"bkc.bk", 1500, 950 - 23, "bke.bk"},      {"mod05c.bk", 1366, 800, "mod05b.bk"},
      {"bktechd.bk", 1000, 700, "bktecha.bk"},   {"bkcrc.bk", 1500, 950 - 23, "bkcrc.bk"},
      {"bk050002.bk", 1000, 700, "bk050002.bk"}, {"bkf.bk", 1000, 745, "bkb.bk"},
  };
  for (const Case& c : cases) {
    Page(c.Shown, {"s", "p", "n"});
    Load(c.Shown);
    Normal(1500, c.InnerW, c.InnerH);
    EXPECT_EQ(browser().Navigations.back(), kBase + c.Reloaded) << c.Shown;
  }
}

// NextURL keeps its old value until the reload completes. It then takes the page's own next link,
// and the page is logged in the history again.
TEST_F(Resize, AReloadLogsALoggedPageAgainAndKeepsTheTargetsUntilItCompletes) {
  Page("bk050002.bk", {"s2", "p2", "n2"});
  Load("bk050002.bk");
  ClearHistory();
  bk().NextURL = "kept";
  Normal(1500, 1500, 927);  // class 5 (same page: no variants)
  EXPECT_EQ(bk().NextURL, "kept");
  tp.Advance(500);
  EXPECT_EQ(HistoryEntries(), std::vector<std::string>{"bk050002.bk"});
  EXPECT_EQ(bk().NextURL, kBase + "n2");
}

TEST_F(Resize, AModuleEntryPageIsReloadedAndRedirectedToTheNewClass) {
  Page("bk050001.bk");
  Page("mod05f.bk", {"m0", "m1", "m2"});
  Page("mod05b.bk", {"b0", "b1", "b2"});
  // With a 50 ms load delay, the entry page's redirect has not yet happened when the resize
  // arrives.
  tp.LoadDelayMs = 50;
  // The entry page is on show when a resize comes before its redirect has loaded.
  browser().Navigate(kBase + "bk050001.bk");
  tp.Advance(50);
  ASSERT_EQ(browser().LocationURL(), kBase + "bk050001.bk");
  Normal(1500, 1366, 800);
  tp.Advance(500);
  // After the reload the entry page has led to the module contents in the variant for the 1366 x
  // 800 window.
  EXPECT_EQ(browser().LocationURL(), kBase + "mod05b.bk");
}

}  // namespace
}  // namespace viewer::testing
