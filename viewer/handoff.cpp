// The second copy of the viewer: its dispatch, the waits for a started lab program, and the
// pop-up's left-button poll.
#include "viewer/handoff.h"

#include "links/handoff.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmPopup.h"
#include "viewer/handoff_command.h"
#include "viewer/popup_command.h"
#include "viewer/skip_failure.h"

namespace viewer {

namespace {

platform::Desktop& Desk() { return platform::Current().desktop(); }
platform::Process& Proc() { return platform::Current().process(); }

// Activation is the one step whose outcome matters; a failure counts as not found.
bool Activate(const std::string& title) {
  bool found = false;
  SkipFailure([&] { found = Desk().ActivateByTitle(title); });
  return found;
}

void ActivateViewer(frmBK& bk) {
  // No window of this process may answer to "Vandor" any more.
  bk.Caption = "Ending";
  SkipFailure([] { Desk().SetApplicationTitle("Ending"); });
  Activate("Vandor");
  bk.EndBK();
}

void StartExam(frmBK& bk, const std::string& module) {
  SkipFailure([&] {
    Proc().Start(ExamProgramPath(Proc().ProgramFolder(), module),
                 platform::WindowStyle::NormalFocus);
  });
  bk.EndBK();
}

void HandLabFile(frmBK& bk, const HandoffRequest& request) {
  const LabTarget& target = *request.Target;
  links::WriteHandoffPath(bk.Blocks.QuollName, LabFilePath(bk.AppData, target, request.LabFile));
  if (request.WriteKind) {
    bk.PrevValue = target.Kind;
    links::WriteHandoffKind(bk.Blocks.QuollPrev, bk.PrevValue);
  }
  if (Activate(target.Title)) {
    bk.EndBK();
    return;
  }
  SkipFailure([&] {
    Proc().Start(LabProgramPath(bk.ProgFiles, target), platform::WindowStyle::MaximizedFocus);
  });
  (&target == &kTrimsel ? bk.Timer3D : bk.TimerQsim).SetEnabled(true);
}

void ShowPopup(frmBK& bk) {
  const auto request = ParsePopupCommand(bk.CommandLineText);
  if (!request) {
    bk.EndBK();
    return;
  }
  bk.PopFile = request->PopFile;
  frmPopup& popup = TheForm<frmPopup>();
  SkipFailure([&] { popup.Web2.Browser().Navigate(bk.FileLocn + bk.PopFile); });
  ui::Point cursor;
  int screenWidth = 0, screenHeight = 0;
  SkipFailure([&] {
    cursor = Desk().CursorPos();
    screenWidth = Desk().ScreenWidth();
    screenHeight = Desk().ScreenHeight();
  });
  const ui::Rect place = PopupPlacement(*request, cursor, screenWidth, screenHeight);
  popup.Web2.Move(0, 0, place.Width, place.Height);
  // The whole page shows: the window's inside is the browser's size, its border around it.
  popup.MoveInside(place.Left, place.Top, place.Width, place.Height);
  platform::Current().loop().DoEvents();
  popup.Show();
  bk.TimerPop.SetEnabled(true);
}

// One tick of a waiting timer: 40 attempts to find the started program, the box on the 41st.
void WaitForLab(frmBK& bk, ui::Timer& timer, const LabTarget& target) {
  ++bk.WaitTicks;
  if (bk.WaitTicks > 40) {
    timer.SetEnabled(false);
    platform::Current().dialogs().MsgBox(
        {NotFoundMessage(target), ui::mb::OKOnly, "Vandor", nullptr, {}});
    bk.EndBK();
    return;
  }
  if (Activate(target.Title)) {
    timer.SetEnabled(false);
    bk.EndBK();
  }
}

}  // namespace

void HandOff(frmBK& bk) {
  const HandoffRequest request = ParseHandoffCommand(bk.CommandLineText);
  switch (request.Action) {
    case HandoffAction::ActivateViewer:
      ActivateViewer(bk);
      return;
    case HandoffAction::PopUp:
      ShowPopup(bk);
      return;
    case HandoffAction::StartExam:
      StartExam(bk, request.Module);
      return;
    case HandoffAction::HandLabFile:
      HandLabFile(bk, request);
      return;
    case HandoffAction::End:
      bk.EndBK();
      return;
  }
}

void ClosePopup() {
  if (FormExists<frmPopup>() && TheForm<frmPopup>().Loaded()) TheForm<frmPopup>().Unload();
}

void frmBK::TimerPop_Timer() {
  if (!platform::Current().desktop().LeftButtonDown()) return;
  TimerPop.SetEnabled(false);
  EndBK();
}

void frmBK::Timer3D_Timer() { WaitForLab(*this, Timer3D, kTrimsel); }
void frmBK::TimerQsim_Timer() { WaitForLab(*this, TimerQsim, kQuollsim); }

}  // namespace viewer
