// The course window: the browser that shows the course, its toolbar and keys, the media player,
// the page dispatch, the history log and the start and end of the viewer.
#pragma once

#include <cstdint>
#include <string>

#include "links/viewer_blocks.h"
#include "platform/services/services.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace viewer {

class frmBK : public ui::Form {
 public:
  frmBK();
  ~frmBK() override;

  // --- set at start-up ---
  std::string FileLocn;         // the content base; ends in "/bk_cbt/bk2/"
  std::string DataDir;          // the per-user folder of the history file; ends in "/"
  std::string ProgFiles;        // the program-files folder
  std::string AppData;          // the application-data folder
  std::string CommandLineText;  // this process's arguments, "" when none

  // --- screen-size class ---
  int ScreenWidth = 0;   // pixels the class is derived from
  int ScreenHeight = 0;  // pixels
  int ScreenSize = 0;    // 1..7 after the first classification, 0 before

  // --- page state kept by the dispatch, used by the toolbar ---
  std::string CurPage;
  int ModuleNo = 0;
  std::string SecnURL, PrevURL, NextURL;
  bool BackFlag = false;
  bool SearchLoaded = false, IndexLoaded = false, HistLoaded = false;

  // --- the four named blocks (one without a view: reads find nothing, writes skip it) ---
  links::ViewerBlocks Blocks;
  std::int32_t EndValue = 0;   // last value written into the end flag
  std::uint8_t PrevValue = 0;  // the hand-off kind a second instance writes

  // --- second instance and pop-up ---
  std::string PopFile;  // the pop-up's file, relative to FileLocn
  int WaitTicks = 0;    // ticks of whichever waiting timer runs

  // --- controls ---
  ui::WebBrowser Web1{*this, "Web1"};
  ui::MediaPlayer WMP1{*this, "WMP1"};
  ui::PictureBox picAVI{*this, "picAVI"};    // black cover behind a playing video
  ui::PictureBox picHelp{*this, "picHelp"};  // the toolbar legend, hidden until Help
  ui::CommandButton cmdCont{*this, "cmdCont"};
  ui::CommandButton cmdPrint{*this, "cmdPrint"};
  ui::CommandButton cmdSearch{*this, "cmdSearch"};
  ui::CommandButton cmdBack{*this, "cmdBack"};
  ui::CommandButton cmdPrev{*this, "cmdPrev"};
  ui::CommandButton cmdNext{*this, "cmdNext"};
  ui::CommandButton cmdHist{*this, "cmdHist"};
  ui::CommandButton cmdCalc{*this, "cmdCalc"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommandButton cmdSecn{*this, "cmdSecn"};
  ui::Timer TimerPREavi{*this, "TimerPREavi"};  // 5000 ms
  ui::Timer TimerAVI{*this, "TimerAVI"};        // 500 ms
  ui::Timer TimerPop{*this, "TimerPop"};        // 50 ms
  ui::Timer Timer3D{*this, "Timer3D"};          // 1000 ms
  ui::Timer TimerQsim{*this, "TimerQsim"};      // 1000 ms
  ui::Timer TimerEnd{*this, "TimerEnd"};        // 1000 ms

  // --- start-up ---
  // Finishes the first instance's start-up: class, contents page, the poll.
  void LastBit();

  // --- size class and resize ---
  // Sets ScreenSize from ScreenWidth x ScreenHeight and fits picAVI to the same size.
  void ClassifyScreen();

  // --- page dispatch ---
  // Runs the dispatch on the browser's current location (every finished document).
  void PageLoaded();
  // Opens the current class's variant of the module page just loaded ("mod05", "obj23", ...).
  void OpenSizedPage(const std::string& stem);

  // --- media ---
  // Stops a playing video or narration clip and takes the player and the cover away.
  void StopMedia();

  // --- second instance (bodies with the hand-off) ---
  void TimerPop_Timer();
  void Timer3D_Timer();
  void TimerQsim_Timer();

  // --- quit ---
  // The one way the viewer ends: stops the poll, releases the blocks, closes the pop-up, ends.
  void EndBK();

 private:
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);
  void SetContentBase();
  void SetNormalSize();
  void LayoutToolbar();
  bool resizing_ = false;

  void ShowSpecialPage(const std::string& page);
  void OpenCompanionContents();
  void LogPage();
  void RecordTargets();

  void PlayVideo();
  void PlayNarration();
  void TimerPREavi_Timer();
  void TimerAVI_Timer();

  void cmdCont_Click();
  void cmdPrint_Click();
  void cmdSearch_Click();
  void cmdBack_Click();
  void cmdPrev_Click();
  void cmdNext_Click();
  void cmdHist_Click();
  void cmdCalc_Click();
  void cmdHelp_Click();
  void cmdSecn_Click();
  void Form_KeyPress(int& keyAscii);
  void Form_KeyDown(int& keyCode, int shift);
};

// Hands window state and, for a normal target, the position of source to target (with the
// one-second pause between).
void MatchPlacement(ui::Form& target, ui::Form& source);

// Prints the legend when it is shown, else the browser's page through its print dialog; reports
// failures in boxes titled "Vandor".
void PrintAction(ui::PictureBox& legend, ui::WebBrowser& browser);

// Starts the system calculator, maximized with the focus.
void StartCalculator();

// The quit question of the four main windows, placed against the asking window; Yes deletes
// the history file and ends the viewer, No returns.
void ConfirmQuit(const ui::Form& asker);

}  // namespace viewer
