// The sample course's tables as installed beside the program: they read cleanly, name pages
// that exist, and a search for a word of the pages finds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "viewer/course_tables.h"
#include "viewer/page_search.h"

namespace viewer {
namespace {

// BK_COURSE_FOLDER comes from the build and names the folder the sample course is installed in.
const std::filesystem::path kCourse = BK_COURSE_FOLDER;

// The file is read in binary so CR LF line ends survive. A file that cannot be opened yields empty
// text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SampleCourseTables, IndexTheSamplePages) {
  // Rows are counted from 1. The loops below treat the first empty page file as the end of the
  // table.
  TableColumn pageFile = EmptyTable(), pageTitle = EmptyTable(), indexWord = EmptyTable(),
              wordPages = EmptyTable();
  const std::string files = ReadFile(kCourse / "files.bk"), words = ReadFile(kCourse / "words.bk");
  ASSERT_EQ(SplitLines(files,
                       [&](int n, std::string_view line) {
                         return SplitFilesLine(line, pageFile[n], pageTitle[n]);
                       }),
            ReadEnd::Complete);
  ASSERT_EQ(SplitLines(words,
                       [&](int n, std::string_view line) {
                         // A words line is always accepted, so SplitLines reads every line of
                         // words.bk.
                         SplitWordsLine(line, indexWord[n], wordPages[n]);
                         return true;
                       }),
            ReadEnd::Complete);
  ASSERT_FALSE(pageFile[1].empty());
  for (int n = 1; !pageFile[n].empty(); ++n) {
    EXPECT_TRUE(std::filesystem::exists(kCourse / "bk_cbt" / "bk2" / pageFile[n])) << pageFile[n];
    EXPECT_FALSE(pageTitle[n].empty()) << pageFile[n];
  }
  // Every page listed for a word holds that word.
  for (const char* word : {"resistors", "series parallel", "voltage"}) {
    // Rows of the page table are numbered before each search, because SearchPages takes those
    // numbers along with the four columns.
    const std::vector<int> pageNumber = NumberPages(pageFile);
    auto found = SearchPages({pageFile, pageTitle, indexWord, wordPages, pageNumber}, word);
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->empty()) << word;
    std::string first(word);
    // Only the first word of a phrase is looked for in the page text. When there is no space, find
    // gives npos and substr keeps the whole word.
    first = first.substr(0, first.find(' '));
    for (int row : *found) {
      // Both the page text and the word are upper-cased, so the check ignores case.
      std::string text = Upper(ReadFile(kCourse / "bk_cbt" / "bk2" / pageFile[row]));
      EXPECT_NE(text.find(Upper(first)), std::string::npos) << word << " " << pageFile[row];
    }
  }
}

}  // namespace
}  // namespace viewer
