// A course table or the history file that another program removes or rewrites after the reader
// found it and before it reads it: the reading stops, or reads what is there now, and nothing is
// said.
#include <gtest/gtest.h>

#include <optional>

#include "finding_fixture.h"
#include "viewer/frmSplsh.h"

namespace viewer::testing {
namespace {

using namespace std::string_literals;
using Items = std::vector<std::string>;

// What the file holds when it is read; nullopt: it is gone.
using Change = std::optional<std::string>;

// The file at path becomes change at its next read, after its existence test has passed.
void ChangeAtRead(platform::test::TestPlatform& tp, const std::string& path, const Change& change) {
  ASSERT_TRUE(tp.Files.contains(path));
  tp.BeforeRead = [&tp, path, change](const std::string& read) {
    if (read != path) return;
    if (change)
      tp.Files[path] = *change;
    else
      tp.Files.erase(path);
    tp.BeforeRead = nullptr;
  };
}

Items Rows(const TableColumn& table, std::size_t count) {
  return Items(table.begin() + 1, table.begin() + 1 + static_cast<std::ptrdiff_t>(count));
}

const Items kPageFiles = {"bkf.bk", "bk010001.bk", "bk010002.bk", "bk010003.bk", "bk010004.bk", ""};
const Items kWords = {"ohm", "parallel", "resistor", "series", ""};

struct SearchCase {
  const char* Name;
  const char* File;  // "files.bk" or "words.bk"
  Change Text;
  Items PageFiles, Words;  // rows 1 to 6 and 1 to 5
  int Found = 0;           // pages a search for "resistor" lists
};

class SearchTableChange : public FindingWindowsTest,
                          public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTableChange, TheSearchWindowReadsWhatIsThereAtTheReadAndStillShows) {
  const SearchCase& c = GetParam();
  Start();
  ChangeAtRead(tp, tp.ProgramDir + "/" + c.File, c.Text);
  Visit("search.bk");
  EXPECT_TRUE(Search().Visible());
  EXPECT_TRUE(tp.Boxes.empty());
  EXPECT_EQ(Rows(Search().PageFile, 6), c.PageFiles);
  EXPECT_EQ(Rows(Search().IndexWord, 5), c.Words);
  // The search runs on what was read; postings that name rows no longer read are skipped.
  Type(Search().txtInput, "resistor");
  ui::input::Click(Search().cmdFTS);
  EXPECT_EQ(Search().lblFound.Caption, "Found:  " + std::to_string(c.Found) + " pages");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTableChange,
    ::testing::Values(SearchCase{"FilesVanish", "files.bk", std::nullopt, Items(6), kWords},
                      SearchCase{"FilesShrink",
                                 "files.bk",
                                 "1\tbkf.bk\tContents\r\n2\tbk010001.bk\tModule 1\r\n",
                                 {"bkf.bk", "bk010001.bk", "", "", "", ""},
                                 kWords},
                      SearchCase{"FilesCutInsideAPageName",
                                 "files.bk",
                                 "1\tbkf.bk\tContents\r\n2\tbk0100",
                                 {"bkf.bk", "", "", "", "", ""},
                                 kWords},
                      SearchCase{"FilesReplacedByBytesThatAreNoTable", "files.bk",
                                 "\x7f"
                                 "ELF\x02\x01\t\x00\x00\tx\r\n1\tbkf.bk\tContents\r\n"s,
                                 Items(6), kWords},
                      SearchCase{"WordsVanish", "words.bk", std::nullopt, kPageFiles, Items(5)},
                      SearchCase{"WordsGrow",
                                 "words.bk",
                                 kWordsBk + "volt\t2\t\r\n",
                                 kPageFiles,
                                 {"ohm", "parallel", "resistor", "series", "volt"},
                                 3}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.Name; });

TEST_F(FindingWindowsTest, WordsVanishingAtTheReadLeaveTheIndexWindowHiddenThisVisit) {
  Start();
  ChangeAtRead(tp, tp.ProgramDir + "/words.bk", std::nullopt);
  Visit("index.bk");
  EXPECT_FALSE(Index().Visible());
  EXPECT_TRUE(Bk().Visible()) << "the dispatch went on";
  EXPECT_FALSE(TheForm<frmSplsh>().Visible());
  EXPECT_TRUE(tp.Boxes.empty());
  // The window counts as loaded: the next visit shows it with what was read, nothing.
  tp.Files[tp.ProgramDir + "/words.bk"] = kWordsBk;
  Visit("index.bk");
  EXPECT_TRUE(Index().Visible());
  Type(Index().txtInput, " ");
  EXPECT_EQ(Index().lblFound.Caption, "Found:  0 words");
  EXPECT_TRUE(tp.Boxes.empty());
}

TEST_F(FindingWindowsTest, HistoryFilesChangingAtTheReadStopOnlyTheirOwnStep) {
  Start();
  tp.Files[Bk().DataDir + "history.bk"] = "\"bk010002.bk\"\r\n";
  Visit("hist.bk");
  ASSERT_EQ(Hist().lbResults.Items(), (Items{"Resistors in series"}));

  // files.bk gone at its read: no matching, the entries of this visit follow as stored.
  tp.Files[Bk().DataDir + "history.bk"] = "\"bk010004.bk\"\r\n";
  ChangeAtRead(tp, tp.ProgramDir + "/files.bk", std::nullopt);
  Visit("hist.bk");
  EXPECT_TRUE(Hist().Visible());
  EXPECT_EQ(Hist().lbResults.Items(), (Items{"Resistors in series", "\"bk010004.bk\""}));

  // history.bk gone at its read: no entries, and the matching empties the list.
  tp.Files[tp.ProgramDir + "/files.bk"] = kFilesBk;
  ChangeAtRead(tp, Bk().DataDir + "history.bk", std::nullopt);
  Visit("hist.bk");
  EXPECT_TRUE(Hist().Visible());
  EXPECT_EQ(Hist().lbResults.ListCount(), 0);

  // A history file cut inside an entry: the cut entry finds no page.
  tp.Files[Bk().DataDir + "history.bk"] = "\"bk010002.bk\"\r\n";
  ChangeAtRead(tp, Bk().DataDir + "history.bk", "\"bk010004.bk\"\r\n\"bk0100");
  Visit("hist.bk");
  EXPECT_EQ(Hist().lbResults.Items(), (Items{"Ohm's law"}));
  EXPECT_TRUE(tp.Boxes.empty());
}

}  // namespace
}  // namespace viewer::testing
