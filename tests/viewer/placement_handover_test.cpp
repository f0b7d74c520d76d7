// Opening a page from a finding window while the course window takes the finding window's state:
// every pairing of the two windows' states, the selection read around the pauses, and the
// course window's own size in the normal state.
#include <gtest/gtest.h>

#include <ostream>

#include "finding_fixture.h"

namespace viewer::testing {
namespace {

using ui::WindowState;
constexpr int kTw = ui::kTwipsPerPixel;

const char* Name(WindowState s) { return s == WindowState::Normal ? "normal" : "maximized"; }

class PlacementHandover : public FindingWindowsTest {
 protected:
  // The user gives a window the normal state at a place of its own, or maximizes it.
  void SetState(ui::Form& form, WindowState state, int left, int top) {
    if (state == WindowState::Maximized) {
      ui::input::Resized(form, state, {-60, -60, 1928 * kTw, 1088 * kTw}, 1920 * kTw, 1057 * kTw);
    } else {
      ui::input::Resized(form, state, {left, top, 1000 * kTw, 800 * kTw}, 992 * kTw, 769 * kTw);
    }
  }

  // Brings up the finding window of page in state f over a course window in state b, and
  // selects the entry to open.
  FindingWindow& Prepare(const std::string& page, WindowState f, WindowState b) {
    Start();
    Visit("bk010002.bk");
    Visit("bk010004.bk");
    SetState(Bk(), b, 2400, 1800);
    Visit(page);
    FindingWindow& w = page == "search.bk"  ? static_cast<FindingWindow&>(Search())
                       : page == "index.bk" ? static_cast<FindingWindow&>(Index())
                                            : static_cast<FindingWindow&>(Hist());
    SetState(w, f, 4500, 3000);
    if (page == "search.bk") {
      Type(Search().txtInput, "resistor");
      ui::input::Click(Search().cmdFTS);
      ui::input::ListSelected(Search().lbResults, 2);
    } else if (page == "index.bk") {
      Type(Index().txtInput, "o");
      ui::input::ListSelected(Index().lbResults, 0);
    } else {
      ui::input::ListSelected(Hist().lbResults, Row(Hist().lbResults, "Ohm's law"));
    }
    return w;
  }

  // The first row of the list showing the text.
  static int Row(const ui::ListBox& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == text) return i;
    ADD_FAILURE() << text << " is not listed";
    return -1;
  }

  ui::ListBox& List(FindingWindow& w) {
    return w.Which() == Finding::Search  ? Search().lbResults
           : w.Which() == Finding::Index ? Index().lbResults
                                         : Hist().lbResults;
  }

  // Notes, every 100 ms while the opening pauses, whether the course window showed.
  void WatchCourseWindow(int forMs) {
    for (int at = 100; at < forMs; at += 100)
      tp.PostAfter(at, [this] { courseWindowShown = courseWindowShown || Bk().Visible(); });
  }
  bool courseWindowShown = false;
};

struct Pairing {
  const char* Page;
  WindowState Finding, Course;
  bool Contents = false;  // the window's Contents button instead of its list
};

void PrintTo(const Pairing& p, std::ostream* out) {
  *out << p.Page << (p.Contents ? " Contents" : "") << ", finding window " << Name(p.Finding)
       << ", course window " << Name(p.Course);
}

std::string PairingName(const ::testing::TestParamInfo<Pairing>& info) {
  std::string page = info.param.Page;
  return page.substr(0, page.find('.')) + (info.param.Contents ? "_contents_" : "_") +
         Name(info.param.Finding) + "_over_" + Name(info.param.Course);
}

class EveryPairing : public PlacementHandover, public ::testing::WithParamInterface<Pairing> {};

TEST_P(EveryPairing, OpensAtTheFirstTry) {
  const Pairing& c = GetParam();
  const bool index = c.Page == std::string("index.bk");
  FindingWindow& w = Prepare(c.Page, c.Finding, c.Course);
  const std::size_t navigations = Web().Navigations.size();
  const std::string history = History();
  WatchCourseWindow(index && !c.Contents ? 2000 : 1000);
  if (c.Contents)
    ui::input::Click(w.cmdCont);
  else
    ui::input::DblClick(List(w));
  EXPECT_FALSE(courseWindowShown) << "the course window flashed during the pause";
  ASSERT_EQ(Web().Navigations.size(), navigations + 1) << "one navigation, no reload";
  EXPECT_EQ(History(), history) << "nothing was logged during the pause";
  if (c.Contents) {
    // The contents page of the class the course window has in its new state: the whole
    // screen, its own normal size, or the size the user gave it.
    const char* contents = c.Finding == WindowState::Maximized  ? "bkf.bk"
                           : c.Course == WindowState::Maximized ? "bkc.bk"
                                                                : "bkb.bk";
    EXPECT_EQ(Web().Navigations.back(), Url(contents));
    return;
  }
  EXPECT_EQ(Web().Navigations.back(), Url(index ? "search.bk" : "bk010004.bk"));
  EXPECT_FALSE(w.Visible());
  tp.Advance(1200);

  if (index) {
    EXPECT_TRUE(Search().Visible());
    EXPECT_EQ(Search().txtInput.Text(), " ohm");
    EXPECT_EQ(Search().lbResults.Items(),
              (std::vector<std::string>{" Ohm's law", " Resistors in series"}));
  } else {
    EXPECT_TRUE(Bk().Visible());
    EXPECT_EQ(Web().LocationURL(), Url("bk010004.bk"));
  }
  EXPECT_EQ(Bk().State(), c.Finding);
  if (c.Finding == WindowState::Normal) {
    EXPECT_EQ(Bk().Left, w.Left);
    EXPECT_EQ(Bk().Top, w.Top);
  }
  if (c.Finding == WindowState::Normal && c.Course == WindowState::Maximized) {
    // The first normal state of a course window that opened maximized: a size of its own,
    // nine tenths of the 1920 x 1080 screen, not the finding window's and never none.
    EXPECT_EQ(Bk().Width, 1728 * kTw);
    EXPECT_EQ(Bk().Height, 972 * kTw);
    EXPECT_EQ(Bk().ScreenSize, 3);
  }
}

std::vector<Pairing> AllPairings() {
  std::vector<Pairing> all;
  for (const char* page : {"search.bk", "hist.bk", "index.bk"})
    for (WindowState f : {WindowState::Maximized, WindowState::Normal})
      for (WindowState b : {WindowState::Maximized, WindowState::Normal}) {
        all.push_back({page, f, b});
        if (page == std::string("hist.bk")) all.push_back({page, f, b, true});
      }
  return all;
}

INSTANTIATE_TEST_SUITE_P(FindingWindows, EveryPairing, ::testing::ValuesIn(AllPairings()),
                         PairingName);

class EachWindow : public PlacementHandover, public ::testing::WithParamInterface<const char*> {};

std::string PageName(const ::testing::TestParamInfo<const char*>& info) {
  const std::string page = info.param;
  return page.substr(0, page.find('.'));
}

TEST_P(EachWindow, TheSelectionCountsWhereTheWindowReadsIt) {
  // The search window reads its page before the pause; the history and index windows read the
  // selection after it, so an entry picked during the pause is the one that opens.
  FindingWindow& w = Prepare(GetParam(), WindowState::Maximized, WindowState::Maximized);
  ui::ListBox& list = List(w);
  if (w.Which() == Finding::Index) {
    Type(Index().txtInput, "");  // every word
    ui::input::ListSelected(list, 0);
  }
  const int other = w.Which() == Finding::Hist ? Row(list, "Resistors in series") : 1;
  tp.PostAfter(w.Which() == Finding::Index ? 1900 : 900,
               [&] { ui::input::ListSelected(list, other); });
  ui::input::DblClick(list);
  switch (w.Which()) {
    case Finding::Search:
      EXPECT_EQ(Web().Navigations.back(), Url("bk010004.bk"));
      break;
    case Finding::Hist:
      EXPECT_EQ(Web().Navigations.back(), Url("bk010002.bk"));
      break;
    case Finding::Index:
      EXPECT_EQ(Web().Navigations.back(), Url("search.bk"));
      EXPECT_EQ(Search().txtInput.Text(), " parallel");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(FindingWindows, EachWindow,
                         ::testing::Values("search.bk", "hist.bk", "index.bk"), PageName);

// The windows that read their selection after the pause.
class ReadingAfterThePause : public EachWindow {};

TEST_P(ReadingAfterThePause, ASelectionGoneAfterThePauseOpensNothing) {
  FindingWindow& w = Prepare(GetParam(), WindowState::Maximized, WindowState::Maximized);
  ui::ListBox& list = List(w);
  const std::size_t navigations = Web().Navigations.size();
  // Typing in the index narrows its list anew; the history list can only be deselected.
  tp.PostAfter(500, [&] {
    if (w.Which() == Finding::Index)
      Type(Index().txtInput, "oh");
    else
      ui::input::ListSelected(list, -1);
  });
  ui::input::DblClick(list);
  EXPECT_EQ(Web().Navigations.size(), navigations);
  EXPECT_TRUE(w.Visible()) << "the window stays for another choice";
  EXPECT_EQ(Search().txtInput.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(FindingWindows, ReadingAfterThePause,
                         ::testing::Values("hist.bk", "index.bk"), PageName);

}  // namespace
}  // namespace viewer::testing
