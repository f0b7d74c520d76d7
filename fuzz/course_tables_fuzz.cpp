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

// The five tables, each as long as the rows read into it: the searches find in them what they
// find in the windows' tables of kMaxRows + 1 rows, whose rows beyond stay empty, and an input
// costs what its own rows cost. (The searches over full tables are measured in bench/ and
// checked against the literal rules in the unit tests.)
struct Tables {
  std::vector<std::string> PageFile{1}, PageTitle{1}, IndexWord{1}, WordPages{1}, Entries{1};

  // Row n of table, which grows to hold it.
  static std::string& At(std::vector<std::string>& table, int n) {
    if (static_cast<int>(table.size()) <= n) table.resize(n + 1);
    return table[n];
  }
};

// Reads one file as the viewer does and checks the line rules' bookkeeping: rows come in order
// from 1, and the limit message is shown exactly when a line remained after the last row.
ReadEnd Read(const std::string& path, const char* limitMessage, const viewer::LineStore& store) {
  auto& tp = Platform();
  tp.Boxes.clear();
  int last = 0;
  const ReadEnd end = viewer::ReadLocalFile(path, limitMessage, [&](int n, std::string_view line) {
    Expect(n == last + 1 && n <= viewer::kMaxRows, "rows are stored in order within the limit");
    last = n;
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
  const std::set<std::string> known(tables.PageFile.begin() + 1, tables.PageFile.end());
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

  Tables t;
  const ReadEnd files =
      Read(viewer::ProgramFile("files.bk"), "Too many files!", [&](int n, std::string_view line) {
        return viewer::SplitFilesLine(line, Tables::At(t.PageFile, n), Tables::At(t.PageTitle, n));
      });
  Read(viewer::ProgramFile("words.bk"), "Too many words!", [&](int n, std::string_view line) {
    viewer::SplitWordsLine(line, Tables::At(t.IndexWord, n), Tables::At(t.WordPages, n));
    return true;
  });
  Read(kHistory, "Too many History entries!", [&](int n, std::string_view line) {
    Tables::At(t.Entries, n) = line;
    return true;
  });

  const auto found =
      viewer::SearchPages({t.PageFile, t.PageTitle, t.IndexWord, t.WordPages}, in[3]);
  Expect(found.has_value() == !viewer::TrimBlanks(in[3]).empty(), "a blank search does nothing");
  if (found) CheckListed(*found, t);

  for (const auto& item : viewer::FilterWords(t.IndexWord, in[4]))
    Expect(item.size() > 1 && item[0] == ' ', "an index item is a blank and a word");

  // The history window matches only after a complete reading of "files.bk".
  if (files == ReadEnd::Complete) {
    for (const auto& page : viewer::MatchHistory(t.Entries, t.PageFile, t.PageTitle))
      Expect(!page.File.empty(), "a matched history entry has a page file");
  }
  return 0;
}
