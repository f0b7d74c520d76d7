// The finding windows' searches read literally, row by row and text by text, to check the faster
// methods (pages numbered once, page files looked up by content) against. Columns of any length:
// a row past a column's end counts as empty, as in the windows' full tables.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/course_tables.h"
#include "viewer/page_search.h"

namespace viewer::literal {

// The rows of a column, 1 to the returned number.
inline int Rows(const TableColumn& column) {
  return std::min<int>(kMaxRows, static_cast<int>(column.size()) - 1);
}

inline std::string_view Row(const TableColumn& column, int row) {
  return row < static_cast<int>(column.size()) ? column[row] : std::string_view();
}

// The postings of every index word that begins with word (case aside), in table and posting
// order; at most kMaxRows of them.
inline std::vector<int> Hits(const SearchTables& t, std::string_view word) {
  std::vector<int> rows;
  for (int i = 1; i <= Rows(t.IndexWord); ++i) {
    std::string_view indexWord = TrimBlanks(t.IndexWord[i]);
    if (indexWord.empty() || Upper(indexWord.substr(0, word.size())) != Upper(word)) continue;
    ForEachPosting(Row(t.WordPages, i), [&](int r) { rows.push_back(r); });
  }
  if (rows.size() > kMaxRows) rows.resize(kMaxRows);
  return rows;
}

// The rows the search window lists for a text in the tables' code page that is not blank.
inline std::vector<int> Search(const SearchTables& t, std::string_view text) {
  std::string_view q = TrimBlanks(text);
  std::vector<int> listed;
  std::set<std::string_view> listedFiles, secondFiles;
  const std::size_t blank = q.find(' ');
  if (blank != std::string_view::npos) {
    std::string_view rest = TrimBlanks(q.substr(blank + 1));
    for (int s : Hits(t, rest.substr(0, rest.find(' ')))) secondFiles.insert(Row(t.PageFile, s));
  }
  for (int r : Hits(t, q.substr(0, blank))) {
    std::string_view file = Row(t.PageFile, r);
    if (file.empty() || listedFiles.count(file) != 0) continue;
    if (blank != std::string_view::npos && secondFiles.count(file) == 0) continue;
    listedFiles.insert(file);
    listed.push_back(r);
  }
  return listed;
}

// The files-table rows the history window lists for its entries, entry by entry.
inline std::vector<int> History(const TableColumn& entries, const TableColumn& pageFile) {
  std::vector<int> listed;
  for (int k = 1; k <= Rows(entries); ++k) {
    const std::string entry = Upper(TrimBlanks(entries[k]));
    if (entry.empty()) continue;
    for (int w = 1; w <= Rows(pageFile); ++w) {
      std::string_view file = TrimBlanks(pageFile[w]);
      if (file.empty()) break;
      if (entry.find(Upper(file), 1) != std::string::npos) listed.push_back(w);
    }
  }
  return listed;
}

}  // namespace viewer::literal
