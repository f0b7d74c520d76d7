// The search window: one or two words searched in the course tables, the pages found listed by
// title, a chosen page opened in the course window.
#pragma once

#include <string>
#include <vector>

#include "viewer/course_tables.h"
#include "viewer/finding_window.h"

namespace viewer {

class frmSearch : public FindingWindow {
 public:
  frmSearch();

  ui::CommandButton cmdIndex{*this, "cmdIndex"};
  ui::TextBox txtInput{*this, "txtInput"};
  ui::CommandButton cmdFTS{*this, "cmdFTS"};
  ui::Label lblSearch{*this, "lblSearch"};
  ui::ListBox lbResults{*this, "lbResults"};
  ui::Label lblFound{*this, "lblFound"};

  // Reads "files.bk" and "words.bk" (once per run) and shows the window.
  void LoaderUp();
  // Searches for the text of txtInput and lists the pages found.
  void cmdFTS_Click();

  // The course tables, row n at index n (index 0 unused), and the numbers of their page files.
  TableColumn PageFile, PageTitle, IndexWord, WordPages;
  std::vector<int> PageNumber;
  // The page file of each listed item: ResultFile[i] for list position i - 1.
  std::vector<std::string> ResultFile;

 protected:
  void OpenSelected() override;

 private:
  // Reads both tables the first time it runs; later calls keep what was read. The search runs
  // it too, so that a word handed over by the index window before the search window was ever
  // brought up finds its pages.
  void ReadTables();
  void Layout();
  bool tablesRead_ = false;
  TableTexts texts_;
};

}  // namespace viewer
