// What the search, index and history windows share: the toolbar row with its legend, the
// form-level keys, the close question, the activation that hides the other main windows and the
// first step of their layout.
#pragma once

#include <array>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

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
  FindingWindow(std::string name, Finding which);

  // Wires the toolbar, the legend and the form's keys, close and activation; called by each
  // window's constructor once its own third button exists. Tab indexes in the toolbar's order
  // of places, left to right.
  void SetUpToolbar(ui::CommandButton& third, const std::array<int, 10>& tabIndexes);

  // The list's double-click action; Enter runs it on the index and history windows.
  virtual void OpenSelected() = 0;

  // Layout step shared by the three windows: a normal window left of the screen comes back.
  void BringBackOnScreen();

 private:
  void HideOtherMainWindows();
  void ToggleLegend();
  void ToAnotherFindingWindow(ui::Form& target, const char* page);
  void Contents();
  void BackInCourseWindow();
  void Print();
  void Calculator();
  void AskQuit(bool& ended);
  void OnKeyDown(int& keyCode, int shift);
  void OnKeyPress(int& keyAscii);

  Finding which_;
};

}  // namespace viewer
