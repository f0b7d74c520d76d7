// The searches on the course tables: pages by words, index words by prefix, history titles.
#include "viewer/page_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/viewer/literal_finding.h"
#include "viewer/course_tables.h"

namespace viewer {
namespace {

// One listed page as a window lists it: its item and the page file it opens.
struct ListedPage {
  std::string Item;
  std::string File;
  bool operator==(const ListedPage&) const = default;
};

std::string Cat(std::string_view a, std::string_view b) { return std::string(a).append(b); }

// Course tables built row by row; row n at index n.
struct Tables {
  TableTexts Texts;
  TableColumn PageFile = EmptyTable(), PageTitle = EmptyTable(), IndexWord = EmptyTable(),
              WordPages = EmptyTable();
  std::vector<int> PageNumber;
  SearchTables View() {
    PageNumber = NumberPages(PageFile);
    return {PageFile, PageTitle, IndexWord, WordPages, PageNumber};
  }
  void Page(int row, const std::string& file, const std::string& title) {
    PageFile[row] = Texts.Keep(file);
    PageTitle[row] = Texts.Keep(title);
  }
  void Word(int row, const std::string& word, const std::string& pages) {
    IndexWord[row] = Texts.Keep(word);
    WordPages[row] = Texts.Keep(pages);
  }
  // The search window's list for the rows a search found.
  std::vector<ListedPage> Listed(const std::vector<int>& rows) const {
    std::vector<ListedPage> listed;
    for (int r : rows) listed.push_back({Cat(" ", PageTitle[r]), std::string(PageFile[r])});
    return listed;
  }
};

class PageSearch : public ::testing::Test {
 protected:
  PageSearch() {
    t.Page(1, "bk010001.bk", "Resistors");
    t.Page(2, "bk010002.bk", "Capacitors");
    t.Page(3, "bk010003.bk", "Resistor colour code");
    t.Page(4, "bk010004.bk", "Ohm's law");
    // row 5 left empty, as a blank line in the file
    t.Page(6, "bk010001.bk", "Resistors again");  // the same page file as row 1
    t.Word(1, "resistor", "3\t1\t");
    t.Word(2, "Resistance", "4\t1\t");
    t.Word(3, "capacitor", "2\t");
    t.Word(4, "law", "4\t5\t");
    t.Word(5, "code", "3\t");
    t.Word(6, "  ", "1\t");
    t.Word(7, " charge", "2\t4\t");
    t.Word(8, "again", "6\t2\t");
  }
  std::vector<std::string> Items(const std::string& text) {
    auto found = SearchPages(t.View(), text);
    EXPECT_TRUE(found.has_value()) << text;
    std::vector<std::string> items;
    for (const ListedPage& p : t.Listed(found.value_or(std::vector<int>{})))
      items.push_back(p.Item);
    return items;
  }
  Tables t;
};

TEST_F(PageSearch, OneWordListsEachPageOnceInTableAndPostingOrder) {
  struct Case {
    std::string Text;
    std::vector<std::string> Items;
  };
  const std::vector<Case> cases = {
      {"resistor", {" Resistor colour code", " Resistors"}},
      {"RES", {" Resistor colour code", " Resistors", " Ohm's law"}},
      {"  res  ", {" Resistor colour code", " Resistors", " Ohm's law"}},
      {"resistors", {}},                       // longer than the index word
      {"law", {" Ohm's law"}},                 // the posting of an empty row is skipped
      {"cha", {" Capacitors", " Ohm's law"}},  // a stored leading blank does not count
      {"again", {" Resistors again", " Capacitors"}},
      {"r", {" Resistor colour code", " Resistors", " Ohm's law"}},
      {"xyz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(c.Text), c.Items) << c.Text;
}

TEST_F(PageSearch, PageFilesCompareExactlyAndPairWithTheirItems) {
  // Rows 1 and 6 share a page file: "a" lists row 6 first, "resistor again" never lists both.
  auto found = SearchPages(t.View(), "re");
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 3u);
  EXPECT_EQ(t.Listed(*found)[1], (ListedPage{" Resistors", "bk010001.bk"}));
  EXPECT_EQ(Items("again r"), (std::vector<std::string>{" Resistors again"}));
  t.Page(6, "BK010001.BK", "Resistors again");
  EXPECT_EQ(Items("again"), (std::vector<std::string>{" Resistors again", " Capacitors"}));
  EXPECT_EQ(Items("a"), (std::vector<std::string>{" Resistors again", " Capacitors"}));
}

TEST_F(PageSearch, TwoWordsKeepTheFirstWordsOrderAndPagesBothReach) {
  struct Case {
    std::string Text;
    std::vector<std::string> Items;
  };
  const std::vector<Case> cases = {
      {"res law", {" Ohm's law"}},
      {"res code", {" Resistor colour code"}},
      {"res    code", {" Resistor colour code"}},
      {"res code law", {" Resistor colour code"}},  // the third word is ignored
      {"resistor resistor", {" Resistor colour code", " Resistors"}},
      {"code resistor", {" Resistor colour code"}},
      {"cha cap", {" Capacitors"}},
      {"res xyz", {}},
      {"law law", {" Ohm's law"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(c.Text), c.Items) << c.Text;
}

TEST_F(PageSearch, BlankTextDoesNothingAndEmptyTablesFindNothing) {
  EXPECT_FALSE(SearchPages(t.View(), ""));
  EXPECT_FALSE(SearchPages(t.View(), "   "));
  Tables empty;
  auto found = SearchPages(empty.View(), "a");
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->empty());
}

TEST(IndexFilter, NarrowsByPrefixOfTheStoredWord) {
  TableColumn words = EmptyTable();
  words[1] = "ampere";
  words[2] = "Amplifier";
  words[3] = " anode";
  words[5] = "battery";  // row 4 empty
  struct Case {
    std::string Text;
    std::vector<std::string> Items;
  };
  const std::vector<Case> cases = {
      {"", {" ampere", " Amplifier", "  anode", " battery"}},
      {"   ", {" ampere", " Amplifier", "  anode", " battery"}},
      {"a", {" ampere", " Amplifier"}},
      {"AMP", {" ampere", " Amplifier"}},
      {" amp ", {" ampere", " Amplifier"}},
      {"ampl", {" Amplifier"}},
      {"amplifiers", {}},
      {"an", {}},  // the stored blank counts
  };
  for (const Case& c : cases) {
    std::vector<std::string> items;
    for (int row : FilterWords(words, c.Text)) items.push_back(Cat(" ", words[row]));
    EXPECT_EQ(items, c.Items) << c.Text;
  }
}

// The tables are 8-bit text in their code page; the forms' typed text is UTF-8. Both windows
// compare the two in the code page, with its accented letters case-folded as a-z are.
TEST(TypedText, MeetsTheTablesCodePageInBothWindows) {
  Tables t;
  const char* words[] = {"\xE9t\xE9",  // été
                         "\xC9"
                         "cran",  // Écran
                         "\xB5"
                         "F",       // µF
                         "\x9Aum",  // šum
                         "\xFF"
                         "e",  // ÿe
                         "stra\xDF"
                         "e",      // straße
                         "\xF7"};  // ÷
  for (int row = 1; row <= 7; ++row) {
    t.Page(row, "bk01000" + std::to_string(row) + ".bk", words[row - 1]);
    t.Word(row, words[row - 1], std::to_string(row) + "\t");
  }
  struct Case {
    std::string Typed;
    std::vector<int> Rows;
  };
  const std::vector<Case> cases = {
      {"\u00e9", {1, 2}},   // é
      {"\u00c9", {1, 2}},   // É
      {"\u00e9t", {1}},     // ét
      {"\u00c9C", {2}},     // ÉC
      {"\xE9", {1, 2}},     // é already in the code page, as the index window hands on
      {"e", {}},            // the accent counts
      {"\u00b5", {3}},      // µ
      {"\u00b5f", {3}},     // µf
      {"\u039c", {}},       // Greek capital mu: not in the code page
      {"\u0160", {4}},      // Š
      {"\u0161U", {4}},     // šU
      {"\u0178", {5}},      // Ÿ
      {"STRA\u00df", {6}},  // sharp s has no upper case of its own
      {"STRASS", {}},      {"\u00f7", {7}},  // ÷
      {"\u00d7", {}},                        // × is not the upper case of ÷
  };
  for (const Case& c : cases) {
    std::vector<std::string> indexItems, searchItems;
    for (int row : c.Rows) {
      indexItems.push_back(std::string(" ") + words[row - 1]);
      searchItems.push_back(std::string(" ") + words[row - 1]);
    }
    std::vector<std::string> listedWords;
    for (int row : FilterWords(t.IndexWord, c.Typed))
      listedWords.push_back(Cat(" ", t.IndexWord[row]));
    EXPECT_EQ(listedWords, indexItems) << c.Typed;
    auto found = SearchPages(t.View(), c.Typed);
    ASSERT_TRUE(found) << c.Typed;
    std::vector<std::string> listed;
    for (const ListedPage& p : t.Listed(*found)) listed.push_back(p.Item);
    EXPECT_EQ(listed, searchItems) << c.Typed;
  }
  // Two typed words, both with letters outside a-z.
  auto found = SearchPages(t.View(), "\u00c9T\u00c9 \u00e9");
  ASSERT_TRUE(found);
  EXPECT_EQ(t.Listed(*found), (std::vector<ListedPage>{{" \xE9t\xE9", "bk010001.bk"}}));
}

class HistoryMatch : public ::testing::Test {
 protected:
  HistoryMatch() {
    files[1] = "bka.bk";
    titles[1] = "Contents";
    files[2] = "bk010002.bk";
    titles[2] = "Capacitors";
    files[3] = " bk010001.bk ";
    titles[3] = "Resistors";
  }
  std::vector<ListedPage> Match(const std::vector<std::string>& lines) {
    TableColumn entries = EmptyTable();
    for (std::size_t i = 0; i < lines.size(); ++i) entries[i + 1] = lines[i];
    std::vector<ListedPage> listed;
    for (int w : MatchHistory(entries, files))
      listed.push_back({std::string(titles[w]), std::string(TrimBlanks(files[w]))});
    return listed;
  }
  TableColumn files = EmptyTable(), titles = EmptyTable();
};

TEST_F(HistoryMatch, ListsTitlesInVisitOrderPairedWithTheirPages) {
  EXPECT_EQ(Match({"\"bka.bk\"", "\"BK010001.BK\"", "\"bka.bk\"", "\"bka.bk\""}),
            (std::vector<ListedPage>{{"Contents", "bka.bk"},
                                     {"Resistors", "bk010001.bk"},
                                     {"Contents", "bka.bk"},
                                     {"Contents", "bka.bk"}}));
  // A page missing from the table, and a blank entry, give nothing.
  EXPECT_EQ(Match({"\"bk990001.bk\"", "   ", "\"bk010002.bk\""}),
            (std::vector<ListedPage>{{"Capacitors", "bk010002.bk"}}));
  // An entry naming two rows lists both, in table order.
  EXPECT_EQ(Match({"\"bk010001.bk bka.bk\""}),
            (std::vector<ListedPage>{{"Contents", "bka.bk"}, {"Resistors", "bk010001.bk"}}));
  // The first character is not searched.
  EXPECT_TRUE(Match({"bka.bk"}).empty());
  EXPECT_EQ(Match({"xbka.bk"}).size(), 1u);
}

TEST_F(HistoryMatch, AnEmptyPageFileEndsTheScan) {
  files[2] = "  ";
  EXPECT_EQ(Match({"\"bk010001.bk\"", "\"bka.bk\""}),
            (std::vector<ListedPage>{{"Contents", "bka.bk"}}));
}

TEST(FasterMethods, GiveTheLiteralRulesResultsOnRandomTables) {
  std::mt19937 rng(20240611);
  auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  const std::vector<std::string> syllables = {"re", "Re", "sis", "tor", "ca",  "pa",
                                              "ci", "A",  "b",   "  ",  "law", "ohm"};
  auto randomWord = [&] {
    std::string w;
    for (int n = 1 + pick(3); n > 0; --n) w += syllables[pick(syllables.size())];
    return w;
  };
  for (int round = 0; round < 20; ++round) {
    Tables t;
    int pages = 5 + pick(60);
    for (int r = 1; r <= pages; ++r)
      if (pick(8) != 0)
        t.Page(r, "bk" + std::to_string(pick(pages / 2 + 1)) + (pick(5) ? ".bk" : ".BK"),
               "T" + std::to_string(r));
    for (int i = 1; i <= 40; ++i) {
      std::string postings;
      for (int n = pick(6); n > 0; --n) postings += std::to_string(pick(pages + 3)) + "\t";
      t.Word(i, pick(10) ? randomWord() : "", postings);
    }
    const SearchTables view = t.View();
    for (const char* q : {"r", "re", "RES", "ca b", "re ca", "a  law x", "sis sis", "b", "ohm re"})
      EXPECT_EQ(t.Listed(SearchPages(view, q).value()), t.Listed(literal::Search(view, q)))
          << round << " " << q;

    TableColumn entries = EmptyTable();
    for (int k = 1; k <= 30; ++k) {
      std::string e = "\"";
      for (int n = pick(3); n >= 0; --n) e += t.PageFile[1 + pick(pages)];
      entries[k] = t.Texts.Keep(pick(6) ? e + "\"" : "  ");
    }
    EXPECT_EQ(MatchHistory(entries, t.PageFile), literal::History(entries, t.PageFile)) << round;
  }
}

}  // namespace
}  // namespace viewer
