// The history window: the titles of the pages visited, in the order of the visits; a chosen
// page opens again in the course window.
#pragma once

#include <string>
#include <vector>

#include "viewer/finding_window.h"

namespace viewer {

class frmHist : public FindingWindow {
 public:
  frmHist();

  ui::CommandButton cmdSearch{*this, "cmdSearch"};
  ui::ListBox lbResults{*this, "lbResults"};

  // Reads the history file and "files.bk" again, lists the visited pages' titles and shows
  // the window.
  void LoadHist();

  // The page file paired with each listed title: HistFile[i] for list position i - 1.
  std::vector<std::string> HistFile;

 protected:
  // Opens the selected page in the course window.
  void OpenSelected() override;

 private:
  void Layout();
};

}  // namespace viewer
