/*
 * Searches the course tables for the typed words and opens a found page in the course window.
 * ReadTables loads the file and title columns from "files.bk" and the word and posting columns
 * from "words.bk", only once per run. cmdFTS_Click, run by the button, by Enter in the input or by
 * the index window, passes all the tables to SearchPages. It lists the titles found and keeps
 * ResultFile in step with the list. OpenSelected, run by a double click or by Enter in the list,
 * moves the course window to this window's placement, navigates it to the paired file and hides
 * this window.
 */
#include "viewer/frmSearch.h"

#include "viewer/course_tables.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/page_search.h"
#include "viewer/skip_failure.h"
#include "viewer/table_files.h"

namespace viewer {

// PageNumber computed here comes from the still-empty PageFile; ReadTables computes it again.
// ResultFile starts with a placeholder at index 0.
frmSearch::frmSearch()
    : FindingWindow("frmSearch", Finding::Search, "Vandor - Search"),
      PageFile(EmptyTable()),
      PageTitle(EmptyTable()),
      IndexWord(EmptyTable()),
      WordPages(EmptyTable()),
      PageNumber(NumberPages(PageFile)),
      ResultFile(1) {
  SetUpToolbar(cmdIndex, {12, 6, 10, 11, 14, 13, 9, 8, 7, 5});
  const ui::Font font{"MS Sans Serif", 9.75};
  txtInput.Move(360, 600, 8535, 360);
  txtInput.FontInfo = font;
  txtInput.BackColor = ui::kWhite;
  txtInput.TabIndex = 0;
  cmdFTS.Move(9240, 600, 1335, 375);
  cmdFTS.Caption = "&Search";
  cmdFTS.FontInfo = font;
  cmdFTS.TabIndex = 1;
  lblSearch.Move(360, 1320, 2055, 255);
  lblSearch.Caption = "Search Results:";
  lblSearch.FontInfo = font;
  lblSearch.BackColor = 0x00C0C0C0;
  lblSearch.TabIndex = 2;
  lbResults.Move(360, 1680, 10215, 2400);
  lbResults.BackColor = ui::kWhite;
  lbResults.TabIndex = 3;
  lblFound.Move(7680, 1320, 2175, 375);
  lblFound.Caption = "Found:";
  lblFound.FontInfo = font;
  lblFound.BackColor = 0x00C0C0C0;
  lblFound.TabIndex = 4;
  picHelp.TabIndex = 15;

  cmdFTS.Click = [this] { cmdFTS_Click(); };
  // Enter in the input runs the search from KeyDown; the KeyPress handler below sets Enter's
  // character to 0, so the search is its only effect.
  txtInput.KeyDown = [this](int& keyCode, int) {
    if (keyCode == ui::key::Enter) cmdFTS_Click();
  };
  txtInput.KeyPress = [](int& keyAscii) {
    if (keyAscii == ui::key::Enter) keyAscii = 0;
  };
  lbResults.DblClick = [this] { OpenSelected(); };
  lbResults.KeyDown = [this](int& keyCode, int) {
    if (keyCode == ui::key::Enter) OpenSelected();
  };
  OnResize = [this] { Layout(); };
}

void frmSearch::LoaderUp() {
  ReadTables();
  Show();
}

void frmSearch::ReadTables() {
  // The flag is set before reading, so a partial or failed read is not tried again and later calls
  // keep whatever tables it left.
  if (tablesRead_) return;
  tablesRead_ = true;
  ReadLocalFile(ProgramFile("files.bk"), "Too many files!", texts_,
                [this](int n, std::string_view line) {
                  return SplitFilesLine(line, PageFile[n], PageTitle[n]);
                });
  // This has to follow the read of "files.bk", because the page numbers are derived from the page
  // file column.
  PageNumber = NumberPages(PageFile);
  ReadLocalFile(ProgramFile("words.bk"), "Too many words!", texts_,
                [this](int n, std::string_view line) {
                  SplitWordsLine(line, IndexWord[n], WordPages[n]);
                  return true;
                });
}

void frmSearch::cmdFTS_Click() {
  ReadTables();
  auto found =
      SearchPages({PageFile, PageTitle, IndexWord, WordPages, PageNumber}, txtInput.Text());
  // A search with no result returns early, so the previous list, ResultFile and count stay as they
  // were.
  if (!found) return;
  lbResults.SetItems(ItemsOf(*found, PageTitle, " "));
  PairFiles(*found, PageFile, ResultFile);
  // The count is the number of pages found, e.g. four pages give "Found:  4 pages".
  lblFound.Caption = "Found:  " + std::to_string(found->size()) + " pages";
}

void frmSearch::OpenSelected() {
  int selected = lbResults.ListIndex();
  // List position 0 reads ResultFile[1]; a position with no paired file, including any position
  // while only the placeholder exists, opens nothing.
  if (selected < 0 || selected + 1 >= static_cast<int>(ResultFile.size())) return;
  // The file name is copied before the placement step, so it is taken from the selection as it
  // stood before that step.
  std::string file = ResultFile[selected + 1];
  SkipFailure([&] { MatchPlacement(TheForm<frmBK>(), *this); });
  SkipFailure([&] { NavigateCourseWindow(file); });
  Hide();
}

void frmSearch::Layout() {
  if (!BringBackOnScreen()) return;
  const double w = ScaleWidth(), h = ScaleHeight();
  lbResults.Width = PixelsToTwips(0.95 * w);
  lbResults.Height = PixelsToTwips(0.8 * h);
  // The input fills 95% of the width less the button's width in pixels and a further 20 pixels,
  // and the button starts at 88% of the width.
  txtInput.Width = PixelsToTwips(0.95 * w - cmdFTS.Width / ui::kTwipsPerPixel - 20);
  cmdFTS.Left = PixelsToTwips(0.88 * w);
}

}  // namespace viewer
