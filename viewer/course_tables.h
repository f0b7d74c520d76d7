// The line rules of the viewer's local text files (the course tables "files.bk" and "words.bk"
// and the history file) and how one line of each is split into its fields. Pure: no files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// Rows a table holds; row n is line n of its file, index 0 stays unused.
constexpr int kMaxRows = 12400;

// A fresh table: kMaxRows + 1 empty strings.
std::vector<std::string> EmptyTable();

enum class ReadEnd {
  Complete,    // every line read
  Limit,       // a line remained after kMaxRows rows; the limit message is due
  Stopped,     // the store refused a line; rows before it remain
  Missing,     // no such file; nothing read
  Unreadable,  // the file exists but could not be read; nothing read
};

// Stores line n (from 1); false stops the reading at that line.
using LineStore = std::function<bool(int row, std::string_view line)>;

// Takes the lines off text one by one: a line ends at a CR, and the character after the CR is
// skipped whatever it is (so after a lone CR the next line loses its first character); text
// without a further CR is the last line. A final CR LF adds no row, an empty line an empty row.
ReadEnd SplitLines(std::string_view text, const LineStore& store);

// A whole number in 16 bits, blanks around it allowed; nullopt when it does not convert.
std::optional<std::int16_t> ToInt16(std::string_view text);

// A "files.bk" line: number TAB page file TAB title (further TABs belong to the title). A line
// without both TABs leaves the row empty. False when the line has a TAB and its first field is
// not a 16-bit number: the reading stops there.
bool SplitFilesLine(std::string_view line, std::string& pageFile, std::string& pageTitle);

// A "words.bk" line: word TAB postings (each posting a row number and a TAB). A line without a
// TAB leaves the row empty.
void SplitWordsLine(std::string_view line, std::string& word, std::string& pages);

// The rows a postings text names, in order: each number followed by a TAB. Postings that are not
// a row number from 1 to kMaxRows are skipped, as is a last fragment without its TAB.
template <typename Fn>
void ForEachPosting(std::string_view pages, Fn&& fn) {
  std::size_t start = 0;
  for (std::size_t tab = pages.find('\t'); tab != std::string_view::npos;
       start = tab + 1, tab = pages.find('\t', start)) {
    int row = 0;
    bool digits = tab > start;
    for (std::size_t i = start; i < tab && digits; ++i) {
      char c = pages[i];
      digits = c >= '0' && c <= '9' && row <= kMaxRows;
      row = row * 10 + (c - '0');
    }
    if (digits && row >= 1 && row <= kMaxRows) fn(row);
  }
}

// Leading and trailing blanks removed.
std::string_view TrimBlanks(std::string_view text);
// Upper case of the tables' code page (its letters, accented ones included); other bytes unchanged.
std::string Upper(std::string_view text);

}  // namespace viewer
