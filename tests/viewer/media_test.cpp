// Video and narration trigger pages, the timers that notice a video's end, and the stop.
#include <gtest/gtest.h>

#include "course_window_fixture.h"
#include "platform/ui/input.h"

namespace viewer::testing {
namespace {

// Expected positions are written in pixels and scaled by this factor, so a left edge of 384 pixels
// is 384 * kTw twips.
constexpr int kTw = ui::kTwipsPerPixel;

class Media : public CourseWindow {
 protected:
  // bkf.bk and bk050002.bk get content, and the five trigger pages are empty. The window then
  // starts on bk050002.bk with the history cleared, so each test begins on an ordinary page with
  // nothing logged.
  Media() {
    Page("bkf.bk", {"s", "p", "n"});
    Page("bk050002.bk", {"s2", "p2", "n2"});
    for (const char* trigger : {"title.bk", "ttv12.bk", "fig05a.bk", "v2316.bk", "v0502.bk"})
      Page(trigger);
    Start();
    Load("bk050002.bk");
    ClearHistory();
  }
  // Registers a clip's play length under kBase with the relative path appended exactly as written.
  // fig05a.bk below has no registered clip.
  void Clip(const std::string& relative, int ms) { tp.ClipLengthMs[kBase + relative] = ms; }
  // A visible picAVI, the black cover, is the sign that a video is being shown.
  bool CoverUp() { return bk().picAVI.Visible; }
};

// Each trigger page plays its clip from kBase plus the given path. The .avi clips play with mode
// "none" and the narration plays invisibly, then the browser returns to the page before.
TEST_F(Media, TriggerPagesPlayTheirClipAndStepBack) {
  struct Case {
    const char* Page;
    const char* Clip;
    const char* Mode;
  };
  const Case cases[] = {
      {"title.bk", "/bk/title.avi", "none"},
      {"ttv12.bk", "/techtips/tt12.avi", "none"},
      {"fig05a.bk", "c05/fig05a.avi", "none"},
      {"v2316.bk", "c23/v2316.wav", "invisible"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Page);
    Clip(c.Clip, 60000);
    Load(c.Page, 1200);
    EXPECT_EQ(player().URL(), kBase + c.Clip);
    ASSERT_FALSE(player().Played.empty());
    EXPECT_EQ(player().Played.back(), kBase + c.Clip);
    EXPECT_EQ(player().UiMode(), c.Mode);
    EXPECT_EQ(browser().LocationURL(), kBase + "bk050002.bk") << "stepped back";
    EXPECT_EQ(HistoryEntries(), std::vector<std::string>{"bk050002.bk"})
        << "the page stepped back to is dispatched again; the trigger is not logged";
    // History is cleared on both sides of the reload, so each case sees only its own step back.
    ClearHistory();
    Load("bk050002.bk");  // clears the browser's way back to this page
    ClearHistory();
  }
}

// 384 + 1152 + 384 = 1920 pixels, so the player is centred across the full-screen cover. The
// z-order checks put the player above the cover, and the cover above the buttons and the browser.
TEST_F(Media, TheVideoPlayerIsCentredNearTheTopInFrontOfABlackCover) {
  Clip("/bk/title.avi", 60000);
  Load("title.bk", 1200);
  auto& w = bk();
  EXPECT_EQ(w.WMP1.Left, 384 * kTw);
  EXPECT_EQ(w.WMP1.Top, 50 * kTw);
  EXPECT_EQ(w.WMP1.Width, 1152 * kTw);
  EXPECT_EQ(w.WMP1.Height, 756 * kTw);
  EXPECT_TRUE(w.WMP1.Visible);
  EXPECT_TRUE(CoverUp());
  EXPECT_EQ(w.picAVI.Left, 0);
  EXPECT_EQ(w.picAVI.Top, 0);
  EXPECT_EQ(w.picAVI.Width, 1920 * kTw);
  EXPECT_EQ(w.picAVI.Height, 1080 * kTw);
  EXPECT_EQ(w.picAVI.BackColor, ui::kBlack);
  EXPECT_GT(w.WMP1.ZIndex(), w.picAVI.ZIndex());
  EXPECT_GT(w.picAVI.ZIndex(), w.cmdSecn.ZIndex());
  EXPECT_GT(w.picAVI.ZIndex(), w.Web1.ZIndex());
}

// The clip lasts 30000 ms from the moment it starts playing after the load delay. One ms before
// its end, the cover and TimerAVI are still on and the state is Playing. Within the next 600 ms a
// half-second tick sees the end state, hides the cover, turns the timer off, stops the player and
// hides its UI.
TEST_F(Media, TheCoverGoesAtTheFirstHalfSecondTickThatFindsTheVideoNotPlaying) {
  // A video that ends, is paused, or stalls while its download waits is not playing.
  for (auto end :
       {platform::PlayState::Ended, platform::PlayState::Paused, platform::PlayState::Buffering}) {
    SCOPED_TRACE(static_cast<int>(end));
    Clip("/bk/title.avi", 30000);
    tp.ClipEndState[kBase + "/bk/title.avi"] = end;
    const int stops = player().Stops;
    browser().Navigate(kBase + "title.bk");
    const auto started = tp.Now() + tp.LoadDelayMs;
    tp.Advance(tp.LoadDelayMs);  // the branch runs, with its one-second pause
    EXPECT_TRUE(bk().TimerPREavi.IsEnabled());
    // Moves to exactly one ms before started + 30000, measured from the current clock so the time
    // already spent is subtracted.
    tp.Advance(static_cast<int>(started + 30000 - tp.Now()) - 1);
    EXPECT_TRUE(CoverUp());
    EXPECT_TRUE(bk().TimerAVI.IsEnabled());
    EXPECT_EQ(player().State(), platform::PlayState::Playing);
    tp.Advance(600);
    EXPECT_FALSE(CoverUp());
    EXPECT_FALSE(bk().TimerAVI.IsEnabled());
    EXPECT_EQ(player().UiMode(), "invisible");
    EXPECT_GT(player().Stops, stops);
    EXPECT_EQ(player().State(), platform::PlayState::Stopped);
  }
}

// With no clip registered, the cover lasts through the load delay, the one-second pause, 5000 ms
// and a further 499 ms. It is gone within the next 2 ms.
TEST_F(Media, AClipThatNeverStartsIsTakenAwayAtTheFirstLook) {
  browser().Navigate(kBase + "fig05a.bk");  // no clip on the server
  tp.Advance(tp.LoadDelayMs + 1000 + 5000 + 499);
  EXPECT_TRUE(CoverUp());
  tp.Advance(2);
  EXPECT_FALSE(CoverUp());
}

// Right-clicking the cover, pressing Esc on the window and calling StopMedia must each hide the
// cover, disable both timers, stop playback and hide the player UI. Reloading bk050002.bk resets
// the page between cases.
TEST_F(Media, StopPathsTakePlayerAndCoverAway) {
  Clip("/bk/title.avi", 60000);
  struct Case {
    const char* Name;
    std::function<void()> Stop;
  };
  const Case cases[] = {
      {"click on the cover", [&] { ui::input::MouseDown(bk().picAVI, ui::mouse::Right, 0, 5, 5); }},
      {"Esc", [&] { ui::input::KeyDown(bk(), ui::key::Escape, 0); }},
      {"StopMedia", [&] { bk().StopMedia(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Load("title.bk", 3000);
    ASSERT_TRUE(CoverUp());
    ASSERT_EQ(player().State(), platform::PlayState::Playing);
    c.Stop();
    EXPECT_FALSE(CoverUp());
    EXPECT_FALSE(bk().TimerPREavi.IsEnabled());
    EXPECT_FALSE(bk().TimerAVI.IsEnabled());
    EXPECT_NE(player().State(), platform::PlayState::Playing);
    EXPECT_EQ(player().UiMode(), "invisible");
    Load("bk050002.bk");
  }
}

// Esc runs the stop even with nothing playing, which counts as one more Stops. 27 is the ASCII
// code of Esc, and KeyPress returning 0 shows that the character goes no further.
TEST_F(Media, EscWithNothingPlayingStillRunsTheStop) {
  const int stops = player().Stops;
  int key = ui::key::Escape;
  ui::input::KeyDown(bk(), key, 0);
  EXPECT_EQ(player().Stops, stops + 1);
  EXPECT_EQ(player().UiMode(), "invisible");
  EXPECT_EQ(ui::input::KeyPress(bk(), 27), 0) << "the Esc character is swallowed";
}

// A 10000 ms narration loaded over a video still showing keeps the cover up for 9000 ms and has
// removed it by 10500 ms. So the cover follows the narration's end rather than the video's.
TEST_F(Media, ANarrationOverAVideoKeepsTheCoverUntilItEnds) {
  Clip("/bk/title.avi", 60000);
  Clip("c23/v2316.wav", 10000);
  Load("title.bk", 7000);  // the video is being watched
  ASSERT_TRUE(bk().TimerAVI.IsEnabled());
  Load("v2316.bk", 100);
  EXPECT_EQ(player().URL(), kBase + "c23/v2316.wav");
  EXPECT_EQ(player().UiMode(), "invisible");
  EXPECT_TRUE(CoverUp());
  tp.Advance(9000);
  EXPECT_TRUE(CoverUp());
  tp.Advance(1500);
  EXPECT_FALSE(CoverUp());
}

// A narration on its own leaves the cover, the player's visibility and both video timers as they
// were, while it still plays.
TEST_F(Media, ANarrationTouchesNeitherTheCoverNorTheTimers) {
  Clip("c05/v0502.wav", 2000);
  Load("v0502.bk");
  EXPECT_FALSE(CoverUp());
  EXPECT_FALSE(bk().WMP1.Visible) << "hidden since the window was made";
  EXPECT_FALSE(bk().TimerAVI.IsEnabled());
  EXPECT_FALSE(bk().TimerPREavi.IsEnabled());
  EXPECT_EQ(player().State(), platform::PlayState::Playing);
}

}  // namespace
}  // namespace viewer::testing
