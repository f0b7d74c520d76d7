#include "viewer/page_search.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/code_page.h"
#include "viewer/course_tables.h"

namespace viewer {

namespace {

// The first word of the search text and the first word after it ("" when there is none).
std::pair<std::string_view, std::string_view> SearchWords(std::string_view q) {
  std::size_t blank = q.find(' ');
  if (blank == std::string_view::npos) return {q, {}};
  std::string_view rest = TrimBlanks(q.substr(blank + 1));
  return {q.substr(0, blank), rest.substr(0, rest.find(' '))};
}

const std::string& Row(const std::vector<std::string>& table, int row) {
  static const std::string empty;
  return row < static_cast<int>(table.size()) ? table[row] : empty;
}

// Calls fn(row) for every posting of every word row matching the search word, in table order.
template <typename Fn>
void ForEachHit(const SearchTables& t, std::string_view word, Fn&& fn) {
  std::string upper = Upper(word);
  int rows = std::min<int>(kMaxRows, static_cast<int>(t.IndexWord.size()) - 1);
  for (int i = 1; i <= rows; ++i) {
    if (!WordMatches(t.IndexWord[i], upper)) continue;
    ForEachPosting(Row(t.WordPages, i), fn);
  }
}

std::vector<ListedPage> OneWord(const SearchTables& t, std::string_view word) {
  std::vector<ListedPage> listed;
  std::unordered_set<std::string_view> seen;
  ForEachHit(t, word, [&](int r) {
    const std::string& file = Row(t.PageFile, r);
    if (file.empty() || !seen.insert(file).second) return;
    listed.push_back({" " + Row(t.PageTitle, r), file});
  });
  return listed;
}

std::vector<ListedPage> TwoWords(const SearchTables& t, std::string_view w1, std::string_view w2) {
  // Each hit list holds at most kMaxRows entries; hits beyond are dropped.
  std::vector<int> first;
  ForEachHit(t, w1, [&](int r) {
    if (first.size() < kMaxRows) first.push_back(r);
  });
  std::unordered_set<std::string_view> second;
  int secondCount = 0;
  ForEachHit(t, w2, [&](int r) {
    if (secondCount++ < kMaxRows) second.insert(Row(t.PageFile, r));
  });
  std::vector<ListedPage> listed;
  std::unordered_set<std::string_view> seen;
  for (int r : first) {
    const std::string& file = Row(t.PageFile, r);
    if (file.empty() || !second.contains(file) || !seen.insert(file).second) continue;
    listed.push_back({" " + Row(t.PageTitle, r), file});
  }
  return listed;
}

}  // namespace

bool WordMatches(std::string_view indexWord, std::string_view upperSearchWord) {
  std::string_view word = TrimBlanks(indexWord);
  if (word.empty() || word.size() < upperSearchWord.size()) return false;
  for (std::size_t i = 0; i < upperSearchWord.size(); ++i) {
    if (platform::UpperCodePage(word[i]) != upperSearchWord[i]) return false;
  }
  return true;
}

std::optional<std::vector<ListedPage>> SearchPages(const SearchTables& tables,
                                                   std::string_view text) {
  // Typed text is compared in the tables' own code page.
  const std::string inCodePage = platform::ToCodePage(text);
  std::string_view q = TrimBlanks(inCodePage);
  if (q.empty()) return std::nullopt;
  auto [w1, w2] = SearchWords(q);
  if (q.find(' ') == std::string_view::npos) return OneWord(tables, w1);
  return TwoWords(tables, w1, w2);
}

std::vector<std::string> FilterWords(const std::vector<std::string>& indexWord,
                                     std::string_view text) {
  std::string p = Upper(TrimBlanks(platform::ToCodePage(text)));
  std::vector<std::string> items;
  int rows = std::min<int>(kMaxRows, static_cast<int>(indexWord.size()) - 1);
  for (int i = 1; i <= rows; ++i) {
    const std::string& word = indexWord[i];
    if (word.empty() || word.size() < p.size()) continue;
    if (Upper(std::string_view(word).substr(0, p.size())) == p) items.push_back(" " + word);
  }
  return items;
}

std::vector<ListedPage> MatchHistory(const std::vector<std::string>& entries,
                                     const std::vector<std::string>& pageFile,
                                     const std::vector<std::string>& pageTitle) {
  // The rows the scan reaches, by their page file in upper case, so that each entry looks up
  // its own pieces instead of testing every row.
  std::vector<std::string> upperFiles(1);
  for (std::size_t w = 1; w < pageFile.size(); ++w) {
    std::string_view file = TrimBlanks(pageFile[w]);
    if (file.empty()) break;
    upperFiles.push_back(Upper(file));
  }
  std::unordered_map<std::string_view, std::vector<int>> rowsByFile;
  std::set<std::size_t> lengths;
  for (std::size_t w = 1; w < upperFiles.size(); ++w) {
    rowsByFile[upperFiles[w]].push_back(static_cast<int>(w));
    lengths.insert(upperFiles[w].size());
  }

  std::vector<ListedPage> listed;
  std::vector<int> found;
  int count = std::min<int>(kMaxRows, static_cast<int>(entries.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    std::string entry = Upper(TrimBlanks(entries[k]));
    if (entry.empty()) continue;
    std::string_view from = std::string_view(entry).substr(1);
    found.clear();
    for (std::size_t start = 0; start < from.size(); ++start) {
      for (std::size_t length : lengths) {
        if (start + length > from.size()) break;
        auto hit = rowsByFile.find(from.substr(start, length));
        if (hit != rowsByFile.end())
          found.insert(found.end(), hit->second.begin(), hit->second.end());
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (int w : found) listed.push_back({Row(pageTitle, w), std::string(TrimBlanks(pageFile[w]))});
  }
  return listed;
}

}  // namespace viewer
