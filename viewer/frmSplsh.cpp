#include "viewer/frmSplsh.h"

namespace viewer {

frmSplsh::frmSplsh() : ui::Form("frmSplsh") {
  Caption = "";
  BorderStyle = ui::Border::FixedDialog;
  ControlBox = false;
  MinButton = MaxButton = false;
  ShowInTaskbar = false;
  // Outer size of a 4785 x 1365 twip inside with a dialog frame and caption bar.
  Width = 4875;
  Height = 1740;
  Label1.Caption = "One moment please...";
  Label1.Move(600, 360, 3735, 615);
  Label1.FontInfo = ui::Font{"MS Sans Serif", 18};
}

}  // namespace viewer
