// The search, index and history windows on the test backend: reading the tables, searching,
// narrowing, handing over and opening pages.
#include <gtest/gtest.h>

#include "finding_fixture.h"
#include "viewer/course_tables.h"

namespace viewer::testing {
namespace {

using Items = std::vector<std::string>;

// Files-table lines numbered from 1, each with a page and a title. A count of 2 gives
// "1\tp1\tt\r\n2\tp2\tt\r\n".
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += std::to_string(i) + "\tp" + std::to_string(i) + "\tt\r\n";
  return text;
}

// Message-box prompts in the order the boxes came up.
std::vector<std::string> BoxPrompts(const platform::test::TestPlatform& tp) {
  std::vector<std::string> prompts;
  for (const auto& box : tp.Boxes) prompts.push_back(box.Request.Prompt);
  return prompts;
}

TEST_F(FindingWindowsTest, SearchPageReadsTheTablesAndBringsUpTheSearchWindow) {
  Start();
  Visit("search.bk");
  EXPECT_TRUE(Search().Visible());
  EXPECT_FALSE(Bk().Visible());
  EXPECT_EQ(Search().Caption, "Vandor - Search");
  // PageFile and PageTitle are indexed by a line's leading number, so the line starting with 3
  // fills PageFile[3].
  EXPECT_EQ(Search().PageFile[3], "bk010002.bk");
  EXPECT_EQ(Search().PageTitle[5], "Ohm's law");
  // Word lines are numbered by their order. "resistor" is the third line, and the rest of its line
  // after the word is kept as WordPages[3].
  EXPECT_EQ(Search().WordPages[3], "3\t4\t5\t");
  EXPECT_EQ(Search().lblFound.Caption, "Found:");
  EXPECT_EQ(Search().ActiveControl(), &Search().txtInput);
  EXPECT_TRUE(tp.Boxes.empty());
}

TEST_F(FindingWindowsTest, EnterInTheTextBoxSearchesAndCountsPages) {
  Start();
  Visit("search.bk");
  struct Case {
    std::string Text;
    Items Listed;
    std::string Found;
  };
  // Words match by prefix, ignoring case and surrounding blanks. Several words list only the pages
  // common to all of them, in the order of the first word's page list: "ohm resistor" follows
  // ohm's 5, 3 and gives Ohm's law first.
  const std::vector<Case> cases = {
      {"res", {" Resistors in series", " Resistors in parallel", " Ohm's law"}, "Found:  3 pages"},
      {"  RESISTOR ohm", {" Resistors in series", " Ohm's law"}, "Found:  2 pages"},
      {"ohm resistor", {" Ohm's law", " Resistors in series"}, "Found:  2 pages"},
      {"s", {" Resistors in series"}, "Found:  1 pages"},
      {"capacitor", {}, "Found:  0 pages"},
  };
  for (const Case& c : cases) {
    Type(Search().txtInput, c.Text);
    // KeyPress is sent only if KeyDown passes the key on. Either way, no Enter character may reach
    // the text box.
    EXPECT_FALSE(ui::input::KeyDown(Search(), ui::key::Enter, 0) &&
                 ui::input::KeyPress(Search(), ui::key::Enter) != 0)
        << "the Enter character is discarded";
    EXPECT_EQ(Search().lbResults.Items(), c.Listed) << c.Text;
    EXPECT_EQ(Search().lblFound.Caption, c.Found) << c.Text;
    EXPECT_EQ(Search().txtInput.Text(), c.Text);
  }
  // A blank text leaves the last result as it was.
  Type(Search().txtInput, "   ");
  ui::input::Click(Search().cmdFTS);
  // The 0 is left over from the "capacitor" case; the blank text did not run a search.
  EXPECT_EQ(Search().lblFound.Caption, "Found:  0 pages");
}

TEST_F(FindingWindowsTest, DoubleClickOpensTheResultInTheCourseWindow) {
  Start();
  Visit("search.bk");
  Type(Search().txtInput, "resistor");
  ui::input::Click(Search().cmdFTS);
  ui::input::DblClick(Search().lbResults);  // nothing selected: nothing happens
  EXPECT_TRUE(Search().Visible());

  // Row 1 of resistor's pages 3, 4, 5 is page 4, which is bk010003.bk.
  ui::input::ListSelected(Search().lbResults, 1);
  std::uint64_t clicked = tp.Now();
  ui::input::DblClick(Search().lbResults);
  EXPECT_GE(tp.Now() - clicked, 1000u) << "the placement pause comes first";
  EXPECT_EQ(Web().Navigations.back(), Url("bk010003.bk"));
  EXPECT_FALSE(Search().Visible());
  tp.Advance(100);
  EXPECT_TRUE(Bk().Visible());
  EXPECT_EQ(Web().LocationURL(), Url("bk010003.bk"));

  // Back on the search window the text, list and count are as they were left.
  Visit("search.bk");
  EXPECT_TRUE(Search().Visible());
  EXPECT_EQ(Search().txtInput.Text(), "resistor");
  EXPECT_EQ(Search().lbResults.ListCount(), 3);
}

TEST_F(FindingWindowsTest, LimitMessagesAndTheStoppingLineOfTheFilesTable) {
  // 12401 lines, one more than the tables keep: entries up to 12400 are stored and the last line
  // raises the message.
  tp.Files[tp.ProgramDir + "/files.bk"] = NumberedLines(12401);
  std::string words;
  for (int i = 1; i <= 12401; ++i) words += "w" + std::to_string(i) + "\t1\t\r\n";
  tp.Files[tp.ProgramDir + "/words.bk"] = words;
  // A history of 12401 lines raises the history limit as well. These entries are unquoted, so they
  // are listed just as they are stored.
  tp.Files["/appdata/Morvane/Vandorix/history.bk"] = NumberedLines(12401);
  Start();
  Visit("search.bk");
  Visit("index.bk");
  Visit("hist.bk");
  // The boxes follow the visits. The search reads the files and then the words, the index reads
  // the words, and the history reads the history and then the files.
  EXPECT_EQ(BoxPrompts(tp), (Items{"Too many files!", "Too many words!", "Too many words!",
                                   "Too many History entries!", "Too many files!"}));
  for (const auto& box : tp.Boxes) {
    EXPECT_EQ(box.Request.Title, "Vandor");
    EXPECT_EQ(box.Request.Buttons, ui::mb::OKOnly);
  }
  EXPECT_EQ(Search().PageFile[12400], "p12400");
  EXPECT_EQ(Search().IndexWord[12400], "w12400");
  EXPECT_TRUE(Hist().Visible());
  // The matching did not run: the entries are listed as stored.
  EXPECT_EQ(Hist().lbResults.ListCount(), 12400);
  // A row is the stored line without its CRLF.
  EXPECT_EQ(Hist().lbResults.List(0), "1\tp1\tt");
}

TEST_F(FindingWindowsTest, ABadNumberStopsTheFilesTableButNotTheWordsTable) {
  tp.Files[tp.ProgramDir + "/files.bk"] =
      "1\tbk010002.bk\tSeries\r\n\r\nx\tbk010003.bk\tParallel\r\n4\tbk010004.bk\tOhm\r\n";
  Start();
  Visit("search.bk");
  EXPECT_TRUE(Search().Visible());
  EXPECT_TRUE(tp.Boxes.empty());
  EXPECT_EQ(Search().PageFile[1], "bk010002.bk");
  EXPECT_EQ(Search().PageFile[4], "");
  // The words table is still read in full: "series" is its fourth line.
  EXPECT_EQ(Search().IndexWord[4], "series");
}

TEST_F(FindingWindowsTest, MissingTablesFindNothingAndTheWindowsStillShow) {
  // Removes every file, the tables included.
  tp.Files.clear();
  Start();
  Visit("search.bk");
  EXPECT_TRUE(Search().Visible());
  Type(Search().txtInput, "r");
  ui::input::Click(Search().cmdFTS);
  EXPECT_EQ(Search().lblFound.Caption, "Found:  0 pages");
  Visit("index.bk");
  EXPECT_TRUE(Index().Visible());
  Type(Index().txtInput, "");
  // Typing an empty text and then a blank one shows that even the whole list is empty without a
  // table.
  Type(Index().txtInput, " ");
  EXPECT_EQ(Index().lblFound.Caption, "Found:  0 words");
  EXPECT_TRUE(tp.Boxes.empty());
}

TEST_F(FindingWindowsTest, IndexNarrowsAsTheTextChanges) {
  Start();
  Visit("index.bk");
  EXPECT_TRUE(Index().Visible());
  EXPECT_EQ(Index().Caption, "Vandor - Index");
  EXPECT_EQ(Index().lbResults.ListCount(), 0) << "opening does not fill the list";
  EXPECT_EQ(Index().lblFound.Caption, "Found:");
  struct Case {
    std::string Text;
    Items Listed;
  };
  // Matching is by prefix, ignoring case and blanks at either end. An empty text lists every word
  // in table order, and each row starts with a space.
  const std::vector<Case> cases = {
      {"r", {" resistor"}},
      {"", {" ohm", " parallel", " resistor", " series"}},
      {" P ", {" parallel"}},
      {"Se", {" series"}},
      {"sex", {}},
  };
  for (const Case& c : cases) {
    Type(Index().txtInput, c.Text);
    EXPECT_EQ(Index().lbResults.Items(), c.Listed) << c.Text;
    EXPECT_EQ(Index().lblFound.Caption, "Found:  " + std::to_string(c.Listed.size()) + " words")
        << c.Text;
  }
}

TEST_F(FindingWindowsTest, IndexHandsTheWordToTheSearchAfterTwoPauses) {
  Start();
  Visit("index.bk");  // the search window has never been brought up
  Type(Index().txtInput, "res");
  ui::input::ListSelected(Index().lbResults, 0);
  std::size_t navigations = Web().Navigations.size();
  std::uint64_t clicked = tp.Now();
  ui::input::DblClick(Index().lbResults);
  // The handover involves two one-second pauses, so the double click takes at least 2000 ms.
  EXPECT_GE(tp.Now() - clicked, 2000u);
  ASSERT_EQ(Web().Navigations.size(), navigations + 1);
  EXPECT_EQ(Web().Navigations.back(), Url("search.bk"));
  EXPECT_FALSE(Index().Visible());
  // The search takes the list row as it stands, leading space included, and has its results before
  // the search page finishes loading.
  EXPECT_EQ(Search().txtInput.Text(), " resistor");
  EXPECT_EQ(Search().lbResults.Items(),
            (Items{" Resistors in series", " Resistors in parallel", " Ohm's law"}));
  tp.Advance(1200);
  EXPECT_TRUE(Search().Visible());
  EXPECT_EQ(Search().lblFound.Caption, "Found:  3 pages");
  EXPECT_EQ(Search().lbResults.ListCount(), 3);
  EXPECT_TRUE(tp.Boxes.empty()) << "the tables were read once";

  // The index keeps its text and list; Enter hands over the selected word as well.
  Visit("index.bk");
  // The index kept "res" as typed, not the word it handed over.
  EXPECT_EQ(Index().txtInput.Text(), "res");
  ui::input::ListSelected(Index().lbResults, 0);
  PressEnter(Index());
  EXPECT_EQ(Web().Navigations.back(), Url("search.bk"));
}

TEST_F(FindingWindowsTest, HistoryListsVisitedTitlesAndOpensThem) {
  Start();
  Visit("bkf.bk");
  // The log is removed after the first contents visit, so the list starts with the second one.
  tp.Files.erase(Bk().DataDir + "history.bk");
  Visit("bkf.bk");
  Visit("bk010002.bk");
  Visit("bk010099.bk");  // not in the files table
  Visit("bk010004.bk");
  Visit("bk010002.bk");
  Visit("hist.bk");
  EXPECT_TRUE(Hist().Visible());
  EXPECT_FALSE(Bk().Visible());
  EXPECT_EQ(Hist().Caption, "Vandor - History");
  // The page without a title is left out, while repeated pages are listed each time.
  EXPECT_EQ(Hist().lbResults.Items(),
            (Items{"Contents", "Resistors in series", "Ohm's law", "Resistors in series"}));

  // Row 2 is Ohm's law, which opens bk010004.bk.
  ui::input::ListSelected(Hist().lbResults, 2);
  ui::input::DblClick(Hist().lbResults);
  EXPECT_EQ(Web().Navigations.back(), Url("bk010004.bk"));
  EXPECT_FALSE(Hist().Visible());
  tp.Advance(100);
  EXPECT_TRUE(Bk().Visible());

  // The page opened from the history is logged again and listed at the next visit.
  Visit("hist.bk");
  // Four rows plus the page just opened from the list; hist.bk itself is not logged.
  EXPECT_EQ(Hist().lbResults.ListCount(), 5);
  EXPECT_EQ(Hist().lbResults.List(4), "Ohm's law");
  ui::input::ListSelected(Hist().lbResults, 1);
  PressEnter(Hist());
  EXPECT_EQ(Web().Navigations.back(), Url("bk010002.bk"));
}

TEST_F(FindingWindowsTest, HistoryWithoutTheFilesTableKeepsTheLastTitlesAndAddsEntries) {
  Start();
  // One quoted entry, which matches the contents title while the files table is there.
  tp.Files[Bk().DataDir + "history.bk"] = "\"bkf.bk\"\r\n";
  Visit("hist.bk");
  EXPECT_EQ(Hist().lbResults.Items(), (Items{"Contents"}));
  tp.Files.erase(tp.ProgramDir + "/files.bk");
  Visit("hist.bk");
  // Without the table the earlier list is kept, and the unmatched entry is added as stored, quotes
  // included.
  EXPECT_EQ(Hist().lbResults.Items(), (Items{"Contents", "\"bkf.bk\""}));
  // An entry as stored has no page paired with it: nothing opens, the window stays.
  ui::input::ListSelected(Hist().lbResults, 2);
  std::size_t navigations = Web().Navigations.size();
  ui::input::DblClick(Hist().lbResults);
  EXPECT_EQ(Web().Navigations.size(), navigations);
  EXPECT_TRUE(Hist().Visible());
  // The title of the last matching still opens its page.
  ui::input::ListSelected(Hist().lbResults, 0);
  ui::input::DblClick(Hist().lbResults);
  EXPECT_EQ(Web().Navigations.back(), Url("bkf.bk"));
}

// The browser gives a page's address in UTF-8; the files table is in the course's 8-bit code
// page. The history stores the page name in that code page, so that the history window matches
// it to its title, case aside, and opens it again.
TEST_F(FindingWindowsTest, HistoryMatchesPageNamesWithLettersBeyondAscii) {
  // Two more lines whose page names and titles hold bytes above 127 in the course's code page.
  tp.Files[tp.ProgramDir + "/files.bk"] = kFilesBk +
                                          "6\tbk01gr\xFCn.bk\tGr\xFCne Dr\xE4hte\r\n"
                                          "7\tbk01\x80uro.bk\tPreise in \x80\r\n";
  Start();
  tp.Files.erase(Bk().DataDir + "history.bk");
  Visit("bk01gr\xC3\xBCn.bk");
  // The same page with its letters in upper case, so that it is matched to the title without
  // regard to case.
  Visit("BK01GR\xC3\x9CN.BK");
  Visit("bk01\xE2\x82\xACuro.bk");
  // Each address is stored in its code-page form, with the case it was visited in.
  EXPECT_EQ(History(), "\"bk01gr\xFCn.bk\"\r\n\"BK01GR\xDCN.BK\"\r\n\"bk01\x80uro.bk\"\r\n");
  Visit("hist.bk");
  EXPECT_EQ(Hist().lbResults.Items(),
            (Items{"Gr\xFCne Dr\xE4hte", "Gr\xFCne Dr\xE4hte", "Preise in \x80"}));

  // Row 2 is the third entry, and it opens the page under the code-page name that was stored.
  ui::input::ListSelected(Hist().lbResults, 2);
  ui::input::DblClick(Hist().lbResults);
  EXPECT_EQ(Web().Navigations.back(), Url("bk01\x80uro.bk"));
  tp.Advance(100);
  EXPECT_TRUE(History().ends_with("\"bk01\x80uro.bk\"\r\n\"bk01\x80uro.bk\"\r\n"))
      << "the page opened from the history is logged in the same form";
}

TEST_F(FindingWindowsTest, NoHistoryFileListsNothing) {
  Start();
  tp.Files.erase(Bk().DataDir + "history.bk");
  Visit("hist.bk");
  EXPECT_TRUE(Hist().Visible());
  EXPECT_EQ(Hist().lbResults.ListCount(), 0);
}

TEST_F(FindingWindowsTest, ResizeLaysOutTheListsAndBringsBackAWindowLeftOfTheScreen) {
  Start();
  Visit("search.bk");
  // The window is placed partly off the left edge of the screen; after the resize it is moved back
  // to 1500, 1500.
  ui::input::Resized(Search(), ui::WindowState::Normal, {-300, 200, 9000, 6000}, 8000 * 15 / 10,
                     6000);
  EXPECT_EQ(Search().Left, 1500);
  EXPECT_EQ(Search().Top, 1500);
  const int w = Search().ScaleWidth(), h = Search().ScaleHeight();
  EXPECT_EQ(Search().lbResults.Width, static_cast<int>(0.95 * w + 0.5) * 15);
  EXPECT_EQ(Search().lbResults.Height, static_cast<int>(0.8 * h + 0.5) * 15);
  EXPECT_EQ(Search().cmdFTS.Left, static_cast<int>(0.88 * w + 0.5) * 15);
  EXPECT_EQ(Search().txtInput.Width, static_cast<int>(0.95 * w - 89 - 20 + 0.5) * 15);
  EXPECT_EQ(Search().txtInput.Left, 360);

  Visit("index.bk");
  ui::input::Resized(Index(), ui::WindowState::Maximized, {-120, -120, 29000, 16000}, 28800, 15000);
  // A maximized window is left where it is, even with negative coordinates.
  EXPECT_EQ(Index().Left, -120) << "a maximized window is not moved";
  EXPECT_EQ(Index().txtInput.Width, static_cast<int>(0.8 * 1920) * 15);
  // A window too narrow for the text box gets an empty one.
  Visit("search.bk");
  // At 1500 twips wide, the share left for the text box after its fixed allowances is below zero,
  // so the box gets width 0.
  ui::input::Resized(Search(), ui::WindowState::Normal, {0, 0, 1500, 1500}, 1500, 1000);
  EXPECT_EQ(Search().txtInput.Width, 0);
}

TEST_F(FindingWindowsTest, EachListTakesItsShareOfTheInnerAreaAndKeepsItsPlace) {
  Start();
  struct Case {
    const char* Page;
    int InnerW, InnerH;     // pixels
    int ListW, ListH;       // twips: 0.95 and 0.8 of the inner area
    int ListLeft, ListTop;  // twips, as designed
    int IndexBoxW;          // twips: 0.8 of the inner width (the index window's text box)
  };
  // Each share is taken of the inner twips. For example, 777 pixels are 11655 twips; 0.95 of that
  // is 11072.25, kept as 11072, and 0.8 of it is 9324.
  const Case cases[] = {
      {"hist.bk", 1000, 700, 14250, 8400, 360, 480, 0},
      {"hist.bk", 777, 555, 11072, 6660, 360, 480, 0},
      {"index.bk", 1000, 700, 14250, 8400, 360, 1680, 12000},
      {"index.bk", 777, 555, 11072, 6660, 360, 1680, 9324},
      {"search.bk", 777, 555, 11072, 6660, 360, 1680, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Page) + " " + std::to_string(c.InnerW) + " x " +
                 std::to_string(c.InnerH));
    Visit(c.Page);
    FindingWindow& w = c.Page == std::string("hist.bk")    ? static_cast<FindingWindow&>(Hist())
                       : c.Page == std::string("index.bk") ? static_cast<FindingWindow&>(Index())
                                                           : static_cast<FindingWindow&>(Search());
    const ui::ListBox& list = &w == &Hist()    ? Hist().lbResults
                              : &w == &Index() ? Index().lbResults
                                               : Search().lbResults;
    // The outer size adds 120 and 465 twips to the inner size; the inner size is passed on its own
    // as well.
    ui::input::Resized(w, ui::WindowState::Normal,
                       {3000, 2000, c.InnerW * 15 + 120, c.InnerH * 15 + 465}, c.InnerW * 15,
                       c.InnerH * 15);
    EXPECT_EQ(list.Width, c.ListW);
    EXPECT_EQ(list.Height, c.ListH);
    EXPECT_EQ(list.Left, c.ListLeft);
    EXPECT_EQ(list.Top, c.ListTop);
    // Only the index rows have a text-box width to check; the other rows use 0.
    if (c.IndexBoxW) {
      EXPECT_EQ(Index().txtInput.Width, c.IndexBoxW);
      EXPECT_EQ(Index().txtInput.Left, 360);
      EXPECT_EQ(Index().lblFound.Left, 7680);
    }
    // The toolbar does not move with the resize; Section stays at 8955 in every case.
    EXPECT_EQ(w.cmdSecn.Left, 8955) << "the toolbar keeps its places";
  }
}

}  // namespace
}  // namespace viewer::testing
