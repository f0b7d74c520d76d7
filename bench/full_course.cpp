/*
 * Builds the benchmarks' course text from a Mersenne Twister seeded with 7, so every call gives
 * the same files, words and history, each line ending in CRLF.
 */
#include "bench/full_course.h"

#include <cstdio>
#include <random>

#include "viewer/course_tables.h"

namespace bench {

FullCourseText MakeFullCourse() {
  using viewer::kMaxRows;
  FullCourseText t;
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  auto pageName = [](int r) {
    char name[32];
    // Names come from the row: r = 1 gives "bk010001.bk", and r = 12400 gives 1 + 23 and 2400, so
    // "bk242400.bk".
    std::snprintf(name, sizeof name, "bk%02d%04d.bk", 1 + r / 520, r % 10000);
    return std::string(name);
  };
  for (int r = 1; r <= kMaxRows; ++r) {
    t.Files += std::to_string(r) + "\t" + pageName(r) + "\tPage " + std::to_string(r) +
               " of the course on resistors and capacitors\r\n";
  }
  for (int i = 1; i <= kMaxRows; ++i) {
    std::string word;
    for (int n = 2 + pick(11); n > 0; --n) word += static_cast<char>('a' + pick(26));
    t.Words += word + "\t";
    for (int n = 1 + pick(40); n > 0; --n) t.Words += std::to_string(1 + pick(kMaxRows)) + "\t";
    t.Words += "\r\n";
  }
  for (int k = 1; k <= kMaxRows; ++k) t.History += "\"" + pageName(1 + pick(kMaxRows)) + "\"\r\n";
  return t;
}

}  // namespace bench
