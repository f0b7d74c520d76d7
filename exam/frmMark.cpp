/*
 * Builds the marker window and its controls, and wires each event to its handler. The window
 * registers itself with forms on construction and unregisters when destroyed, so the other forms
 * reach it through forms::frmMark. Exit, Esc and the close box all go through ConfirmExit. A Yes
 * unloads the set-up dialog and the exam window, then ends the process.
 */
#include "exam/frmMark.h"

#include "exam/forms.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/single_instance.h"
#include "platform/services/services.h"

namespace exam {

frmMark::frmMark() : ui::Form("frmMark") {
  Caption = "BK CBT Course Management  -  Mark Tests";
  Move(2220, 1635, 9510, 7200);
  BorderStyle = ui::Border::FixedSingle;
  MinButton = MaxButton = false;
  BackColor = 0x00FFFF80;
  AutoRedraw = true;
  KeyPreview = true;
  FontInfo = ui::Font{"Times New Roman", 12.75, true};
  DrawFont = FontInfo;

  cmdContinue.Caption = "&Exit";
  cmdContinue.ToolTipText = "  Exit from the Practice Exam Marker  ";
  cmdContinue.Move(120, 120, 855, 855);
  cmdContinue.TabIndex = 0;
  // There are 30 pairs of mark boxes, one per report row, each row 195 below the last. Wg boxes
  // take tab indexes 1 to 30 and Rt boxes 31 to 60, so the button alone has index 0.
  for (int i = 0; i < 30; ++i) {
    for (auto* box : {&picWg[i], &picRt[i]}) {
      box->BackColor = ui::kWhite;
      box->Border = false;
    }
    picWg[i].Move(8820, 818 + 195 * i, 200, 125);
    picWg[i].TabIndex = 1 + i;
    picRt[i].Move(9205, 818 + 195 * i, 200, 125);
    picRt[i].TabIndex = 31 + i;
  }

  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnClick = [this] { Form_Click(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
  cmdContinue.Click = [this] { cmdContinue_Click(); };
  // The close box cancels the unload unless the exit question is answered Yes.
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };

  forms::Register(*this);
}

frmMark::~frmMark() { forms::Unregister(*this); }

void frmMark::Form_Load() {
  EndIfAnotherCopyRuns();
  platform::Current().loop().DoEvents();
  SetWindowState(ui::WindowState::Maximized);
}

void frmMark::Form_Activate() { SetVisible(true); }

void frmMark::Form_Click() {
  Cls();
  ShowReport();
}

void frmMark::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == ui::key::Down) {
    MoveFocus(true);
    // The key code is zeroed once handled, so the key is consumed here.
    keyCode = 0;
  } else if (keyCode == ui::key::Up) {
    MoveFocus(false);
    keyCode = 0;
  }
}

void frmMark::Form_KeyPress(int& keyAscii) {
  if (keyAscii == ui::key::Enter) {
    MoveFocus(true);
    keyAscii = 0;
  } else if (keyAscii == ui::key::Escape) {
    keyAscii = 0;
    // Esc takes the same confirmation path as the Exit button.
    cmdContinue_Click();
  }
}

void frmMark::cmdContinue_Click() {
  if (ConfirmExit()) EndProgram();
}

void frmMark::Form_QueryUnload(bool& cancel, ui::UnloadMode /*mode*/) {
  if (!ConfirmExit()) {
    cancel = true;
    return;
  }
  // A Yes ends the whole program, not only this window.
  EndProgram();
}

bool frmMark::ConfirmExit() {
  platform::MsgBoxRequest box;
  box.Prompt = "Are you sure you are ready to Exit the Marker?";
  box.Buttons = ui::mb::YesNo | ui::mb::Question;
  // The box is titled with the set-up dialog's WinTitle when that dialog exists, else left
  // untitled.
  box.Title = forms::HasWelcome() ? forms::frmWelcome().WinTitle : "";
  return platform::Current().dialogs().MsgBox(box) == ui::mb::Yes;
}

void frmMark::EndProgram() {
  // Each form is unloaded only if it exists, since its accessor would throw otherwise.
  if (forms::HasWelcome()) forms::frmWelcome().Unload();
  // Unloading the exam window stops the narration and releases its link to the viewer.
  if (forms::HasZubtest9()) forms::frmZubtest9().Unload();
  platform::Current().process().End();
}

// The focus walks the button and the first two marks of the Wg column.
void frmMark::MoveFocus(bool forward) {
  const ui::Control* active = ActiveControl();
  // No active control counts as tab index 0, the button.
  const int t = active ? active->TabIndex : 0;
  int target;
  if (forward) {
    // Forward cycles 0 to 1 to 2 and back to 0, and backward cycles 0 to 2 to 1 to 0. Any other
    // index, such as an Rt box, jumps to 0 going forward and to 2 going back.
    target = (t > 1 || t < -1) ? 0 : t + 1;
  } else {
    target = (t > 3 || t < 1) ? 2 : t - 1;
  }
  // If no control has the target index, or that control cannot take focus, the focus stays put.
  for (ui::Control* c : Controls()) {
    if (c->TabIndex == target && c->CanTakeFocus()) {
      c->SetFocus();
      return;
    }
  }
}

}  // namespace exam
