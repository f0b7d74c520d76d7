// The course window's controls and its start-up: content base, folders, blocks, the split
// between a first and a second instance, and the first instance's contents page and poll.
#include "platform/services/services.h"
#include "platform/single_instance.h"
#include "viewer/content_base.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmHist.h"
#include "viewer/frmIndex.h"
#include "viewer/frmSearch.h"
#include "viewer/handoff.h"
#include "viewer/legend_picture.h"
#include "viewer/narration_poll.h"
#include "viewer/size_class.h"
#include "viewer/viewer_procs.h"

namespace viewer {

namespace {

void SetUpButton(ui::CommandButton& b, int left, const char* caption, int tabIndex) {
  b.Move(left, 30, 975, 280);
  b.Caption = caption;
  b.FontInfo = ui::Font{"MS Sans Serif", 8.25, true};
  b.TabIndex = tabIndex;
}

}  // namespace

frmBK::frmBK() : ui::Form("frmBK") {
  Caption = "   Vandor";
  BorderStyle = ui::Border::Sizable;
  KeyPreview = true;
  ScalePixels = true;
  SetNormalSize();
  SetWindowState(ui::WindowState::Maximized);

  Web1.Move(0, 360, 0, 0);
  WMP1.Visible = false;
  WMP1.Player().SetUiMode("full");
  picAVI.Visible = false;
  picAVI.BackColor = ui::kBlack;
  picHelp.Visible = false;
  picHelp.Move(600, 720, 12315, 10425);
  picHelp.Picture = LegendPicture();
  LayoutToolbar();

  TimerPREavi.SetInterval(5000);
  TimerAVI.SetInterval(500);
  TimerPop.SetInterval(50);
  Timer3D.SetInterval(1000);
  TimerQsim.SetInterval(1000);
  TimerEnd.SetInterval(1000);

  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnResize = [this] { Form_Resize(); };
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
  Web1.DocumentComplete = [this](const std::string&) { PageLoaded(); };
  picAVI.MouseDown = [this](int, int, int, int) { StopMedia(); };
  picHelp.Click = [this] { picHelp.Visible = false; };
  cmdCont.Click = [this] { cmdCont_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdSearch.Click = [this] { cmdSearch_Click(); };
  cmdBack.Click = [this] { cmdBack_Click(); };
  cmdPrev.Click = [this] { cmdPrev_Click(); };
  cmdNext.Click = [this] { cmdNext_Click(); };
  cmdHist.Click = [this] { cmdHist_Click(); };
  cmdCalc.Click = [this] { cmdCalc_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdSecn.Click = [this] { cmdSecn_Click(); };
  TimerPREavi.Tick = [this] { TimerPREavi_Timer(); };
  TimerAVI.Tick = [this] { TimerAVI_Timer(); };
  TimerPop.Tick = [this] { TimerPop_Timer(); };
  Timer3D.Tick = [this] { Timer3D_Timer(); };
  TimerQsim.Tick = [this] { TimerQsim_Timer(); };
  TimerEnd.Tick = [this] { PollBlocks(*this); };
}

frmBK::~frmBK() = default;

void frmBK::SetNormalSize() {
  // The window opens maximized; this is the size it takes whenever it is given the normal state
  // (a finding window hands over its state, never its size). Nine tenths of the screen each way,
  // centred: plainly not maximized, with room around it for the frame and a panel, yet large
  // enough for the larger page layouts (class 3 on a 1920 x 1080 screen, 4 on 1280 x 1024).
  auto& desktop = platform::Current().desktop();
  const int width = desktop.ScreenWidth() * 9 / 10, height = desktop.ScreenHeight() * 9 / 10;
  Move((desktop.ScreenWidth() - width) / 2 * ui::kTwipsPerPixel,
       (desktop.ScreenHeight() - height) / 2 * ui::kTwipsPerPixel, width * ui::kTwipsPerPixel,
       height * ui::kTwipsPerPixel);
}

void frmBK::LayoutToolbar() {
  SetUpButton(cmdCont, 45, "&Contents", 1);
  SetUpButton(cmdPrint, 1035, "&Print", 2);
  SetUpButton(cmdSearch, 2025, "&Search", 3);
  SetUpButton(cmdBack, 3015, "&Back", 4);
  SetUpButton(cmdPrev, 4005, "&<<", 5);
  SetUpButton(cmdNext, 4995, "&>>", 6);
  SetUpButton(cmdHist, 5985, "His&tory", 7);
  SetUpButton(cmdCalc, 6975, "C&alc", 8);
  SetUpButton(cmdHelp, 7965, "&Help", 9);
  SetUpButton(cmdSecn, 8955, "Sectio&n", 10);
}

void frmBK::Form_Load() {
  auto& process = platform::Current().process();
  SetContentBase();
  platform::Current().desktop().SetApplicationTitle("Vandor");

  // Windows folders as this desktop has them: the first non-empty variable, else a default.
  ProgFiles = process.Env("ProgramFiles(x86)");
  if (ProgFiles.empty()) ProgFiles = process.Env("ProgramFiles");
  if (ProgFiles.empty()) ProgFiles = "/opt";
  AppData = process.Env("APPDATA");
  if (AppData.empty()) AppData = process.Env("XDG_DATA_HOME");
  if (AppData.empty()) AppData = process.Env("HOME") + "/.local/share";
  DataDir = AppData + "/Morvane/Vandorix/";
  if (!FolderExists(DataDir)) platform::Current().files().CreateFolders(DataDir);

  Blocks.Open("Vandor");
  EndValue = 0;
  links::WriteEndFlag(Blocks.QuollEnd, EndValue);

  CommandLineText = process.CommandLine();
  if (platform::AnotherCopyRuns("Vandor")) {
    HandOff(*this);
    return;
  }
  LastBit();
}

void frmBK::SetContentBase() { FileLocn = ContentBase(); }

void frmBK::LastBit() {
  auto& desktop = platform::Current().desktop();
  ScreenWidth = desktop.ScreenWidth();
  ScreenHeight = desktop.ScreenHeight();
  ClassifyScreen();
  Web1.Browser().Navigate(FileLocn + ContentsPage(ScreenSize));
  TimerEnd.SetEnabled(true);
}

void frmBK::Form_Activate() {
  // At most one main window shows; the finding windows are created hidden on the first pass.
  TheForm<frmHist>().SetVisible(false);
  TheForm<frmIndex>().SetVisible(false);
  TheForm<frmSearch>().SetVisible(false);
}

}  // namespace viewer
