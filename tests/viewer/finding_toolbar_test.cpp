// The finding windows' toolbar and keys, and where the three windows differ from each other.
#include <gtest/gtest.h>

#include "finding_fixture.h"
#include "viewer/size_class.h"

namespace viewer::testing {
namespace {

// Runs each test once per finding window, with the page name as the parameter.
class FindingToolbar : public FindingWindowsTest,
                       public ::testing::WithParamInterface<const char*> {
 protected:
  // Starts the viewer, visits a course page, then brings up the window of the parameter.
  FindingWindow& BringUp() {
    Start();
    // A course page is visited first, so that Back, Prev and Next have a page to return to.
    Visit("bk010002.bk");
    Visit(GetParam());
    return Window();
  }
  // Maps the parameter to its window; any page other than search.bk and index.bk means the history
  // window.
  FindingWindow& Window() {
    std::string page = GetParam();
    if (page == "search.bk") return Search();
    if (page == "index.bk") return Index();
    return Hist();
  }
  bool IsSearch() { return std::string(GetParam()) == "search.bk"; }
  bool IsHist() { return std::string(GetParam()) == "hist.bk"; }
  // The third toolbar slot differs per window: the search window has the Index button there, while
  // the index and history windows have the Search button.
  ui::CommandButton& Third() {
    if (IsSearch()) return Search().cmdIndex;
    return IsHist() ? Hist().cmdSearch : Index().cmdSearch;
  }
};

TEST_P(FindingToolbar, TenButtonsAtTheCourseWindowsPlaces) {
  FindingWindow& w = BringUp();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(Bk().Visible());
  // Both lists are in toolbar order, so index i pairs a finding window's button with the course
  // window's button in the same slot.
  std::vector<ui::CommandButton*> mine = {&w.cmdCont, &w.cmdPrint, &Third(),   &w.cmdBack,
                                          &w.cmdPrev, &w.cmdNext,  &w.cmdHist, &w.cmdCalc,
                                          &w.cmdHelp, &w.cmdSecn};
  std::vector<ui::CommandButton*> course = {
      &Bk().cmdCont, &Bk().cmdPrint, &Bk().cmdSearch, &Bk().cmdBack, &Bk().cmdPrev,
      &Bk().cmdNext, &Bk().cmdHist,  &Bk().cmdCalc,   &Bk().cmdHelp, &Bk().cmdSecn};
  for (std::size_t i = 0; i < mine.size(); ++i) {
    EXPECT_EQ(mine[i]->Left, course[i]->Left) << i;
    EXPECT_EQ(mine[i]->Top, 30);
    EXPECT_EQ(mine[i]->Width, 975);
    EXPECT_EQ(mine[i]->Height, 280);
    EXPECT_EQ(mine[i]->FontInfo, (ui::Font{"MS Sans Serif", 8.25, true}));
    // Slot 2 is skipped because its caption names the other window; it is checked on its own
    // below.
    if (i != 2) {
      EXPECT_EQ(mine[i]->Caption, course[i]->Caption) << i;
    }
  }
  EXPECT_EQ(Third().Caption, IsSearch() ? "&Index" : "&Search");
  // Only the search window's Help button is the Cancel button. That is why Esc toggles the legend
  // there alone.
  EXPECT_EQ(w.cmdHelp.Cancel, IsSearch());
  EXPECT_FALSE(w.picHelp.Visible);
}

TEST_P(FindingToolbar, BackPreviousAndNextAllStepTheCourseBrowserBack) {
  // Each pointer to member picks one of the three buttons. Every round calls BringUp again, so it
  // starts from the finding window over the course page.
  for (auto pick : {&FindingWindow::cmdBack, &FindingWindow::cmdPrev, &FindingWindow::cmdNext}) {
    FindingWindow& w = BringUp();
    w.picHelp.Visible = true;
    std::size_t navigations = Web().Navigations.size();
    ui::input::Click(w.*pick);
    EXPECT_FALSE(w.picHelp.Visible);
    tp.Advance(100);
    EXPECT_EQ(Web().LocationURL(), Url("bk010002.bk"));
    // No new navigation, only the browser's own back step, so the location returns to bk010002.bk.
    EXPECT_EQ(Web().Navigations.size(), navigations) << "none moves forward";
    EXPECT_TRUE(Bk().Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(Bk().BackFlag);
  }
}

TEST_P(FindingToolbar, LegendToggles) {
  FindingWindow& w = BringUp();
  std::vector<ui::CommandButton*> toggles = {&w.cmdHelp, &w.cmdSecn};
  // On the history window the History button toggles the legend, since that window is already the
  // history.
  if (IsHist()) toggles.push_back(&w.cmdHist);
  for (ui::CommandButton* b : toggles) {
    ui::input::Click(*b);
    EXPECT_TRUE(w.picHelp.Visible) << b->Name();
    ui::input::Click(*b);
    EXPECT_FALSE(w.picHelp.Visible) << b->Name();
  }
  // The legend is shown again for the overlap check.
  ui::input::Click(w.cmdHelp);
  // Shown, it lies in front of the text box, the labels and the list it covers.
  const ui::Control& legend = w.picHelp;
  for (const ui::Control* c : w.Controls()) {
    // Two rectangles overlap when each starts before the other ends on both axes. For example, a
    // control at Left 360 and Width 100 meets a legend at Left 400 and Width 50, since 360 < 450
    // and 400 < 460.
    const bool overlaps = c->Left < legend.Left + legend.Width &&
                          legend.Left < c->Left + c->Width && c->Top < legend.Top + legend.Height &&
                          legend.Top < c->Top + c->Height;
    if (c != &legend && overlaps) {
      EXPECT_LT(c->ZIndex(), legend.ZIndex()) << c->Name();
    }
  }
  ui::input::Click(w.picHelp);
  EXPECT_FALSE(w.picHelp.Visible);
  // Any key going down hides it, a lone Shift included.
  ui::input::Click(w.cmdHelp);
  ui::input::KeyDown(w, ui::key::Shift, ui::key::ShiftMask);
  EXPECT_FALSE(w.picHelp.Visible);
}

TEST_P(FindingToolbar, EscTogglesOnlyOnTheSearchWindow) {
  FindingWindow& w = BringUp();
  auto esc = [&] {
    ui::input::KeyDown(w, ui::key::Escape, 0);
    EXPECT_EQ(ui::input::KeyPress(w, ui::key::Escape), 0) << "the Esc character is swallowed";
  };
  esc();
  // The first Esc shows the legend only where Help is the Cancel button, that is, the search
  // window; the second Esc hides it on all three.
  EXPECT_EQ(w.picHelp.Visible, IsSearch()) << "a hidden legend";
  w.picHelp.Visible = true;
  esc();
  EXPECT_FALSE(w.picHelp.Visible) << "a shown legend";
}

TEST_P(FindingToolbar, AltCommaAndPeriodStepBackOtherKeysDoNothing) {
  FindingWindow& w = BringUp();
  std::size_t navigations = Web().Navigations.size();
  // Without modifiers none of these keys moves the browser, and the location stays on the finding
  // page.
  for (int key :
       {ui::key::Comma, ui::key::Period, ui::key::PageUp, ui::key::PageDown, ui::key::Escape})
    ui::input::KeyDown(w, key, 0);
  tp.Advance(100);
  EXPECT_EQ(Web().LocationURL(), Url(GetParam()));
  EXPECT_EQ(Web().Navigations.size(), navigations);

  for (int key : {ui::key::Comma, ui::key::Period}) {
    // With Alt (Shift held too), both comma and period step back to the course page, and the test
    // expects KeyDown to report false.
    EXPECT_FALSE(ui::input::KeyDown(w, key, ui::key::AltMask | ui::key::ShiftMask));
    tp.Advance(100);
    EXPECT_EQ(Web().LocationURL(), Url("bk010002.bk")) << key;
    // Brings the finding window up again so that the next key starts from the same place.
    Visit(GetParam());
  }
}

TEST_P(FindingToolbar, AltQAsksTheQuitQuestionPlacedAgainstThisWindow) {
  FindingWindow& w = BringUp();
  tp.AnswerNextBox(ui::mb::No);
  EXPECT_FALSE(ui::input::KeyDown(w, 'Q', ui::key::AltMask));
  ASSERT_EQ(tp.Boxes.size(), 1u);
  EXPECT_EQ(tp.Boxes[0].Request.Prompt, "Do you want to quit?");
  EXPECT_EQ(tp.Boxes[0].Request.Title, "Quit Vandor?");
  // The question is owned by the finding window, not by the hidden course window.
  EXPECT_EQ(tp.Boxes[0].Request.Owner, &w);
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(tp.HasEnded);

  // The close box asks the same; No keeps the window where it was.
  tp.AnswerNextBox(ui::mb::No);
  ui::input::CloseBox(w);
  ASSERT_EQ(tp.Boxes.size(), 2u);
  EXPECT_EQ(tp.Boxes[1].Request.Owner, &w);
  EXPECT_TRUE(w.Visible());
  // Answering No keeps the form loaded as well as visible: the close is cancelled, not just
  // deferred.
  EXPECT_TRUE(w.Loaded());

  // Yes deletes the history and ends the viewer.
  ASSERT_TRUE(tp.Files.count(Bk().DataDir + "history.bk"));
  tp.AnswerNextBox(ui::mb::Yes);
  ui::input::CloseBox(w);
  EXPECT_TRUE(tp.HasEnded);
  EXPECT_FALSE(tp.Files.count(Bk().DataDir + "history.bk"));
}

TEST_P(FindingToolbar, ContentsAlwaysOpensTheContentsPage) {
  FindingWindow& w = BringUp();
  // The expected page comes from the window's screen class, not from the contents page visited
  // last.
  const std::string contents = ContentsPage(Bk().ScreenSize);
  for (int round = 0; round < 2; ++round) {
    Visit(GetParam());
    w.picHelp.Visible = true;
    std::uint64_t clicked = tp.Now();
    ui::input::Click(w.cmdCont);
    // The click itself takes at least a second, a placement pause before the navigation.
    EXPECT_GE(tp.Now() - clicked, 1000u);
    EXPECT_FALSE(w.picHelp.Visible);
    EXPECT_EQ(Web().Navigations.back(), Url(contents)) << "never the companion page";
    tp.Advance(100);
    EXPECT_TRUE(Bk().Visible());
    EXPECT_EQ(Bk().CurPage, contents);
  }
}

TEST_P(FindingToolbar, ToAnotherFindingWindowAfterTwoPlacements) {
  FindingWindow& w = BringUp();
  // The window is put at a normal size and place, which the course window and the next finding
  // window must both take over.
  ui::input::Resized(w, ui::WindowState::Normal, {4500, 3000, 9000, 7000}, 8880, 6500);
  ASSERT_EQ(w.State(), ui::WindowState::Normal);
  struct Move {
    ui::CommandButton* Button;
    ui::Form* Target;
    const char* Page;
  };
  std::vector<Move> moves;
  // The third button leads to the index from the search window, and to the search from the other
  // two.
  moves.push_back({&Third(), IsSearch() ? static_cast<ui::Form*>(&Index()) : &Search(),
                   IsSearch() ? "index.bk" : "search.bk"});
  // The history window has no separate move to the history, because its History button toggles the
  // legend instead.
  if (!IsHist()) moves.push_back({&w.cmdHist, &Hist(), "hist.bk"});
  for (const Move& m : moves) {
    Visit(GetParam());
    std::uint64_t clicked = tp.Now();
    ui::input::Click(*m.Button);
    // The move involves two one-second pauses, so the click takes at least 2000 ms.
    EXPECT_GE(tp.Now() - clicked, 2000u) << m.Page;
    EXPECT_EQ(Web().Navigations.back(), Url(m.Page));
    for (ui::Form* f : {static_cast<ui::Form*>(&Bk()), m.Target}) {
      EXPECT_EQ(f->State(), ui::WindowState::Normal) << f->Name();
      EXPECT_EQ(f->Left, 4500) << f->Name();
      EXPECT_EQ(f->Top, 3000) << f->Name();
    }
    tp.Advance(1200);
    EXPECT_TRUE(m.Target->Visible()) << m.Page;
    EXPECT_FALSE(w.Visible()) << m.Page;
    EXPECT_FALSE(Bk().Visible()) << m.Page;
  }
}

TEST_P(FindingToolbar, PrintTakesTheLegendOrTheCourseWindowsPage) {
  FindingWindow& w = BringUp();
  // With the legend hidden, Print opens the browser's print dialog for the course window's page.
  // With the legend shown, one printout is made and no further dialog opens.
  ui::input::Click(w.cmdPrint);
  EXPECT_EQ(Web().PrintDialogs, 1);
  EXPECT_TRUE(tp.Printed.empty());
  ui::input::Click(w.cmdHelp);
  ui::input::Click(w.cmdPrint);
  EXPECT_EQ(tp.Printed.size(), 1u);
  EXPECT_EQ(Web().PrintDialogs, 1);
  EXPECT_TRUE(w.picHelp.Visible) << "printing leaves the legend shown";
}

TEST_P(FindingToolbar, EnterOpensTheSelectionOnTheIndexAndHistoryWindows) {
  FindingWindow& w = BringUp();
  // Fills the list. The search needs text plus the search button; the index narrows as text is
  // typed; the history already lists the visited course page.
  if (IsSearch()) {
    Type(Search().txtInput, "res");
    ui::input::Click(Search().cmdFTS);
  } else if (!IsHist()) {
    Type(Index().txtInput, "res");
  }
  ui::ListBox& list =
      IsSearch() ? Search().lbResults : (IsHist() ? Hist().lbResults : Index().lbResults);
  ASSERT_GT(list.ListCount(), 0);
  ui::input::ListSelected(list, 0);
  // The focus on the legend's toggle button: Enter presses that button too, as a focused
  // button takes Enter; the form's own step comes first.
  ui::input::Focused(w, w.cmdSecn);
  std::size_t navigations = Web().Navigations.size();
  ui::input::KeyDown(w, ui::key::Enter, 0);
  // Enter on the search window opens nothing. The index and history windows open the selected row,
  // which is one navigation.
  EXPECT_EQ(Web().Navigations.size(), navigations + (IsSearch() ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Windows, FindingToolbar,
                         ::testing::Values("search.bk", "index.bk", "hist.bk"),
                         [](const auto& info) {
                           std::string page = info.param;
                           // Test names use the page name up to the dot: search, index or hist.
                           return page.substr(0, page.find('.'));
                         });

}  // namespace
}  // namespace viewer::testing
