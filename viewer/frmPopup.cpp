/*
 * Shows one course file, in a small window without a title bar, for the pop-up instance. When the
 * window is activated, pending events are processed first and Web2 is then pointed at the course
 * window's FileLocn joined with its PopFile. Any key pressed while the form has focus ends the
 * instance through the course window.
 */
#include "viewer/frmPopup.h"

#include "viewer/forms.h"
#include "viewer/frmBK.h"

namespace viewer {

frmPopup::frmPopup() : ui::Form("frmPopup") {
  Caption = "";
  BorderStyle = ui::Border::FixedSingle;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  BackColor = ui::kWhite;
  // The browser has the keyboard; the form must still see every key.
  KeyPreview = true;
  Web2.Move(0, 0);
  // Navigation waits for activation and is not done in the constructor, so it uses PopFile as it
  // stands when the window comes up.
  OnActivate = [this] { Form_Activate(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
}

void frmPopup::Form_Activate() {
  platform::Current().loop().DoEvents();
  const frmBK& bk = TheForm<frmBK>();
  Web2.Browser().Navigate(bk.FileLocn + bk.PopFile);
}

void frmPopup::Form_KeyDown(int&, int) {
  frmBK& bk = TheForm<frmBK>();
  // The left-button poll, which also calls EndBK, is stopped before the ending starts.
  bk.TimerPop.SetEnabled(false);
  bk.EndBK();
}

}  // namespace viewer
