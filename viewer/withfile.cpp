#include "viewer/withfile.h"

#include "links/viewer_blocks.h"
#include "viewer/badge_art.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/placed_msgbox.h"

namespace viewer {

namespace {
constexpr int kTwips = ui::kTwipsPerPixel;
}

withfile::withfile() : ui::Form("withfile") {
  Caption = "";
  BorderStyle = ui::Border::None;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  AlwaysOnTop = true;
  Picture = BadgeFace();
  picZub29.Picture = BadgePressed();
  picZub29.Move(-45, 45, 2730, 1035);
  // The box is a little larger than its picture; the spare edge takes the pressed bevel's blue.
  picZub29.BackColor = 0x00702C0D;
  picZub29.Visible = false;

  OnLoad = [this] { Form_Load(); };
  MouseDown = [this](int button, int, int, int) { Badge_MouseDown(button); };
  MouseUp = [this](int button, int, int, int) { Badge_MouseUp(button); };
  picZub29.MouseDown = MouseDown;
  picZub29.MouseUp = MouseUp;
}

void withfile::Form_Load() {
  picZub29.Visible = false;
  const int screenWidth = platform::Current().desktop().ScreenWidth();
  Move((screenWidth - 322) * kTwips, 0, kBadgeWidthPx * kTwips, kBadgeHeightPx * kTwips);
  // Shown above the outside program without taking the keyboard from it.
  SetVisible(true);
}

void withfile::Badge_MouseDown(int button) {
  if (button == ui::mouse::Left) {
    picZub29.Visible = true;
  } else if (button == ui::mouse::Right) {
    const int answer = PlacedMsgBox("Are you sure you want to quit?",
                                    ui::mb::YesNo | ui::mb::Question | ui::mb::SetForeground,
                                    std::string("Vandor"), this, false, -150, 80);
    if (answer == ui::mb::Yes) {
      frmBK& bk = TheForm<frmBK>();
      links::ShutOffBK(bk.Blocks, bk.EndValue);
      bk.EndBK();
    }
    picZub29.Visible = false;
  }
}

void withfile::Badge_MouseUp(int button) {
  if (button != ui::mouse::Left) return;
  // The badge goes and the name is cleared even when the course window cannot be brought up.
  platform::Current().desktop().ActivateByTitle("Vandor");
  picZub29.Visible = false;
  Unload();
  links::ShutOffWithfile(TheForm<frmBK>().Blocks);
}

}  // namespace viewer
