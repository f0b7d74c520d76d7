// Video and narration trigger pages, the timers that notice a video's end, and the stop.
#include <cmath>

#include "platform/services/services.h"
#include "viewer/frmBK.h"
#include "viewer/page_names.h"
#include "viewer/skip_failure.h"
#include "viewer/viewer_procs.h"

namespace viewer {

namespace {

// Rounds to the nearest twip with no lower bound.
int Twips(double pixels) { return static_cast<int>(std::lround(pixels * ui::kTwipsPerPixel)); }

}  // namespace

void frmBK::PlayVideo() {
  auto& player = WMP1.Player();
  // Steps the browser back off the trigger page so the course page stays behind the video.
  SkipFailure([&] { Web1.Browser().GoBack(); });
  SkipFailure([&] {
    picAVI.Move(0, 0, Twips(ScreenWidth), Twips(ScreenHeight));
    picAVI.Visible = true;
    picAVI.ZOrder();
  });
  SkipFailure([&] {
    const double width = 0.6 * ScreenWidth;
    const double height = 0.7 * ScreenHeight;
    // The player is 60% of the width and 70% of the height, 50 pixels from the top and centred.
    // With ScreenWidth 1000 it is 600 wide at left 500 - 300 = 200.
    WMP1.Move(Twips(ScreenWidth / 2.0 - width / 2), Twips(50), Twips(width), Twips(height));
    WMP1.Visible = true;
    WMP1.ZOrder();
    player.SetUiMode("none");
  });
  SkipFailure([&] {
    if (auto clip = ClipAddress(FileLocn, CurPage)) player.SetURL(*clip);
  });
  SkipFailure([&] { player.Play(); });
  PauseSecond();
  // TimerPREavi gives the clip 5000 ms to start before TimerAVI begins checking every 500 ms.
  TimerPREavi.SetEnabled(true);
}

// Narration plays with an invisible player, with no cover and no end timers.
void frmBK::PlayNarration() {
  auto& player = WMP1.Player();
  SkipFailure([&] { Web1.Browser().GoBack(); });
  const auto clip = ClipAddress(FileLocn, CurPage);
  SkipFailure([&] { player.SetUiMode("invisible"); });
  SkipFailure([&] {
    if (clip) player.SetURL(*clip);
  });
  SkipFailure([&] { player.Play(); });
}

void frmBK::TimerPREavi_Timer() {
  TimerPREavi.SetEnabled(false);
  TimerAVI.SetEnabled(true);
}

void frmBK::TimerAVI_Timer() {
  auto& player = WMP1.Player();
  bool playing = false;
  SkipFailure([&] { playing = player.State() == platform::PlayState::Playing; });
  // While the clip still plays, the check runs again on the next tick.
  if (playing) return;
  TimerAVI.SetEnabled(false);
  SkipFailure([&] { player.Stop(); });
  SkipFailure([&] { player.SetUiMode("invisible"); });
  picAVI.Visible = false;
}

void frmBK::StopMedia() {
  auto& player = WMP1.Player();
  // Both timers are stopped first, so no later tick touches the player.
  TimerAVI.SetEnabled(false);
  TimerPREavi.SetEnabled(false);
  SkipFailure([&] { player.Stop(); });
  SkipFailure([&] { player.SetUiMode("invisible"); });
  picAVI.Visible = false;
}

}  // namespace viewer
