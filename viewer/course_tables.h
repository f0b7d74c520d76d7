// The line rules of the viewer's local text files (the course tables "files.bk" and "words.bk"
// and the history file) and how one line of each is split into its fields. Pure: no files.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace viewer {

// Rows a table holds; row n is line n of its file, index 0 stays unused.
constexpr int kMaxRows = 12400;

// A column of a table: row n at index n. Rows view the text of the file they were read from,
// which a TableTexts keeps, so that reading a table copies no field.
using TableColumn = std::vector<std::string_view>;

// A fresh column: kMaxRows + 1 empty rows.
TableColumn EmptyTable();

// The texts that table rows view, kept as long as the rows; a kept text never moves.
class TableTexts {
 public:
  std::string_view Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

 private:
  std::deque<std::string> texts_;
};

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
// The fields view the line.
bool SplitFilesLine(std::string_view line, std::string_view& pageFile, std::string_view& pageTitle);

// A "words.bk" line: word TAB postings (each posting a row number and a TAB). A line without a
// TAB leaves the row empty. The fields view the line.
void SplitWordsLine(std::string_view line, std::string_view& word, std::string_view& pages);

// The rows a postings text names, in order: each number followed by a TAB. Postings that are not
// a row number from 1 to kMaxRows are skipped, as is a last fragment without its TAB.
template <typename Fn>
void ForEachPosting(std::string_view pages, Fn&& fn) {
  int row = 0;
  bool digits = false, number = true;  // the posting so far: some characters, all digits
  for (char c : pages) {
    if (c == '\t') {
      if (digits && number && row >= 1 && row <= kMaxRows) fn(row);
      row = 0;
      digits = false;
      number = true;
    } else if (number) {
      number = c >= '0' && c <= '9' && row <= kMaxRows;
      row = row * 10 + (c - '0');
      digits = true;
    } else {
      digits = true;
    }
  }
}

// Leading and trailing blanks removed.
inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
// The upper case for comparisons that ignore case, in the tables' code page (its letters,
// accented ones included); other bytes unchanged.
inline char FoldCase(char c) { return platform::UpperCodePage(c); }
// FoldCase of every byte.
std::string Upper(std::string_view text);
// Does text begin with upperPrefix (given folded), case aside? Compared in place.
inline bool BeginsWithFolded(std::string_view text, std::string_view upperPrefix) {
  if (text.size() < upperPrefix.size()) return false;
  for (std::size_t i = 0; i < upperPrefix.size(); ++i)
    if (FoldCase(text[i]) != upperPrefix[i]) return false;
  return true;
}

}  // namespace viewer
