// The course tables and the finding windows' searches at the 12,400-row limit, each beside its
// floor (bench/table_floor.h) on the same data. Every floor's results are checked equal to the
// real function's before anything is timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/full_course.h"
#include "bench/table_floor.h"
#include "viewer/course_tables.h"
#include "viewer/page_search.h"

namespace viewer {
namespace {

// Built once on first use and shared by every benchmark, so making the 12,400-row texts is never
// timed.
const bench::FullCourseText& Text() {
  static const bench::FullCourseText text = bench::MakeFullCourse();
  return text;
}

// The search window's tables as it reads them, fields viewing the texts read (which the window
// keeps, and the benchmark too, so that no run copies them).
struct SearchWindowTables {
  TableColumn PageFile = EmptyTable(), PageTitle = EmptyTable(), IndexWord = EmptyTable(),
              WordPages = EmptyTable();
  std::vector<int> PageNumber;
  // Each row n that SplitLines hands over fills that row's fields; the files lines hand
  // SplitFilesLine's result back to SplitLines, while every words line returns true.
  SearchWindowTables(std::string_view files, std::string_view words) {
    SplitLines(files, [&](int n, std::string_view l) {
      return SplitFilesLine(l, PageFile[n], PageTitle[n]);
    });
    // Numbered only after the whole files table is read, since the numbers are found from
    // PageFile.
    PageNumber = NumberPages(PageFile);
    SplitLines(words, [&](int n, std::string_view l) {
      SplitWordsLine(l, IndexWord[n], WordPages[n]);
      return true;
    });
  }
  // Made afresh on each call, so the search benchmarks build it inside each timed iteration.
  SearchTables Tables() const { return {PageFile, PageTitle, IndexWord, WordPages, PageNumber}; }
};

// The history window's visit after the files table: the entries read, then matched.
std::vector<int> HistoryVisit(std::string_view history, const TableColumn& pageFile) {
  TableColumn entries = EmptyTable();
  SplitLines(history, [&](int n, std::string_view l) {
    entries[n] = l;
    return true;
  });
  return MatchHistory(entries, pageFile);
}

// Read once; the real functions are timed against these tables, never against a fresh read.
const SearchWindowTables& Real() {
  static const SearchWindowTables tables(Text().Files, Text().Words);
  return tables;
}

bench::TableFloor& Floor() {
  static bench::TableFloor floor = [] {
    bench::TableFloor f;
    f.Read(Text().Files, Text().Words);
    return f;
  }();
  return floor;
}

// The same queries are timed and, below, checked against the floor.
constexpr const char* kOneWord = "a";
constexpr const char* kTwoWords = "a b";
constexpr const char* kPrefix = "ab";

// Stops the run unless every floor gives the real function's rows, on the timed inputs and a
// few more.
void CheckFloorEqual() {
  // The checks run once per process, in whichever benchmark runs first, and any difference ends
  // the run with status 1 before anything is timed.
  static const bool checked = [] {
    auto fail = [](const char* what) {
      std::fprintf(stderr, "the floor differs from the real function: %s\n", what);
      std::exit(1);
    };
    // Beyond the timed queries, these add edge and doubled blanks and a third word; value() throws
    // when the real search returns an empty optional.
    for (const char* q : {kOneWord, kTwoWords, "q", "zz", "ab  cd x", " b "}) {
      if (Floor().SearchPages(q) != SearchPages(Real().Tables(), q).value()) fail(q);
    }
    // The empty prefix compares every row with a word, and the padded one tests trimming.
    for (const char* p : {kPrefix, "", "  x ", "qqq"}) {
      if (Floor().FilterWords(p) != FilterWords(Real().IndexWord, p)) fail(p);
    }
    const std::vector<int> history = Floor().MatchHistory(Text().History);
    // Requiring at least 1000 matches keeps two empty results from passing as equal.
    if (history.size() < 1000 || history != HistoryVisit(Text().History, Real().PageFile))
      fail("history");
    // A fresh floor must agree with the shared one after the shared one has already run the
    // searches above, so stamps left by earlier searches cannot change a result.
    bench::TableFloor f;
    f.Read(Text().Files, Text().Words);
    if (f.SearchPages(kTwoWords) != Floor().SearchPages(kTwoWords)) fail("read");
    return true;
  }();
  // Keeps the one-time check from being dropped as unused.
  benchmark::DoNotOptimize(checked);
}

void ReadBothTables(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) {
    // Each iteration reads both texts into new tables; the data pointer is kept live so the read
    // is not optimised away.
    SearchWindowTables tables(Text().Files, Text().Words);
    benchmark::DoNotOptimize(tables.WordPages.data());
  }
}
BENCHMARK(ReadBothTables)->Unit(benchmark::kMillisecond);

void ReadBothTablesFloor(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) {
    bench::TableFloor f;
    f.Read(Text().Files, Text().Words);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(ReadBothTablesFloor)->Unit(benchmark::kMillisecond);

void OneWordSearch(benchmark::State& state) {
  CheckFloorEqual();
  // Times the real search, including building SearchTables from the window's fields each time.
  for (auto _ : state) benchmark::DoNotOptimize(SearchPages(Real().Tables(), kOneWord));
}
BENCHMARK(OneWordSearch)->Unit(benchmark::kMillisecond);

void OneWordSearchFloor(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(Floor().SearchPages(kOneWord));
}
BENCHMARK(OneWordSearchFloor)->Unit(benchmark::kMillisecond);

void TwoWordSearch(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(SearchPages(Real().Tables(), kTwoWords));
}
BENCHMARK(TwoWordSearch)->Unit(benchmark::kMillisecond);

void TwoWordSearchFloor(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(Floor().SearchPages(kTwoWords));
}
BENCHMARK(TwoWordSearchFloor)->Unit(benchmark::kMillisecond);

void IndexFilterPass(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(FilterWords(Real().IndexWord, kPrefix));
}
BENCHMARK(IndexFilterPass)->Unit(benchmark::kMillisecond);

void IndexFilterPassFloor(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(Floor().FilterWords(kPrefix));
}
BENCHMARK(IndexFilterPassFloor)->Unit(benchmark::kMillisecond);

void HistoryMatching(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(HistoryVisit(Text().History, Real().PageFile));
}
BENCHMARK(HistoryMatching)->Unit(benchmark::kMillisecond);

void HistoryMatchingFloor(benchmark::State& state) {
  CheckFloorEqual();
  for (auto _ : state) benchmark::DoNotOptimize(Floor().MatchHistory(Text().History));
}
BENCHMARK(HistoryMatchingFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace viewer
