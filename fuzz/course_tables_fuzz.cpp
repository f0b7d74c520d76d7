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
  std::vector<std::string> PageFile = viewer::EmptyTable(), PageTitle = viewer::EmptyTable();
  std::vector<std::string> IndexWord = viewer::EmptyTable(), WordPages = viewer::EmptyTable();
  std::vector<std::string> Entries = viewer::EmptyTable();
  int Filled = 0;  // rows 1 to Filled may hold text

  void Clear() {
    for (auto* table : {&PageFile, &PageTitle, &IndexWord, &WordPages, &Entries})
      std::fill(table->begin() + 1, table->begin() + Filled + 1, std::string());
    Filled = 0;
  }
};

// Reads one file as the viewer does and checks the line rules' bookkeeping: rows come in order
// from 1, and the limit message is shown exactly when a line remained after the last row.
ReadEnd Read(Tables& tables, const std::string& path, const char* limitMessage,
             const viewer::LineStore& store) {
  auto& tp = Platform();
  tp.Boxes.clear();
  int last = 0;
  const ReadEnd end = viewer::ReadLocalFile(path, limitMessage, [&](int n, std::string_view line) {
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

void CheckListed(const std::vector<viewer::ListedPage>& listed, const Tables& tables) {
  if (listed.empty()) return;
  std::set<std::string> files;
  for (const auto& page : listed) {
    Expect(!page.File.empty(), "a listed page has a page file");
    Expect(files.insert(page.File).second, "a page is listed once");
  }
  const auto rows = tables.PageFile.begin() + 1;
  const std::set<std::string> known(rows, rows + tables.Filled);
  for (const auto& file : files) Expect(known.contains(file), "a listed page is in the table");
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
  auto &pageFile = t.PageFile, &pageTitle = t.PageTitle;
  auto &indexWord = t.IndexWord, &wordPages = t.WordPages, &entries = t.Entries;
  const ReadEnd files = Read(t, viewer::ProgramFile("files.bk"), "Too many files!",
                             [&](int n, std::string_view line) {
                               return viewer::SplitFilesLine(line, pageFile[n], pageTitle[n]);
                             });
  Read(t, viewer::ProgramFile("words.bk"), "Too many words!", [&](int n, std::string_view line) {
    viewer::SplitWordsLine(line, indexWord[n], wordPages[n]);
    return true;
  });
  Read(t, kHistory, "Too many History entries!", [&](int n, std::string_view line) {
    entries[n] = line;
    return true;
  });

  const auto found = viewer::SearchPages({pageFile, pageTitle, indexWord, wordPages}, in[3]);
  Expect(found.has_value() == !viewer::TrimBlanks(in[3]).empty(), "a blank search does nothing");
  if (found) CheckListed(*found, t);

  for (const auto& item : viewer::FilterWords(indexWord, in[4]))
    Expect(item.size() > 1 && item[0] == ' ', "an index item is a blank and a word");

  // The history window matches only after a complete reading of "files.bk".
  if (files == ReadEnd::Complete) {
    for (const auto& page : viewer::MatchHistory(entries, pageFile, pageTitle))
      Expect(!page.File.empty(), "a matched history entry has a page file");
  }
  t.Clear();
  return 0;
}
