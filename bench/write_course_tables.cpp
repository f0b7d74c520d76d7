// Writes the benchmarks' full course tables ("files.bk", "words.bk", "history.bk") into a folder,
// for the benchmarks that run the real viewer on them (scripts/bench-lists.sh).
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/full_course.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_course_tables FOLDER\n");
    return 2;
  }
  const bench::FullCourseText course = bench::MakeFullCourse();
  const std::string folder = argv[1];
  for (const auto& [name, text] :
       {std::pair{"files.bk", &course.Files}, std::pair{"words.bk", &course.Words},
        std::pair{"history.bk", &course.History}}) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << *text;
    if (!out.flush()) {
      std::fprintf(stderr, "write_course_tables: cannot write %s/%s\n", folder.c_str(), name);
      return 1;
    }
  }
  return 0;
}
