/*
 * Lists the pages the user has visited and reopens a chosen one in the course window. LoadHist
 * first puts the raw lines of the history file, from the course window's data folder, into both
 * the list and a local table. It then reads "files.bk" into page file and title columns. Only when
 * that read completes are the history entries matched to rows, and the list replaced by the
 * matched titles, with HistFile filled in step with it. A double click runs OpenSelected, which
 * moves the course window to this window's placement and navigates it to the paired page file.
 */
#include "viewer/frmHist.h"

#include "viewer/course_tables.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/page_search.h"
#include "viewer/skip_failure.h"
#include "viewer/table_files.h"

namespace viewer {

// HistFile starts with one element, a placeholder at index 0, so list position i pairs with
// HistFile[i + 1].
frmHist::frmHist() : FindingWindow("frmHist", Finding::Hist, "Vandor - History"), HistFile(1) {
  SetUpToolbar(cmdSearch, {2, 8, 4, 3, 0, 1, 5, 6, 7, 9});
  lbResults.Move(360, 480, 10215, 3570);
  lbResults.BackColor = ui::kWhite;
  lbResults.TabIndex = 10;
  picHelp.TabIndex = 11;

  lbResults.DblClick = [this] { OpenSelected(); };
  OnResize = [this] { Layout(); };
}

void frmHist::LoadHist() {
  TableTexts texts;
  TableColumn entries = EmptyTable();
  // Each history line goes into the list as it is read, so the raw lines are what the window shows
  // if the second read fails.
  ReadLocalFile(
      TheForm<frmBK>().DataDir + "history.bk", "Too many History entries!", texts,
      [&](int n, std::string_view line) {
        entries[n] = line;
        lbResults.AddItem(std::string(line));
        return true;
      },
      platform::Links::Refuse);
  TableColumn pageFile = EmptyTable(), pageTitle = EmptyTable();
  ReadEnd files = ReadLocalFile(ProgramFile("files.bk"), "Too many files!", texts,
                                [&](int n, std::string_view line) {
                                  return SplitFilesLine(line, pageFile[n], pageTitle[n]);
                                });
  // If "files.bk" is not read to the end, the raw history lines stay listed and HistFile keeps
  // whatever it held before.
  if (files == ReadEnd::Complete) {
    std::vector<int> rows = MatchHistory(entries, pageFile);
    lbResults.SetItems(ItemsOf(rows, pageTitle, ""));
    PairFiles(rows, pageFile, HistFile);
  }
  Show();
}

void frmHist::OpenSelected() {
  if (lbResults.ListIndex() < 0) return;
  SkipFailure([&] { MatchPlacement(TheForm<frmBK>(), *this); });
  // The selection counts as it stands after the pause; an item listed as stored, without a
  // matched title, has no page to open.
  int selected = lbResults.ListIndex();
  // This also refuses a list with no paired files: while HistFile holds only its placeholder (size
  // 1), position 0 gives 0 + 1 >= 1 and nothing opens.
  if (selected < 0 || selected + 1 >= static_cast<int>(HistFile.size())) return;
  SkipFailure([&] { NavigateCourseWindow(std::string(TrimBlanks(HistFile[selected + 1]))); });
  Hide();
}

void frmHist::Layout() {
  if (!BringBackOnScreen()) return;
  // The list gets 95% of the inner width and 80% of the height, converted from pixels to twips;
  // nothing is resized when BringBackOnScreen returns false.
  lbResults.Width = PixelsToTwips(0.95 * ScaleWidth());
  lbResults.Height = PixelsToTwips(0.8 * ScaleHeight());
}

}  // namespace viewer
