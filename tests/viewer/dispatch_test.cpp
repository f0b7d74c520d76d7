// The dispatch of every page that finishes loading in the course window: captions, the toolbar's
// targets, redirects to size variants, special pages and the history file.
#include <gtest/gtest.h>

#include "course_window_fixture.h"
#include "platform/ui/input.h"
#include "viewer/frmHist.h"
#include "viewer/frmIndex.h"
#include "viewer/frmSearch.h"
#include "viewer/frmSplsh.h"

namespace viewer::testing {
namespace {

// Class 6 on the default 1920 x 1080 screen: letter "f".
class Dispatch : public CourseWindow {
 protected:
  // Builds the fake course, starts the window and then removes the history file, so that no test
  // sees the entry the start-up page wrote. Each page's first three links are the candidate
  // Section, Prev and Next targets.
  Dispatch() {
    Page("bkf.bk", {"bkcrf.bk", "bkf.bk", "bk050001.bk"});
    Page("bk050002.bk", {"bk050002.bk", "bk050001.bk", "bk050003.bk"});
    Page("bk050003.bk", {"bk050002.bk"});
    // The entry page's own links e0 to e2 never become targets. The rows test shows it redirects
    // to mod05f.bk, and the targets come from that variant's links instead.
    Page("bk050001.bk", {"e0", "e1", "e2"});
    Page("mod05f.bk", {"m0", "m1", "m2"});
    Page("obj05f.bk", {"o0", "o1", "o2"});
    Page("rev05f.bk", {"r0", "r1", "r2"});
    Page("bk230326.bk", {"x0", "x1", "x2"});
    Page("rev23f.bk", {"v0", "v1", "v2"});
    Page("bk240025.bk");
    Page("obj24f.bk", {"a0", "a1", "a2"});
    Page("bk240326.bk");
    Page("rev24f.bk", {"b0", "b1", "b2"});
    // Seven links give the companion contents page a sixth link to rewrite. bkcra.bk below has
    // only two, so there is nothing to rewrite on it.
    Page("bkcrd.bk", {"c0", "c1", "c2", "c3", "c4", "c5", "c6"});
    Page("bkcra.bk", {"c0", "c1"});
    // Special pages get a single link each, so a dispatch that took targets from them would show
    // up as changed Prev and Next values.
    for (const char* special : {"search.bk", "index.bk", "hist.bk"}) Page(special, {"s0"});
    Start();
    ClearHistory();
  }
  // Sets the three toolbar addresses directly, so a case can tell which of them the load replaced
  // and which it left alone.
  void Targets(const std::string& secn, const std::string& prev, const std::string& next) {
    bk().SecnURL = secn;
    bk().PrevURL = prev;
    bk().NextURL = next;
  }
};

TEST_F(Dispatch, RowsInOrder) {
  struct Case {
    std::string Page;
    std::string Caption;
    std::vector<std::string> Targets;  // Section, Prev, Next after the page and any redirect
    std::vector<std::string> Logged;
    std::string Shown;  // the page the browser ends on
  };
  const std::string b = kBase;
  // Sentinel targets. A page that sets fewer than three targets leaves the rest visible unchanged;
  // for example, the one-link bk050003.bk row expects old1 and old2 to survive.
  const std::vector<std::string> old = {"old0", "old1", "old2"};
  const Case cases[] = {
      {"bkf.bk", "Vandor", {b + "bkcrf.bk", b + "bkf.bk", b + "bk050001.bk"}, {"bkf.bk"}, "bkf.bk"},
      {"bk050002.bk",
       "Vandor - Module 5",
       {b + "bk050002.bk", b + "bk050001.bk", b + "bk050003.bk"},
       {"bk050002.bk"},
       "bk050002.bk"},
      // a page with one link keeps the old Prev and Next
      {"bk050003.bk",
       "Vandor - Module 5",
       {b + "bk050002.bk", "old1", "old2"},
       {"bk050003.bk"},
       "bk050003.bk"},
      {"mod05f.bk", "Vandor - Module 5", {b + "m0", b + "m1", b + "m2"}, {}, "mod05f.bk"},
      {"obj05f.bk", "Vandor - Module 5", {b + "o0", b + "o1", b + "o2"}, {}, "obj05f.bk"},
      {"rev05f.bk", "Vandor - Module 5", {b + "r0", b + "r1", b + "r2"}, {}, "rev05f.bk"},
      // module pages log themselves and redirect; the variant records the targets
      {"bk050001.bk",
       "Vandor - Module 5",
       {b + "m0", b + "m1", b + "m2"},
       {"bk050001.bk"},
       "mod05f.bk"},
      {"bk230326.bk",
       "Vandor - Module 23",
       {b + "v0", b + "v1", b + "v2"},
       {"bk230326.bk"},
       "rev23f.bk"},
      {"bk240025.bk",
       "Vandor - Module 24",
       {b + "a0", b + "a1", b + "a2"},
       {"bk240025.bk"},
       "obj24f.bk"},
      {"bk240326.bk",
       "Vandor - Module 24",
       {b + "b0", b + "b1", b + "b2"},
       {"bk240326.bk"},
       "rev24f.bk"},
      // companion contents pages point all three targets at the contents page of the class
      {"bkcrd.bk", "Vandor", {b + "bkf.bk", b + "bkf.bk", b + "bkf.bk"}, {"bkcrd.bk"}, "bkcrd.bk"},
      {"bkcra.bk", "Vandor", {b + "bkf.bk", b + "bkf.bk", b + "bkf.bk"}, {"bkcra.bk"}, "bkcra.bk"},
      // an address outside the course changes nothing
      {"http://elsewhere.example/page.html",
       "before",
       old,
       {},
       "http://elsewhere.example/page.html"},
      {"http://127.0.0.1:8642/BK2/bkf.bk", "before", old, {}, "http://127.0.0.1:8642/BK2/bkf.bk"},
  };
  // Every case resets the targets, the caption and the history first, so each row checks only what
  // its own load did.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Page);
    Targets(old[0], old[1], old[2]);
    // A caption other than any the dispatch writes. Rows for addresses outside the course expect
    // it to stay "before".
    bk().Caption = "before";
    ClearHistory();
    // The default 500 ms settle covers the entry page and the variant it redirects to, so the
    // final state after any redirect is what gets checked.
    Load(c.Page);
    EXPECT_EQ(bk().Caption, c.Caption);
    EXPECT_EQ((std::vector<std::string>{bk().SecnURL, bk().PrevURL, bk().NextURL}), c.Targets);
    // Variant pages reached by a redirect log nothing, while the entry page that redirected logs
    // itself. That is why bk050001.bk logs its own name but ends on mod05f.bk.
    EXPECT_EQ(HistoryEntries(), c.Logged);
    // Expected pages given as bare names are made absolute under the content base, the same way
    // Load does; full addresses are compared as they stand.
    const std::string shown = c.Shown.find("://") == std::string::npos ? b + c.Shown : c.Shown;
    EXPECT_EQ(browser().LocationURL(), shown);
  }
}

// The history is kept in the tables' code page: a character it lacks is written as a question
// mark, never as a NUL byte that would cut the line for whoever reads it.
TEST_F(Dispatch, APageNameOutsideTheCodePageIsLoggedWithQuestionMarks) {
  Page("caf\u00e9\u03a9\U0001F600.bk");
  Load("caf\u00e9\u03a9\U0001F600.bk");
  // The first escaped letter exists in the code page and becomes one byte. The other two do not,
  // so each becomes a '?'. The result is exactly two question marks, and the line still ends in
  // CRLF.
  EXPECT_EQ(History(), "\"caf\xE9??.bk\"\r\n");
}

TEST_F(Dispatch, TheCompanionPagesSixthLinkLeadsToTheContentsPage) {
  Load("bkcrd.bk");
  ASSERT_EQ(browser().Links.size(), 7u);
  // Only the sixth link (index 5) is pointed at the contents page of this class. Its neighbours at
  // indexes 4 and 6 keep their own addresses.
  EXPECT_EQ(browser().Links[5], kBase + "bkf.bk");
  EXPECT_EQ(browser().Links[4], kBase + "c4");
  EXPECT_EQ(browser().Links[6], kBase + "c6");
  Load("bkcra.bk");  // two links only: nothing to rewrite
  EXPECT_EQ(browser().Links, (std::vector<std::string>{kBase + "c0", kBase + "c1"}));
}

// The browser history here is bk050002.bk, then bk050001.bk, then mod05f.bk. Stepping back to
// bk050001.bk would only redirect to the variant again, so Back must land on bk050002.bk.
TEST_F(Dispatch, BackFromAVariantPassesOverTheRedirectingEntryPage) {
  Load("bk050002.bk");
  Load("bk050001.bk");
  ASSERT_EQ(browser().LocationURL(), kBase + "mod05f.bk");
  // Cleared so that the only entry afterwards is the one written by the page Back reached.
  ClearHistory();
  ui::input::Click(bk().cmdBack);
  tp.Advance(500);
  EXPECT_EQ(browser().LocationURL(), kBase + "bk050002.bk");
  // The entry page that was passed over is not logged again; only the page actually reached is.
  EXPECT_EQ(HistoryEntries(), std::vector<std::string>{"bk050002.bk"});
  EXPECT_FALSE(bk().BackFlag);
}

TEST_F(Dispatch, EveryDispatchClearsBackFlagAndSizesTheBrowser) {
  // BackFlag is set by hand before each load, to show that dispatch clears it for a course page
  // and for an outside address alike.
  bk().BackFlag = true;
  Load("bk050002.bk");
  EXPECT_FALSE(bk().BackFlag);
  EXPECT_EQ(HistoryEntries(), std::vector<std::string>{"bk050002.bk"});
  bk().BackFlag = true;
  Load("http://elsewhere.example/page.html");
  EXPECT_FALSE(bk().BackFlag);
  // The browser is placed and sized even after an outside address: left 0, top 360, and the
  // window's inner width and height.
  EXPECT_EQ(bk().Web1.Left, 0);
  EXPECT_EQ(bk().Web1.Top, 360);
  EXPECT_EQ(bk().Web1.Width, bk().InnerWidth);
  EXPECT_EQ(bk().Web1.Height, bk().InnerHeight);
}

TEST_F(Dispatch, ARedirectUnderAnotherClassValueNavigatesNowhereButStillLogs) {
  // A class value that differs from the fixture's class, which uses letter "f", so the variant
  // redirect has no target.
  bk().ScreenSize = 0;
  const auto navigations = browser().Navigations.size();
  Load("bk050001.bk");
  // Plus one is Load's own navigation. The redirect adds none, yet the entry page below is still
  // logged.
  EXPECT_EQ(browser().Navigations.size(), navigations + 1);
  EXPECT_EQ(browser().LocationURL(), kBase + "bk050001.bk");
  EXPECT_EQ(HistoryEntries(), std::vector<std::string>{"bk050001.bk"});
}

TEST_F(Dispatch, HistoryFileHoldsOneQuotedNamePerLineInDispatchOrder) {
  Load("bkf.bk");
  Load("bk050002.bk");
  Load("bkf.bk");
  // Each name is quoted and ends in CRLF. Repeats are kept in the order the pages were dispatched,
  // so bkf.bk appears twice.
  EXPECT_EQ(History(), "\"bkf.bk\"\r\n\"bk050002.bk\"\r\n\"bkf.bk\"\r\n");
}

TEST_F(Dispatch, AHistoryFileThatCannotBeWrittenIsPassedOverSilently) {
  // Writes to the history file fail. No message box comes up, and the rest of the dispatch still
  // sets the targets.
  tp.ReadOnly = true;
  Load("bk050002.bk");
  EXPECT_EQ(History(), "");
  EXPECT_TRUE(tp.Boxes.empty());
  EXPECT_EQ(bk().NextURL, kBase + "bk050003.bk");
}

TEST_F(Dispatch, ACoursePageBringsTheHiddenCourseWindowBack) {
  bk().Hide();
  Load("bk050002.bk");
  EXPECT_TRUE(bk().Visible());
  EXPECT_TRUE(bk().Active());
}

// Counts how often each form is shown and notes when it was shown last.
struct ShownCounter : ui::Observer {
  // Observes form events for the whole ui layer. It holds the platform by reference so it can
  // stamp each show with the fake clock.
  explicit ShownCounter(platform::test::TestPlatform& tp) : tp(tp) {}
  platform::test::TestPlatform& tp;
  // Keyed by form name. Shown counts FormShown calls, and ShownAt keeps the clock value of the
  // latest one.
  std::map<std::string, int> Shown;
  std::map<std::string, std::uint64_t> ShownAt;
  std::map<std::string, int> Drawn;  // drawn on screen at once, while shown
  void FormShown(ui::Form& f) override {
    ++Shown[f.Name()];
    ShownAt[f.Name()] = tp.Now();
  }
  // Counts refreshes separately from shows, so a test can tell whether a form was actually drawn
  // before some later step.
  void FormRefreshed(ui::Form& f) override { ++Drawn[f.Name()]; }
};

class SpecialPages : public Dispatch {
 protected:
  // Installed in the constructor body, after the counter member exists. It is removed again in the
  // destructor body, before the counter is destroyed, so the global observer never points at a
  // dead object.
  SpecialPages() { ui::SetObserver(&counter); }
  ~SpecialPages() override { ui::SetObserver(nullptr); }
  ShownCounter counter{tp};
};

TEST_F(SpecialPages, TheFindingWindowComesUpAfterAOneSecondPause) {
  // The time the fake browser finishes loading the page. The search window must come up one second
  // after that, and no later than one DoEvents step beyond it.
  const auto loaded = tp.Now() + tp.LoadDelayMs;
  // A 2000 ms settle leaves room for the one-second pause and the load that precedes it.
  Load("search.bk", 2000);
  ASSERT_TRUE(TheForm<frmSearch>().Visible());
  EXPECT_GE(counter.ShownAt["frmSearch"], loaded + 1000);
  EXPECT_LE(counter.ShownAt["frmSearch"], loaded + 1000 + tp.DoEventsStepMs);
  EXPECT_FALSE(bk().Visible()) << "the search window's activation hides the course window";
}

TEST_F(SpecialPages, TheLoadingBoxShowsOnTheFirstVisitOnly) {
  struct Case {
    const char* Page;
    // A pointer to the frmBK flag that records the page has been handled once. The test expects it
    // set from the first visit on.
    bool frmBK::*Flag;
    std::function<ui::Form&()> Window;
  };
  const Case cases[] = {
      {"search.bk", &frmBK::SearchLoaded, []() -> ui::Form& { return TheForm<frmSearch>(); }},
      {"index.bk", &frmBK::IndexLoaded, []() -> ui::Form& { return TheForm<frmIndex>(); }},
      {"hist.bk", &frmBK::HistLoaded, []() -> ui::Form& { return TheForm<frmHist>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Page);
    for (int visit = 1; visit <= 2; ++visit) {
      // The splash count before this visit. It should rise by one on the first visit and not at
      // all on the second.
      const int splashes = counter.Shown["frmSplsh"];
      Load(c.Page, 2000);
      EXPECT_TRUE(bk().*c.Flag);
      EXPECT_EQ(counter.Shown["frmSplsh"], splashes + (visit == 1 ? 1 : 0)) << "visit " << visit;
      // The loading box is hidden again once the finding window is up, on either visit.
      EXPECT_FALSE(TheForm<frmSplsh>().Visible());
      EXPECT_TRUE(c.Window().Visible());
      EXPECT_EQ(HistoryEntries(), std::vector<std::string>{}) << "special pages are not logged";
      Load("bk050002.bk");  // back to the course window
      // Cleared because the course page just loaded logged itself; the next visit's check expects
      // no entries at all.
      ClearHistory();
    }
  }
  // The loading box sits a third of the course window's size in from its corner. With Left 0 and
  // Width 9000, for example, the box's Left is 3000.
  const auto& splash = TheForm<frmSplsh>();
  EXPECT_EQ(splash.Left, bk().Left + bk().Width / 3);
  EXPECT_EQ(splash.Top, bk().Top + bk().Height / 3);
  EXPECT_EQ(splash.Label1.Caption, "One moment please...");
}

TEST_F(SpecialPages, TheLoadingBoxIsDrawnBeforeTheLoaderReadsATable) {
  // Tables are placed in the program directory so that every special page has something to read
  // when it first loads.
  tp.Files[tp.ProgramDir + "/files.bk"] = "1\tbk050002.bk\tSeries resistors\r\n";
  tp.Files[tp.ProgramDir + "/words.bk"] = "series\t1\t\r\n";
  Load("bk050002.bk");
  std::string page;
  std::map<std::string, int> drawnAtFirstRead;
  // On the first file read for each special page, the hook records how often the loading box had
  // been drawn by then.
  tp.BeforeRead = [&](const std::string&) {
    if (!drawnAtFirstRead.contains(page)) drawnAtFirstRead[page] = counter.Drawn["frmSplsh"];
  };
  for (const char* p : {"search.bk", "index.bk", "hist.bk"}) {
    page = p;
    const int drawn = counter.Drawn["frmSplsh"];
    Load(p, 2000);
    ASSERT_TRUE(drawnAtFirstRead.contains(page)) << p << " read no table";
    // Exactly one draw of the loading box must come before the first table read; a box only shown,
    // and not yet drawn, fails this.
    EXPECT_EQ(drawnAtFirstRead[page], drawn + 1) << p;
    Load("bk050002.bk");
  }
}

TEST_F(SpecialPages, TheHistoryListIsRebuiltOnEveryVisit) {
  // A files table, so the logged bk050002.bk can be matched to a title and listed.
  tp.Files[tp.ProgramDir + "/files.bk"] = "1\tbk050002.bk\tSeries resistors\r\n";
  Load("hist.bk", 2000);
  const auto& list = TheForm<frmHist>().lbResults;
  const int before = list.ListCount();
  Load("bk050002.bk");
  Load("hist.bk", 2000);
  // The list is built again at each visit rather than kept, so the page logged between the visits
  // adds one line.
  EXPECT_EQ(list.ListCount(), before + 1) << "the page read in between is listed now";
}

}  // namespace
}  // namespace viewer::testing
