// What the search, index and history windows share: the toolbar row with its legend, the
// form-level keys, the close question, the activation that hides the other main windows and the
// first step of their layout.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "viewer/course_tables.h"

namespace viewer {

enum class Finding { Search, Index, Hist };

class FindingWindow : public ui::Form {
 public:
  // The toolbar buttons every finding window has; the third place (cmdIndex or cmdSearch) is
  // declared by each window.
  ui::CommandButton cmdCont{*this, "cmdCont"};
  ui::CommandButton cmdPrint{*this, "cmdPrint"};
  ui::CommandButton cmdBack{*this, "cmdBack"};
  ui::CommandButton cmdPrev{*this, "cmdPrev"};
  ui::CommandButton cmdNext{*this, "cmdNext"};
  ui::CommandButton cmdHist{*this, "cmdHist"};
  ui::CommandButton cmdCalc{*this, "cmdCalc"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommandButton cmdSecn{*this, "cmdSecn"};
  ui::PictureBox picHelp{*this, "picHelp"};

  Finding Which() const { return which_; }

 protected:
  FindingWindow(std::string name, Finding which, std::string caption);

  // Wires the toolbar, the legend and the form's keys, close and activation; called by each
  // window's constructor once its own third button exists. Tab indexes in the order of the
  // toolbar's places, left to right.
  void SetUpToolbar(ui::CommandButton& third, const std::array<int, 10>& tabIndexes);

  // The list's double-click action; Enter runs it on the index and history windows.
  virtual void OpenSelected() = 0;

  // The first layout step of the three windows: a normal window left of the screen comes back.
  // False when the window is minimized and has no room to lay out.
  bool BringBackOnScreen();

  // The course window's browser opens a page under the content base.
  static void NavigateCourseWindow(const std::string& page);

 private:
  void HideOtherMainWindows();
  void ToggleLegend();
  void ToAnotherFindingWindow(ui::Form& target, const char* page);
  void Contents();
  void BackInCourseWindow();
  void OnKeyDown(int& keyCode, int shift);
  void OnKeyPress(int& keyAscii);

  Finding which_;
};

// The legend of the finding windows' toolbar (800 x 640 pixels); empty when its file cannot be
// read.
ui::Picture FindingLegendPicture();

// The list items of the rows found: prefix and the row's text, in the rows' order.
std::vector<std::string> ItemsOf(const std::vector<int>& rows, const TableColumn& text,
                                 std::string_view prefix);
// The page file of each listed row: files[i] for list position i - 1 (files[0] unused).
void PairFiles(const std::vector<int>& rows, const TableColumn& pageFile,
               std::vector<std::string>& files);

// Pixels of the window's inner area turned into twips for a control.
int PixelsToTwips(double pixels);

}  // namespace viewer
