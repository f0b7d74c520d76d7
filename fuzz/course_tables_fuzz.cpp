// The reading of arbitrary "files.bk", "words.bk" and "history.bk" by the line rules, and the
// finding windows' searches over what was read.
//
// Input fields (NUL between them): files.bk, words.bk, history.bk, the search window's text,
// the index window's text.
#include <algorithm>
#include <set>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/test/test_platform.h"
#include "viewer/course_tables.h"
#include "viewer/page_search.h"
#include "viewer/table_files.h"

namespace {

using fuzz::Expect;
using viewer::ReadEnd;

constexpr const char* kHistory = "/home/student/.local/share/Morvane/Vandorix/history.bk";

platform::test::TestPlatform& Platform() {
  static platform::test::TestPlatform tp;
  return tp;
}

// The five tables as the windows keep them (kMaxRows + 1 rows each), made once: making them
// afresh costs more than everything else an input does. Each input clears the rows it filled.
struct Tables {
  viewer::TableColumn PageFile = viewer::EmptyTable(), PageTitle = viewer::EmptyTable();
  viewer::TableColumn IndexWord = viewer::EmptyTable(), WordPages = viewer::EmptyTable();
  viewer::TableColumn Entries = viewer::EmptyTable();
  int Filled = 0;  // rows 1 to Filled may hold text

  void Clear() {
    for (auto* table : {&PageFile, &PageTitle, &IndexWord, &WordPages, &Entries})
      std::fill(table->begin() + 1, table->begin() + Filled + 1, std::string_view());
    Filled = 0;
  }
};

// Reads one file as the viewer does and checks the line rules' bookkeeping: rows come in order
// from 1, and the limit message is shown exactly when a line remained after the last row.
ReadEnd Read(Tables& tables, viewer::TableTexts& texts, const std::string& path,
             const char* limitMessage, const viewer::LineStore& store) {
  auto& tp = Platform();
  tp.Boxes.clear();
  int last = 0;
  const ReadEnd end =
      viewer::ReadLocalFile(path, limitMessage, texts, [&](int n, std::string_view line) {
        Expect(n == last + 1 && n <= viewer::kMaxRows, "rows are stored in order within the limit");
        last = n;
        tables.Filled = std::max(tables.Filled, n);
        return store(n, line);
      });
  const bool limit = end == ReadEnd::Limit;
  Expect(!limit || last == viewer::kMaxRows, "the limit comes after the last row");
  Expect(tp.Boxes.size() == (limit ? 1u : 0u), "one limit message, and only at the limit");
  Expect(!limit || tp.Boxes[0].Request.Prompt == limitMessage, "the reader's own limit message");
  return end;
}

void CheckListed(const std::vector<int>& listed, const Tables& tables) {
  std::set<std::string_view> files;
  for (int row : listed) {
    Expect(row >= 1 && row <= tables.Filled, "a listed page is a row of the table");
    Expect(!tables.PageFile[row].empty(), "a listed page has a page file");
    Expect(files.insert(tables.PageFile[row]).second, "a page is listed once");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = fuzz::Fields(data, size, 5);
  auto& tp = Platform();
  tp.Files.clear();
  tp.Files[viewer::ProgramFile("files.bk")] = in[0];
  tp.Files[viewer::ProgramFile("words.bk")] = in[1];
  tp.Files[kHistory] = in[2];

  static Tables t;
  viewer::TableTexts texts;
  auto &pageFile = t.PageFile, &pageTitle = t.PageTitle;
  auto &indexWord = t.IndexWord, &wordPages = t.WordPages, &entries = t.Entries;
  const ReadEnd files = Read(t, texts, viewer::ProgramFile("files.bk"), "Too many files!",
                             [&](int n, std::string_view line) {
                               return viewer::SplitFilesLine(line, pageFile[n], pageTitle[n]);
                             });
  Read(t, texts, viewer::ProgramFile("words.bk"), "Too many words!",
       [&](int n, std::string_view line) {
         viewer::SplitWordsLine(line, indexWord[n], wordPages[n]);
         return true;
       });
  Read(t, texts, kHistory, "Too many History entries!", [&](int n, std::string_view line) {
    entries[n] = line;
    return true;
  });

  const std::vector<int> pageNumber = viewer::NumberPages(pageFile);
  const auto found =
      viewer::SearchPages({pageFile, pageTitle, indexWord, wordPages, pageNumber}, in[3]);
  Expect(found.has_value() == !viewer::TrimBlanks(in[3]).empty(), "a blank search does nothing");
  if (found) CheckListed(*found, t);

  for (int row : viewer::FilterWords(indexWord, in[4]))
    Expect(!indexWord[row].empty(), "an index item is a word");

  // The history window matches only after a complete reading of "files.bk".
  if (files == ReadEnd::Complete) {
    for (int row : viewer::MatchHistory(entries, pageFile))
      Expect(!viewer::TrimBlanks(pageFile[row]).empty(), "a matched history entry has a page file");
  }
  t.Clear();
  return 0;
}
