// The reading of arbitrary "files.bk", "words.bk" and "history.bk" by the line rules, and the
// finding windows' searches over what was read, checked against the rules read literally.
//
// Input fields (NUL between them): files.bk, words.bk, history.bk, the search window's text,
// the index window's text.
//
// Each column holds only the rows its file gave (the searches bound themselves by a column's
// length), so an input costs what it holds: at libFuzzer's usual input length of a few kB a table
// has at most a few thousand rows. The windows' full 12,400-row tables are covered by the unit
// tests and the finding benchmark.
#include <map>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/code_page.h"
#include "platform/test/test_platform.h"
#include "tests/viewer/literal_finding.h"
#include "viewer/course_tables.h"
#include "viewer/page_search.h"
#include "viewer/table_files.h"

namespace {

using fuzz::Expect;
using viewer::ReadEnd;
using viewer::TableColumn;

constexpr const char* kHistory = "/home/student/.local/share/Morvane/Vandorix/history.bk";

// The literal history scan compares every entry with every page file; above this many pairs
// only the properties of its result are checked, so that a rare input of many short lines does
// not slow the fuzzing down.
constexpr long kLiteralHistoryPairs = 1L << 16;

platform::test::TestPlatform& Platform() {
  static platform::test::TestPlatform tp;
  return tp;
}

// The five tables as the windows fill them, each column as long as its file's rows.
struct Tables {
  viewer::TableTexts Texts;
  TableColumn PageFile = TableColumn(1), PageTitle = TableColumn(1);
  TableColumn IndexWord = TableColumn(1), WordPages = TableColumn(1);
  TableColumn Entries = TableColumn(1);
};

// Row n of each column, which the columns grow to when the reader reaches it.
void Reach(int n, std::initializer_list<TableColumn*> columns) {
  for (TableColumn* column : columns)
    if (static_cast<int>(column->size()) <= n) column->resize(static_cast<std::size_t>(n) + 1);
}

// Reads one file as the viewer does and checks the line rules' bookkeeping: rows come in order
// from 1, and the limit message is shown exactly when a line remained after the last row.
ReadEnd Read(Tables& tables, const std::string& path, const char* limitMessage,
             const viewer::LineStore& store) {
  auto& tp = Platform();
  tp.Boxes.clear();
  int last = 0;
  const ReadEnd end =
      viewer::ReadLocalFile(path, limitMessage, tables.Texts, [&](int n, std::string_view line) {
        Expect(n == last + 1 && n <= viewer::kMaxRows, "rows are stored in order within the limit");
        last = n;
        return store(n, line);
      });
  Expect(end != ReadEnd::Missing && end != ReadEnd::Unreadable, "a file present is read");
  const bool limit = end == ReadEnd::Limit;
  Expect(!limit || last == viewer::kMaxRows, "the limit comes after the last row");
  Expect(tp.Boxes.size() == (limit ? 1u : 0u), "one limit message, and only at the limit");
  Expect(!limit || tp.Boxes[0].Request.Prompt == limitMessage, "the reader's own limit message");
  return end;
}

// Every row's page number is the first row holding exactly its page file, 0 for none.
void CheckPageNumbers(const TableColumn& pageFile, const std::vector<int>& pageNumber) {
  Expect(pageNumber.size() == pageFile.size(), "a page number for every row");
  std::map<std::string_view, int> first;
  for (int row = 1; row < static_cast<int>(pageFile.size()); ++row) {
    const int expected =
        pageFile[row].empty() ? 0 : first.emplace(pageFile[row], row).first->second;
    Expect(pageNumber[row] == expected, "rows share a page number exactly when their files match");
  }
}

void CheckListed(const std::vector<int>& listed, const TableColumn& pageFile) {
  std::map<std::string_view, int> files;
  for (int row : listed) {
    Expect(row >= 1 && row < static_cast<int>(pageFile.size()), "a listed page is a row");
    Expect(!pageFile[row].empty(), "a listed page has a page file");
    Expect(files.emplace(pageFile[row], row).second, "a page is listed once");
  }
}

void CheckIndex(const std::vector<int>& rows, const TableColumn& indexWord, std::string_view text) {
  const std::string prefix =
      viewer::Upper(viewer::TrimBlanks(platform::ToCodePage(text, platform::kMissingInSearch)));
  int previous = 0;
  for (int row : rows) {
    Expect(row > previous && row < static_cast<int>(indexWord.size()),
           "index items are rows of the table, in table order, each once");
    previous = row;
    Expect(!indexWord[row].empty() && viewer::BeginsWithFolded(indexWord[row], prefix),
           "an index item is a word beginning with the text");
  }
}

void CheckHistory(const std::vector<int>& matched, const Tables& t) {
  for (int row : matched)
    Expect(row >= 1 && row < static_cast<int>(t.PageFile.size()) &&
               !viewer::TrimBlanks(t.PageFile[row]).empty(),
           "a matched history entry is a row with a page file");
  const long pairs = static_cast<long>(t.Entries.size()) * static_cast<long>(t.PageFile.size());
  if (pairs <= kLiteralHistoryPairs)
    Expect(matched == viewer::literal::History(t.Entries, t.PageFile),
           "the history titles are those the entries name, entry by entry in table order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = fuzz::Fields(data, size, 5);
  auto& tp = Platform();
  tp.Files.clear();
  tp.Files[viewer::ProgramFile("files.bk")] = in[0];
  tp.Files[viewer::ProgramFile("words.bk")] = in[1];
  tp.Files[kHistory] = in[2];

  Tables t;
  Read(t, viewer::ProgramFile("files.bk"), "Too many files!", [&](int n, std::string_view line) {
    Reach(n, {&t.PageFile, &t.PageTitle});
    return viewer::SplitFilesLine(line, t.PageFile[n], t.PageTitle[n]);
  });
  Read(t, viewer::ProgramFile("words.bk"), "Too many words!", [&](int n, std::string_view line) {
    Reach(n, {&t.IndexWord, &t.WordPages});
    viewer::SplitWordsLine(line, t.IndexWord[n], t.WordPages[n]);
    return true;
  });
  Read(t, kHistory, "Too many History entries!", [&](int n, std::string_view line) {
    Reach(n, {&t.Entries});
    t.Entries[n] = line;
    return true;
  });

  const std::vector<int> pageNumber = viewer::NumberPages(t.PageFile);
  CheckPageNumbers(t.PageFile, pageNumber);
  const viewer::SearchTables search{t.PageFile, t.PageTitle, t.IndexWord, t.WordPages, pageNumber};
  const std::string searchText = platform::ToCodePage(in[3], platform::kMissingInSearch);
  const auto found = viewer::SearchPages(search, in[3]);
  Expect(found.has_value() == !viewer::TrimBlanks(searchText).empty(),
         "a blank search does nothing");
  if (found) {
    CheckListed(*found, t.PageFile);
    Expect(*found == viewer::literal::Search(search, searchText),
           "the pages found are those the rules list, in their order");
  }

  CheckIndex(viewer::FilterWords(t.IndexWord, in[4]), t.IndexWord, in[4]);
  CheckHistory(viewer::MatchHistory(t.Entries, t.PageFile), t);
  return 0;
}
