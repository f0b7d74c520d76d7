/*
 * Shows the words of the course's word table, narrowed as the user types, and hands a chosen word
 * to the search window. LoadWords fills IndexWord from "words.bk" and shows the window unless the
 * file was unreadable. Every change to the input text rebuilds the list through FilterWords and
 * updates the count. On a double click, OpenSelected moves the course and search windows to this
 * window's placement, puts the word into the search window's input, runs its search, and then
 * points the course window at "search.bk".
 */
#include "viewer/frmIndex.h"

#include "viewer/course_tables.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"
#include "viewer/frmSearch.h"
#include "viewer/page_search.h"
#include "viewer/skip_failure.h"
#include "viewer/table_files.h"
#include "viewer/viewer_procs.h"

namespace viewer {

frmIndex::frmIndex()
    : FindingWindow("frmIndex", Finding::Index, "Vandor - Index"), IndexWord(EmptyTable()) {
  SetUpToolbar(cmdSearch, {11, 5, 9, 10, 13, 12, 8, 7, 6, 4});
  const ui::Font font{"MS Sans Serif", 9.75};
  txtInput.Move(360, 600, 8535, 360);
  txtInput.FontInfo = font;
  txtInput.BackColor = ui::kWhite;
  txtInput.TabIndex = 0;
  lblIndex.Move(360, 1320, 2055, 255);
  lblIndex.Caption = "Index Results:";
  lblIndex.FontInfo = font;
  lblIndex.BackColor = 0x00C0C0C0;
  lblIndex.TabIndex = 1;
  lbResults.Move(360, 1680, 10215, 2400);
  lbResults.BackColor = ui::kWhite;
  lbResults.TabIndex = 2;
  lblFound.Move(7680, 1320, 2175, 375);
  lblFound.Caption = "Found:";
  lblFound.FontInfo = font;
  lblFound.BackColor = 0x00C0C0C0;
  lblFound.TabIndex = 3;
  picHelp.TabIndex = 14;

  // The list is rebuilt on every change to the text, so it always reflects the input as it now
  // stands.
  txtInput.Change = [this] { ListWords(); };
  lbResults.DblClick = [this] { OpenSelected(); };
  OnResize = [this] { Layout(); };
}

void frmIndex::LoadWords() {
  ReadEnd end = ReadLocalFile(ProgramFile("words.bk"), "Too many words!", texts_,
                              [this](int n, std::string_view line) {
                                std::string_view postings;
                                // Only the word column is kept; the postings are split off into a
                                // local and dropped, since searching is left to the search window.
                                SplitWordsLine(line, IndexWord[n], postings);
                                return true;
                              });
  // Only an unreadable file keeps the window hidden; any other end of the read still shows
  // whatever words were loaded.
  if (end == ReadEnd::Unreadable) return;
  Show();
}

void frmIndex::ListWords() {
  lbResults.SetItems(ItemsOf(FilterWords(IndexWord, txtInput.Text()), IndexWord, " "));
  // The count comes from the rebuilt list, e.g. three matching words give "Found:  3 words".
  lblFound.Caption = "Found:  " + std::to_string(lbResults.ListCount()) + " words";
}

void frmIndex::OpenSelected() {
  if (lbResults.ListIndex() < 0) return;
  // The search window is fetched once, so both the placement step and the hand-over below work on
  // the same form.
  frmSearch& search = TheForm<frmSearch>();
  SkipFailure([&] { MatchPlacement(TheForm<frmBK>(), *this); });
  SkipFailure([&] { MatchPlacement(search, *this); });
  // The word counts as it is selected after the pauses; a list narrowed meanwhile has none, and
  // then nothing is handed over and the window stays, as the history window does.
  const int selected = lbResults.ListIndex();
  if (selected < 0) return;
  search.txtInput.SetText(lbResults.List(selected));
  // The search reads the course tables itself if they were never read, so this works before the
  // search window has ever been shown.
  search.cmdFTS_Click();
  SkipFailure([] { NavigateCourseWindow("search.bk"); });
  Hide();
}

void frmIndex::Layout() {
  if (!BringBackOnScreen()) return;
  const double w = ScaleWidth(), h = ScaleHeight();
  lbResults.Width = PixelsToTwips(0.95 * w);
  lbResults.Height = PixelsToTwips(0.8 * h);
  // The input gets 80% of the width, while the list gets 95%.
  txtInput.Width = PixelsToTwips(0.8 * w);
}

}  // namespace viewer
