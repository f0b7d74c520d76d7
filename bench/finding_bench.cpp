// The course tables and the finding windows' searches at the 12,400-row limit.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "viewer/course_tables.h"
#include "viewer/page_search.h"

namespace viewer {
namespace {

// A full course: 12,400 pages, 12,400 words of 2 to 12 letters with 1 to 40 postings each,
// a history of 12,400 visits.
struct FullCourse {
  std::string FilesText, WordsText, HistoryText;
  std::vector<std::string> PageFile = EmptyTable(), PageTitle = EmptyTable(),
                           IndexWord = EmptyTable(), WordPages = EmptyTable(),
                           Entries = EmptyTable();
  FullCourse() {
    std::mt19937 rng(7);
    auto pick = [&](int n) { return static_cast<int>(rng() % n); };
    for (int r = 1; r <= kMaxRows; ++r) {
      char name[16];
      std::snprintf(name, sizeof name, "bk%02d%04d.bk", 1 + r / 520, r % 10000);
      FilesText += std::to_string(r) + "\t" + name + "\tPage " + std::to_string(r) +
                   " of the course on resistors and capacitors\r\n";
    }
    for (int i = 1; i <= kMaxRows; ++i) {
      std::string word;
      for (int n = 2 + pick(11); n > 0; --n) word += static_cast<char>('a' + pick(26));
      WordsText += word + "\t";
      for (int n = 1 + pick(40); n > 0; --n) WordsText += std::to_string(1 + pick(kMaxRows)) + "\t";
      WordsText += "\r\n";
    }
    for (int k = 1; k <= kMaxRows; ++k) {
      char name[32];
      int r = 1 + pick(kMaxRows);
      std::snprintf(name, sizeof name, "bk%02d%04d.bk", 1 + r / 520, r % 10000);
      HistoryText += std::string("\"") + name + "\"\r\n";
    }
    ReadAll();
  }
  void ReadAll() {
    SplitLines(FilesText, [&](int n, std::string_view l) {
      return SplitFilesLine(l, PageFile[n], PageTitle[n]);
    });
    SplitLines(WordsText, [&](int n, std::string_view l) {
      SplitWordsLine(l, IndexWord[n], WordPages[n]);
      return true;
    });
    SplitLines(HistoryText, [&](int n, std::string_view l) {
      Entries[n] = l;
      return true;
    });
  }
  SearchTables Tables() const { return {PageFile, PageTitle, IndexWord, WordPages}; }
};

const FullCourse& Course() {
  static const FullCourse course;
  return course;
}

void ReadBothTables(benchmark::State& state) {
  FullCourse course = Course();
  for (auto _ : state) {
    course.PageFile = EmptyTable();
    course.PageTitle = EmptyTable();
    course.IndexWord = EmptyTable();
    course.WordPages = EmptyTable();
    SplitLines(course.FilesText, [&](int n, std::string_view l) {
      return SplitFilesLine(l, course.PageFile[n], course.PageTitle[n]);
    });
    SplitLines(course.WordsText, [&](int n, std::string_view l) {
      SplitWordsLine(l, course.IndexWord[n], course.WordPages[n]);
      return true;
    });
    benchmark::DoNotOptimize(course.WordPages.data());
  }
}
BENCHMARK(ReadBothTables)->Unit(benchmark::kMillisecond);

void OneWordSearch(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SearchPages(Course().Tables(), "a"));
}
BENCHMARK(OneWordSearch)->Unit(benchmark::kMillisecond);

void TwoWordSearch(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SearchPages(Course().Tables(), "a b"));
}
BENCHMARK(TwoWordSearch)->Unit(benchmark::kMillisecond);

void IndexFilterPass(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FilterWords(Course().IndexWord, ""));
}
BENCHMARK(IndexFilterPass)->Unit(benchmark::kMillisecond);

void HistoryMatching(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(MatchHistory(Course().Entries, Course().PageFile, Course().PageTitle));
}
BENCHMARK(HistoryMatching)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace viewer
