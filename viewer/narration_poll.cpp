/*
 * Runs once per timer tick. It takes a pending narration request from the BKwav block and either
 * stops the media or plays the clip the request names. It then opens or closes the withfile form
 * to match whether a hand-off waits in the QuollName block.
 */
#include "viewer/narration_poll.h"

#include <optional>

#include "links/handoff.h"
#include "links/narration.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/narration_clip.h"
#include "viewer/skip_failure.h"
#include "viewer/withfile.h"

namespace viewer {

namespace {

void PollNarration(frmBK& bk) {
  const std::optional<std::string> request = links::TakeRequest(bk.Blocks.BKwav);
  if (!request) return;
  if (*request == links::StopRequest) {
    bk.StopMedia();
    return;
  }
  // Sound only, replacing whatever played.
  auto& player = bk.WMP1.Player();
  SkipFailure([&] { player.SetUiMode("invisible"); });
  SkipFailure([&] { player.SetURL(NarrationClipURL(bk.FileLocn, *request)); });
  SkipFailure([&] { player.Play(); });
}

// Loaded is asked only when the form exists.
bool BadgeOpen() { return FormExists<withfile>() && TheForm<withfile>().Loaded(); }

void PollBadge(frmBK& bk) {
  const bool fileWaiting = links::HandoffWaiting(bk.Blocks.QuollName);
  // Only a change acts, so a steady state leaves the form alone on every tick.
  if (fileWaiting && !BadgeOpen()) {
    TheForm<withfile>().Load();
  } else if (!fileWaiting && BadgeOpen()) {
    TheForm<withfile>().Unload();
  }
}

}  // namespace

void PollBlocks(frmBK& bk) {
  PollNarration(bk);
  PollBadge(bk);
}

}  // namespace viewer
