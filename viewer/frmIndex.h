// The index window: the words of the course's word table narrowed by what is typed; a chosen
// word is searched in the search window.
#pragma once

#include <string>
#include <vector>

#include "viewer/course_tables.h"
#include "viewer/finding_window.h"

namespace viewer {

class frmIndex : public FindingWindow {
 public:
  frmIndex();

  ui::CommandButton cmdSearch{*this, "cmdSearch"};
  ui::TextBox txtInput{*this, "txtInput"};
  ui::Label lblIndex{*this, "lblIndex"};
  ui::ListBox lbResults{*this, "lbResults"};
  ui::Label lblFound{*this, "lblFound"};

  // Reads "words.bk" and shows the window.
  void LoadWords();

  // The index words, row n at index n (index 0 unused).
  TableColumn IndexWord;

 protected:
  // Hands the selected word to the search window.
  void OpenSelected() override;

 private:
  void ListWords();
  void Layout();
  TableTexts texts_;
};

}  // namespace viewer
