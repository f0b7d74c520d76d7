// A full course at the 12,400-row limit for the benchmarks: 12,400 pages, 12,400 words of 2 to
// 12 letters with 1 to 40 postings each, and a history of 12,400 visits, as the texts of
// "files.bk", "words.bk" and "history.bk". The same every time.
#pragma once

#include <string>

namespace bench {

struct FullCourseText {
  std::string Files, Words, History;
};

FullCourseText MakeFullCourse();

}  // namespace bench
