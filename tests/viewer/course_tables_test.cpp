// The line rules and field splits of the course tables and the history file.
#include "viewer/course_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viewer {
namespace {

// How a read ended, and every line the store was given.
struct Split {
  ReadEnd End;
  std::vector<std::string> Lines;  // row n at n - 1
};

// Collects every line and checks that rows come numbered from 1 without gaps; the store returns
// true so reading goes on.
Split SplitAll(const std::string& text) {
  Split s{};
  s.End = SplitLines(text, [&](int row, std::string_view line) {
    EXPECT_EQ(row, static_cast<int>(s.Lines.size()) + 1);
    s.Lines.emplace_back(line);
    return true;
  });
  return s;
}

struct LineCase {
  const char* Name;
  std::string Text;
  std::vector<std::string> Lines;
};

TEST(CourseTableLines, SplitsByTheLineRules) {
  // A lone CR ends a line and the character after it is skipped: "abc\rdef\rghi" gives "abc", then
  // "ef" without the d, then "hi" without the g. An LF alone stays part of the line.
  const std::vector<LineCase> cases = {
      {"empty file", "", {}},
      {"CR LF ends", "a\r\nb\r\n", {"a", "b"}},
      {"last line without CR LF", "a\r\nb", {"a", "b"}},
      {"empty line kept in place", "a\r\n\r\nc\r\n", {"a", "", "c"}},
      {"only an empty line", "\r\n", {""}},
      {"lone CR loses the next first character", "abc\rdef\rghi", {"abc", "ef", "hi"}},
      {"LF alone does not end a line", "a\nb\r\n", {"a\nb"}},
      {"lone CR at the very end", "a\r", {"a"}},
      {"whatever follows a CR is skipped", "a\rXb\r\n", {"a", "b"}},
  };
  for (const LineCase& c : cases) {
    Split s = SplitAll(c.Text);
    EXPECT_EQ(s.End, ReadEnd::Complete) << c.Name;
    EXPECT_EQ(s.Lines, c.Lines) << c.Name;
  }
}

// Numbered lines "1" to count joined by CR LF, e.g. Lines(3, false) is "1\r\n2\r\n3".
std::string Lines(int count, bool finalCrLf) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += std::to_string(i);
    if (i < count || finalCrLf) text += "\r\n";
  }
  return text;
}

TEST(CourseTableLines, HoldsAtMost12400Rows) {
  struct Case {
    int LineCount;
    bool FinalCrLf;
    ReadEnd End;
  };
  // At 12,401 lines or more the read ends with Limit, yet the store has still received the first
  // 12,400, the last being "12400".
  for (Case c : {Case{12400, true, ReadEnd::Complete}, Case{12400, false, ReadEnd::Complete},
                 Case{12401, true, ReadEnd::Limit}, Case{12401, false, ReadEnd::Limit},
                 Case{13000, true, ReadEnd::Limit}}) {
    Split s = SplitAll(Lines(c.LineCount, c.FinalCrLf));
    EXPECT_EQ(s.End, c.End) << c.LineCount;
    ASSERT_EQ(s.Lines.size(), 12400u) << c.LineCount;
    EXPECT_EQ(s.Lines.back(), "12400");
  }
  // An empty line after the 12,400th still counts as a line that remains.
  EXPECT_EQ(SplitAll(Lines(12400, true) + "\r\n").End, ReadEnd::Limit);
}

TEST(CourseTableLines, StoreRefusingALineStopsTheReading) {
  std::vector<int> rows;
  ReadEnd end = SplitLines("a\r\nb\r\nc\r\n", [&](int row, std::string_view line) {
    rows.push_back(row);
    return line != "b";
  });
  // The store refused row 2, so row 3 is never passed to it.
  EXPECT_EQ(end, ReadEnd::Stopped);
  EXPECT_EQ(rows, (std::vector<int>{1, 2}));
}

TEST(CourseTableFields, FilesLines) {
  struct Case {
    const char* Name;
    std::string Line;
    bool Goes;
    std::string File, Title;
  };
  // The first field is a number from -32768 to 32767, blanks around it allowed; the file name runs
  // to the next TAB and the title is the rest, TABs included. The number is only checked when the
  // line has a TAB, which is why "not a number" still goes with an empty row.
  const std::vector<Case> cases = {
      {"whole line", "1\tbk010001.bk\tOhm's law", true, "bk010001.bk", "Ohm's law"},
      {"title keeps its TABs", "2\tbk010002.bk\tA\tB\t", true, "bk010002.bk", "A\tB\t"},
      {"empty title", "3\tbk010003.bk\t", true, "bk010003.bk", ""},
      {"no second TAB: row empty", "4\tbk010004.bk", true, "", ""},
      {"no TAB at all: row empty", "not a number", true, "", ""},
      {"empty line: row empty", "", true, "", ""},
      {"number is not checked against the row", "-32768\tp.bk\tt", true, "p.bk", "t"},
      {"blanks around the number", " 7 \tp.bk\tt", true, "p.bk", "t"},
      {"not a number stops", "x1\tp.bk\tt", false, "", ""},
      {"empty number stops", "\tp.bk\tt", false, "", ""},
      {"above 16 bits stops", "32768\tp.bk\tt", false, "", ""},
      {"below 16 bits stops", "-32769\tp.bk\tt", false, "", ""},
      {"number with only one TAB still stops", "abc\tp.bk", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string_view file, title;
    EXPECT_EQ(SplitFilesLine(c.Line, file, title), c.Goes) << c.Name;
    EXPECT_EQ(file, c.File) << c.Name;
    EXPECT_EQ(title, c.Title) << c.Name;
  }
}

TEST(CourseTableFields, WordsLinesAndPostings) {
  std::string_view word, pages;
  SplitWordsLine("resistor\t12\t3\t", word, pages);
  EXPECT_EQ(word, "resistor");
  EXPECT_EQ(pages, "12\t3\t");
  std::string_view w2, p2;
  // A line without a TAB gives an empty word and empty pages.
  SplitWordsLine("no tab here", w2, p2);
  EXPECT_EQ(w2, "");
  EXPECT_EQ(p2, "");

  struct Case {
    std::string Pages;
    std::vector<int> Rows;
  };
  // Only numbers closed by a TAB and within 1 to 12,400 are passed on: 0, 12401, a number too
  // large, "x" and an empty field are skipped, and "5" at the end without a TAB is not given.
  const std::vector<Case> cases = {
      {"12\t3\t", {12, 3}},
      {"1\t12400\t", {1, 12400}},
      {"0\t12401\t99999999999\t5\t", {5}},
      {"x\t\t4\t", {4}},
      {"4\t5", {4}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<int> rows;
    ForEachPosting(c.Pages, [&](int r) { rows.push_back(r); });
    EXPECT_EQ(rows, c.Rows) << c.Pages;
  }
}

}  // namespace
}  // namespace viewer
