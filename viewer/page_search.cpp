#include "viewer/page_search.h"

#include <algorithm>
#include <string>

#include "platform/code_page.h"
#include "viewer/rows_by_text.h"

namespace viewer {

namespace {

// Rows 1 to the returned number exist in the table (at most kMaxRows).
int RowsOf(const TableColumn& table) {
  return std::min<int>(kMaxRows, static_cast<int>(table.size()) - 1);
}

std::string_view Row(const TableColumn& table, int row) {
  return row < static_cast<int>(table.size()) ? table[row] : std::string_view();
}

int PageOf(const SearchTables& t, int row) {
  return row < static_cast<int>(t.PageNumber.size()) ? t.PageNumber[row] : 0;
}

// The first word of the search text and the first word after it ("" when there is none).
std::pair<std::string_view, std::string_view> SearchWords(std::string_view q) {
  std::size_t blank = q.find(' ');
  if (blank == std::string_view::npos) return {q, {}};
  std::string_view rest = TrimBlanks(q.substr(blank + 1));
  return {q.substr(0, blank), rest.substr(0, rest.find(' '))};
}

// Calls fn(row) for every posting of every word row matching the search word, in table order.
template <typename Fn>
void ForEachHit(const SearchTables& t, std::string_view word, Fn&& fn) {
  const std::string upper = Upper(word);
  const int rows = RowsOf(t.IndexWord);
  for (int i = 1; i <= rows; ++i)
    if (WordMatches(t.IndexWord[i], upper)) ForEachPosting(Row(t.WordPages, i), fn);
}

std::vector<int> OneWord(const SearchTables& t, std::string_view word) {
  std::vector<int> listed;
  std::vector<char> seen(kMaxRows + 1);
  ForEachHit(t, word, [&](int r) {
    int page = PageOf(t, r);
    if (page == 0 || seen[page]) return;
    seen[page] = 1;
    listed.push_back(r);
  });
  return listed;
}

std::vector<int> TwoWords(const SearchTables& t, std::string_view w1, std::string_view w2) {
  // Each hit list holds at most kMaxRows entries; hits beyond are dropped.
  std::vector<int> first;
  ForEachHit(t, w1, [&](int r) {
    if (first.size() < kMaxRows) first.push_back(r);
  });
  enum : char { Unreached, Reached, Listed };
  std::vector<char> page(kMaxRows + 1, Unreached);
  int secondCount = 0;
  ForEachHit(t, w2, [&](int r) {
    if (secondCount++ < kMaxRows) page[PageOf(t, r)] = Reached;
  });
  std::vector<int> listed;
  for (int r : first) {
    int p = PageOf(t, r);
    if (p == 0 || page[p] != Reached) continue;
    page[p] = Listed;
    listed.push_back(r);
  }
  return listed;
}

// The page files that the history scan reaches, folded and without their surrounding blanks,
// found in an entry by content. A place in the entry is looked up only when the bytes at both
// its ends can begin and end a page file, which rules out nearly every place at once.
class PageFilesInText {
 public:
  explicit PageFilesInText(const TableColumn& pageFile) {
    const int limit = RowsOf(pageFile);
    int rows = 0;
    std::size_t bytes = 0;
    while (rows < limit && !TrimBlanks(pageFile[rows + 1]).empty())
      bytes += TrimBlanks(pageFile[++rows]).size();
    folded_.reserve(bytes);  // the views below must not move
    files_.assign(1, {});
    for (int w = 1; w <= rows; ++w) {
      std::string_view file = TrimBlanks(pageFile[w]);
      for (char c : file) folded_ += FoldCase(c);
      files_.emplace_back(folded_.data() + folded_.size() - file.size(), file.size());
      ends_[Ends(file.front(), file.back())] = true;
      if (std::find(lengths_.begin(), lengths_.end(), file.size()) == lengths_.end())
        lengths_.push_back(file.size());
    }
    std::sort(lengths_.begin(), lengths_.end());
    rows_.emplace(files_, rows);
  }

  // Appends the rows whose page file occurs in text (folded), in table order, each once.
  void Find(std::string_view text, std::vector<int>& found) const {
    const std::size_t from = found.size();
    for (std::size_t start = 0; start < text.size(); ++start) {
      for (std::size_t length : lengths_) {
        if (start + length > text.size()) break;
        if (!ends_[Ends(text[start], text[start + length - 1])]) continue;
        for (int w = rows_->First(text.substr(start, length)); w != 0; w = rows_->Next(w))
          found.push_back(w);
      }
    }
    if (found.size() - from > 1) {
      std::sort(found.begin() + static_cast<std::ptrdiff_t>(from), found.end());
      found.erase(std::unique(found.begin() + static_cast<std::ptrdiff_t>(from), found.end()),
                  found.end());
    }
  }

 private:
  static std::size_t Ends(char first, char last) {
    return static_cast<unsigned char>(FoldCase(first)) << 8 |
           static_cast<unsigned char>(FoldCase(last));
  }
  std::string folded_;
  TableColumn files_;
  std::vector<std::size_t> lengths_;
  std::vector<bool> ends_ = std::vector<bool>(1 << 16);
  std::optional<RowsByText> rows_;
};

}  // namespace

std::vector<int> NumberPages(const TableColumn& pageFile) {
  return RowsByText(pageFile, RowsOf(pageFile)).FirstRows();
}

bool WordMatches(std::string_view indexWord, std::string_view upperSearchWord) {
  std::string_view word = TrimBlanks(indexWord);
  return !word.empty() && BeginsWithFolded(word, upperSearchWord);
}

std::optional<std::vector<int>> SearchPages(const SearchTables& tables, std::string_view text) {
  // Typed text is compared in the tables' own code page.
  const std::string inCodePage = platform::ToCodePage(text, platform::kMissingInSearch);
  std::string_view q = TrimBlanks(inCodePage);
  if (q.empty()) return std::nullopt;
  auto [w1, w2] = SearchWords(q);
  if (q.find(' ') == std::string_view::npos) return OneWord(tables, w1);
  return TwoWords(tables, w1, w2);
}

std::vector<int> FilterWords(const TableColumn& indexWord, std::string_view text) {
  const std::string p = Upper(TrimBlanks(platform::ToCodePage(text, platform::kMissingInSearch)));
  std::vector<int> rows;
  const int count = RowsOf(indexWord);
  for (int i = 1; i <= count; ++i)
    if (!indexWord[i].empty() && BeginsWithFolded(indexWord[i], p)) rows.push_back(i);
  return rows;
}

std::vector<int> MatchHistory(const TableColumn& entries, const TableColumn& pageFile) {
  const PageFilesInText files(pageFile);
  std::vector<int> listed;
  std::string entry;
  const int count = RowsOf(entries);
  for (int k = 1; k <= count; ++k) {
    std::string_view trimmed = TrimBlanks(entries[k]);
    if (trimmed.empty()) continue;
    entry.assign(trimmed.substr(1));
    for (char& c : entry) c = FoldCase(c);
    files.Find(entry, listed);
  }
  return listed;
}

}  // namespace viewer
