// The quit question of the main windows, the course window's close, and the end of the viewer.
#include "platform/services/services.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/handoff.h"
#include "viewer/placed_msgbox.h"
#include "viewer/viewer_procs.h"

namespace viewer {

void ConfirmQuit(const ui::Form& asker) {
  const int answer =
      PlacedMsgBox("Do you want to quit?", ui::mb::YesNo | ui::mb::Question | ui::mb::SetForeground,
                   "Quit Vandor?", &asker, false, 100, 80);
  if (answer != ui::mb::Yes) return;
  auto& bk = TheForm<frmBK>();
  const std::string history = bk.DataDir + "history.bk";
  if (FileExists(history)) platform::Current().files().Delete(history);
  bk.EndBK();
}

void frmBK::Form_QueryUnload(bool& cancel, ui::UnloadMode) {
  if (CommandLineText.empty()) {
    ConfirmQuit(*this);
    cancel = true;  // still here: the answer was No
    return;
  }
  EndBK();
}

void frmBK::EndBK() {
  TimerEnd.SetEnabled(false);
  Blocks.Release();
  ClosePopup();
  platform::Current().process().End(0);
}

}  // namespace viewer
