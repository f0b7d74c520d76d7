// The course window's ten buttons, its legend and its keys.
#include "platform/calculator.h"
#include "platform/services/services.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmHist.h"
#include "viewer/frmSearch.h"
#include "viewer/size_class.h"
#include "viewer/skip_failure.h"
#include "viewer/viewer_procs.h"

namespace viewer {

namespace {

// An empty target (nothing recorded yet) opens nothing.
void Open(ui::WebBrowser& web, const std::string& target) {
  if (!target.empty()) web.Browser().Navigate(target);
}

}  // namespace

void frmBK::cmdCont_Click() {
  picHelp.Visible = false;
  SkipFailure([&] {
    const std::string contents = ContentsPage(ScreenSize);
    Web1.Browser().Navigate(FileLocn +
                            (CurPage == contents ? CompanionPage(ScreenSize) : contents));
  });
}

void frmBK::cmdPrint_Click() { PrintAction(picHelp, Web1); }

void frmBK::cmdSearch_Click() {
  picHelp.Visible = false;
  SkipFailure([&] { MatchPlacement(TheForm<frmSearch>(), *this); });
  SkipFailure([&] { Web1.Browser().Navigate(FileLocn + "search.bk"); });
}

void frmBK::cmdHist_Click() {
  picHelp.Visible = false;
  SkipFailure([&] { MatchPlacement(TheForm<frmHist>(), *this); });
  SkipFailure([&] { Web1.Browser().Navigate(FileLocn + "hist.bk"); });
}

void frmBK::cmdBack_Click() {
  picHelp.Visible = false;
  BackFlag = true;
  SkipFailure([&] { Web1.Browser().GoBack(); });
}

void frmBK::cmdPrev_Click() {
  picHelp.Visible = false;
  SkipFailure([&] { Open(Web1, PrevURL); });
}

void frmBK::cmdNext_Click() {
  picHelp.Visible = false;
  SkipFailure([&] { Open(Web1, NextURL); });
}

void frmBK::cmdSecn_Click() {
  picHelp.Visible = false;
  SkipFailure([&] { Open(Web1, SecnURL); });
}

void frmBK::cmdCalc_Click() {
  picHelp.Visible = false;
  SkipFailure([] { StartCalculator(); });
}

void frmBK::cmdHelp_Click() { picHelp.Visible = !picHelp.Visible; }

void frmBK::Form_KeyPress(int& keyAscii) {
  if (keyAscii == ui::key::Escape) {
    picHelp.Visible = false;
    keyAscii = 0;
  }
}

void frmBK::Form_KeyDown(int& keyCode, int shift) {
  constexpr int kQ = 81;
  picHelp.Visible = false;
  if (shift & ui::key::AltMask) {
    if (keyCode == kQ) {
      ConfirmQuit(*this);
      keyCode = 0;
    } else if (keyCode == ui::key::Comma) {
      cmdPrev_Click();
      keyCode = 0;
    } else if (keyCode == ui::key::Period) {
      cmdNext_Click();
      keyCode = 0;
    }
  }
  if (keyCode == ui::key::Escape) {
    StopMedia();
  } else if (keyCode == ui::key::PageUp) {
    cmdPrev_Click();
    keyCode = 0;
  } else if (keyCode == ui::key::PageDown) {
    cmdNext_Click();
    keyCode = 0;
  }
}

void MatchPlacement(ui::Form& target, ui::Form& source) {
  target.SetWindowState(source.State());
  PauseSecond();
  if (target.State() == ui::WindowState::Normal) target.Move(source.Left, source.Top);
}

void StartCalculator() { platform::StartCalculator(platform::WindowStyle::MaximizedFocus); }

void PrintAction(ui::PictureBox& legend, ui::WebBrowser& browser) {
  auto& p = platform::Current();
  auto box = [&](const std::string& text) {
    p.dialogs().MsgBox({text, ui::mb::OKOnly, "Vandor", nullptr, {}});
  };
  std::string error;
  bool failed = false;
  if (legend.Visible) {
    failed = !p.printer().PrintPicture(legend.Picture, error);
  } else if (const auto status = browser.Browser().QueryPrintStatus(error); !status) {
    box("The Print command is currently disabled.");
    failed = true;
  } else if (*status & 2u) {
    failed = !browser.Browser().Print(error);
  }
  if (failed) box("Print command Error: " + error);
}

}  // namespace viewer
