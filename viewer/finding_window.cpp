/*
 * Builds the part the search, index and history windows share. The constructor sets the designed
 * look and opens maximized, and each window's constructor then calls SetUpToolbar once its own
 * third button exists. SetUpToolbar places the ten buttons from kPlaces and wires their clicks and
 * the form's key, load, activate and close events. Most actions first hide the legend, then hand
 * window placement to the course window (frmBK) with MatchPlacement and drive its browser, each
 * step wrapped in its own SkipFailure. Free functions load the legend picture and turn found table
 * rows into list items and page files.
 */
#include "viewer/finding_window.h"

#include <cmath>

#include "platform/services/services.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmHist.h"
#include "viewer/frmIndex.h"
#include "viewer/frmSearch.h"
#include "viewer/size_class.h"
#include "viewer/skip_failure.h"

namespace viewer {

namespace {

// One toolbar slot: its left edge and its caption, where a null caption lets the window choose.
struct Place {
  int Left;
  const char* Caption;
};
// The toolbar's ten places, left to right; the third caption depends on the window.
constexpr std::array<Place, 10> kPlaces = {{{45, "&Contents"},
                                            {1035, "&Print"},
                                            {2025, nullptr},
                                            {3015, "&Back"},
                                            {4005, "&<<"},
                                            {4995, "&>>"},
                                            {5985, "His&tory"},
                                            {6975, "C&alc"},
                                            {7965, "&Help"},
                                            {8955, "Sectio&n"}}};

}  // namespace

// Only subclasses construct it. which_ decides the third button's caption and target, what the
// History button does, and how Esc and Enter are handled.
FindingWindow::FindingWindow(std::string name, Finding which, std::string caption)
    : ui::Form(std::move(name)), which_(which) {
  Caption = std::move(caption);
  BackColor = 0x00C0C0C0;
  BorderStyle = ui::Border::Sizable;
  KeyPreview = true;
  ScalePixels = true;
  // The designed inner area of 14,520 x 11,115 twips with its borders and caption.
  Width = 14520 + 8 * ui::kTwipsPerPixel;
  Height = 11115 + 31 * ui::kTwipsPerPixel;
  SetWindowState(ui::WindowState::Maximized);

  // The legend starts hidden and out of the tab order; Help, Section or History on the history
  // window show it.
  picHelp.Move(600, 720, 12135, 9735);
  picHelp.Visible = false;
  picHelp.TabStop = false;
}

void FindingWindow::SetUpToolbar(ui::CommandButton& third, const std::array<int, 10>& tabIndexes) {
  // Kept in kPlaces order, so index i gives a button its slot, its caption and tabIndexes[i].
  std::array<ui::CommandButton*, 10> buttons = {&cmdCont, &cmdPrint, &third,   &cmdBack, &cmdPrev,
                                                &cmdNext, &cmdHist,  &cmdCalc, &cmdHelp, &cmdSecn};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ui::CommandButton& b = *buttons[i];
    b.Move(kPlaces[i].Left, 30, 975, 280);
    // The null third caption becomes "&Index" on the search window and "&Search" on the other two,
    // so the third button always leads to a different list window.
    b.Caption = kPlaces[i].Caption ? kPlaces[i].Caption
                                   : (which_ == Finding::Search ? "&Index" : "&Search");
    b.FontInfo = ui::Font{"MS Sans Serif", 8.25, true};
    b.TabIndex = tabIndexes[i];
  }
  // The legend lies over the window's own controls, which are made after the toolbar's.
  picHelp.ZOrder();
  // Esc presses the search window's Help button.
  cmdHelp.Cancel = which_ == Finding::Search;

  cmdCont.Click = [this] { Contents(); };
  cmdPrint.Click = [this] { SkipFailure([&] { PrintAction(picHelp, TheForm<frmBK>().Web1); }); };
  if (which_ == Finding::Search)
    third.Click = [this] { ToAnotherFindingWindow(TheForm<frmIndex>(), "index.bk"); };
  else
    third.Click = [this] { ToAnotherFindingWindow(TheForm<frmSearch>(), "search.bk"); };
  // The history window is already the history, so its History button toggles the legend instead.
  if (which_ == Finding::Hist)
    cmdHist.Click = [this] { ToggleLegend(); };
  else
    cmdHist.Click = [this] { ToAnotherFindingWindow(TheForm<frmHist>(), "hist.bk"); };
  // Back, << and >> all do the same thing here: they step the course browser back.
  cmdBack.Click = cmdPrev.Click = cmdNext.Click = [this] { BackInCourseWindow(); };
  cmdCalc.Click = [this] {
    picHelp.Visible = false;
    SkipFailure([] { StartCalculator(); });
  };
  cmdHelp.Click = cmdSecn.Click = [this] { ToggleLegend(); };
  picHelp.Click = [this] { picHelp.Visible = false; };

  KeyDown = [this](int& keyCode, int shift) { OnKeyDown(keyCode, shift); };
  KeyPress = [this](int& keyAscii) { OnKeyPress(keyAscii); };
  OnLoad = [this] {
    picHelp.Picture = FindingLegendPicture();
    picHelp.Visible = false;
  };
  OnActivate = [this] { HideOtherMainWindows(); };
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode) {
    // The window is never closed: Yes ends the viewer, No keeps it where it was.
    ConfirmQuit(*this);
    cancel = true;
  };
}

// Only a normal window with a negative Left is moved, to (1500, 1500). Maximized and normal
// windows return true.
bool FindingWindow::BringBackOnScreen() {
  if (State() == ui::WindowState::Normal && Left < 0) Move(1500, 1500);
  return State() != ui::WindowState::Minimized;
}

// The page is appended to FileLocn, so "index.bk" opens FileLocn + "index.bk". TheForm creates the
// course window if it does not exist yet.
void FindingWindow::NavigateCourseWindow(const std::string& page) {
  frmBK& bk = TheForm<frmBK>();
  bk.Web1.Browser().Navigate(bk.FileLocn + page);
}

void FindingWindow::HideOtherMainWindows() {
  // In the order frmBK, then the other two finding windows as the toolbar lists them.
  TheForm<frmBK>().SetVisible(false);
  // The window skips itself so that it is not hidden and then shown again.
  if (which_ != Finding::Search) TheForm<frmSearch>().SetVisible(false);
  if (which_ != Finding::Index) TheForm<frmIndex>().SetVisible(false);
  if (which_ != Finding::Hist) TheForm<frmHist>().SetVisible(false);
  SetVisible(true);
}

void FindingWindow::ToggleLegend() { picHelp.Visible = !picHelp.Visible; }

void FindingWindow::Contents() {
  picHelp.Visible = false;
  SkipFailure([&] { MatchPlacement(TheForm<frmBK>(), *this); });
  // The contents page is chosen by the course window's ScreenSize class.
  SkipFailure([] { NavigateCourseWindow(ContentsPage(TheForm<frmBK>().ScreenSize)); });
}

// The course window takes this window's placement first, then the target does. The page is then
// loaded, and frmBK's dispatch (ShowSpecialPage) loads or shows the target window.
void FindingWindow::ToAnotherFindingWindow(ui::Form& target, const char* page) {
  picHelp.Visible = false;
  SkipFailure([&] { MatchPlacement(TheForm<frmBK>(), *this); });
  SkipFailure([&] { MatchPlacement(target, *this); });
  SkipFailure([&] { NavigateCourseWindow(page); });
}

void FindingWindow::BackInCourseWindow() {
  picHelp.Visible = false;
  SkipFailure([] { TheForm<frmBK>().Web1.Browser().GoBack(); });
}

// Alt+Q, Alt+comma and Alt+period set keyCode to 0 once handled. On the index and history windows,
// Enter opens the selected row.
void FindingWindow::OnKeyDown(int& keyCode, int shift) {
  // Esc on the search window belongs to its cancel button, which toggles the legend: hiding it
  // here first would make Esc show it every time.
  if (!(which_ == Finding::Search && keyCode == ui::key::Escape)) picHelp.Visible = false;
  if (shift & ui::key::AltMask) {
    if (keyCode == 'Q') {
      ConfirmQuit(*this);
      keyCode = 0;
    } else if (keyCode == ui::key::Comma) {
      BackInCourseWindow();
      keyCode = 0;
    } else if (keyCode == ui::key::Period) {
      BackInCourseWindow();
      keyCode = 0;
    }
  }
  if (which_ != Finding::Search && keyCode == ui::key::Enter) OpenSelected();
}

// Esc is always swallowed. Only the index and history windows hide the legend here, because on the
// search window the cancel button handles Esc.
void FindingWindow::OnKeyPress(int& keyAscii) {
  if (keyAscii != ui::key::Escape) return;
  if (which_ != Finding::Search) picHelp.Visible = false;
  keyAscii = 0;
}

// The picture is read from find_legend.png in the program folder, following links. The size is
// fixed at 800 x 640 and is not taken from the file. If the read fails, the default picture is
// returned with no data.
ui::Picture FindingLegendPicture() {
  auto& p = platform::Current();
  ui::Picture picture;
  if (auto bytes = p.files().ReadAll(p.process().ProgramFolder() + "/find_legend.png",
                                     platform::Links::Follow)) {
    picture.Data.assign(bytes->begin(), bytes->end());
    picture.Width = 800;
    picture.Height = 640;
  }
  return picture;
}

// The result is rounded to the nearest twip. Zero or negative pixels, such as -3, give 0.
int PixelsToTwips(double pixels) {
  return pixels > 0 ? static_cast<int>(std::lround(pixels * ui::kTwipsPerPixel)) : 0;
}

std::vector<std::string> ItemsOf(const std::vector<int>& rows, const TableColumn& text,
                                 std::string_view prefix) {
  std::vector<std::string> items;
  items.reserve(rows.size());
  for (int r : rows) {
    // A row past the column's end gives empty text. A negative row turns into a huge size_t and
    // gives empty text as well.
    std::string_view row = static_cast<std::size_t>(r) < text.size() ? text[r] : "";
    std::string& item = items.emplace_back();
    item.reserve(prefix.size() + row.size());
    // With prefix "  ", rows {2, 9} and a column of 5 texts, the result is {"  " + text[2], "  "}.
    item.append(prefix).append(row);
  }
  return items;
}

void PairFiles(const std::vector<int>& rows, const TableColumn& pageFile,
               std::vector<std::string>& files) {
  // Any earlier contents are dropped and slot 0 is left empty. Rows {4, 7} give {"", pageFile[4],
  // pageFile[7]}, and an out-of-range row gives "".
  files.assign(1, std::string());
  files.reserve(rows.size() + 1);
  for (int r : rows)
    files.emplace_back(static_cast<std::size_t>(r) < pageFile.size() ? pageFile[r] : "");
}

}  // namespace viewer
