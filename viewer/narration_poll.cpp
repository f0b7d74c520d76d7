#include "viewer/narration_poll.h"

#include "links/narration.h"
#include "links/request_text.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/narration_clip.h"
#include "viewer/narration_take.h"
#include "viewer/skip_failure.h"
#include "viewer/withfile.h"

namespace viewer {

namespace {

void PollNarration(frmBK& bk) {
  if (!bk.BKwav.View) return;
  const BlockCopy copy = CopyBlock(*bk.BKwav.View);
  if (!IsPending(copy) || !TakeRequest(*bk.BKwav.View, copy)) return;
  const std::string request = links::DecodeRequestText(copy);
  if (request == links::StopRequest) {
    bk.StopMedia();
    return;
  }
  // Sound only, replacing whatever played.
  auto& player = bk.WMP1.Player();
  SkipFailure([&] { player.SetUiMode("invisible"); });
  SkipFailure([&] { player.SetURL(NarrationClipURL(bk.FileLocn, request)); });
  SkipFailure([&] { player.Play(); });
}

bool BadgeOpen() { return FormExists<withfile>() && TheForm<withfile>().Loaded(); }

void PollBadge(frmBK& bk) {
  const bool fileWaiting = bk.QuollName.View && bk.QuollName.View->Data()[0] != 0;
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
