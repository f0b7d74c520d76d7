/*
 * Implements the floor's reading and finding over the kept texts. Read splits both tables into
 * per-row offset-length fields and numbers each page file by the first row holding it. SearchPages
 * needs Read first and shares its stamp array between calls, telling searches apart by a rising
 * generation instead of clearing it. MatchHistory builds its own folded-name hash from the files
 * table on every call.
 */
#include "bench/table_floor.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace bench {
namespace {

constexpr int kRows = 12400;

// Only ASCII a to z are folded; every other byte compares as it is.
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// FNV-1a over the bytes, with the high bits folded down because callers keep only the low 15 bits
// as a slot.
std::uint64_t Hash(const char* p, std::size_t n) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
  return h ^ (h >> 29);
}

// Calls line(row, begin, end) for each line of text by the line rules, up to the row limit;
// line returns false to stop.
template <typename Fn>
void Lines(std::string_view text, Fn&& line) {
  const char* p = text.data();
  const char* end = p + text.size();
  // Rows are numbered from 1 and stop at kRows; a text ending in CRLF gives no empty last row.
  for (int row = 1; p < end && row <= kRows; ++row) {
    const char* cr =
        static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
    const char* stop = cr ? cr : end;
    if (!line(row, p, stop)) return;
    p = cr ? cr + 2 : end;
  }
}

// Tells whether the field, spaces trimmed, is an optional sign and digits in -32768 to 32767:
// "-32768" passes, "32768" fails, and stopping past 32768 keeps v from overflowing.
bool Int16(const char* p, const char* end) {
  while (p < end && *p == ' ') ++p;
  while (end > p && end[-1] == ' ') --end;
  bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  if (p == end) return false;
  long v = 0;
  for (; p < end; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + (*p - '0');
    if (v > 32768) return false;
  }
  return negative || v <= 32767;
}

}  // namespace

std::string_view TableFloor::File(int r) const {
  return {files_.data() + file_[r].Offset, file_[r].Length};
}
std::string_view TableFloor::Title(int r) const {
  return {files_.data() + title_[r].Offset, title_[r].Length};
}
std::string_view TableFloor::Word(int r) const {
  return {words_.data() + word_[r].Offset, word_[r].Length};
}
std::string_view TableFloor::Pages(int r) const {
  return {words_.data() + pages_[r].Offset, pages_[r].Length};
}

void TableFloor::Read(std::string_view files, std::string_view words) {
  files_ = files;
  words_ = words;
  // Every field starts empty and every number 0, so rows missing from a text read as empty words
  // and unnumbered pages.
  file_.assign(kRows + 1, {});
  title_.assign(kRows + 1, {});
  word_.assign(kRows + 1, {});
  pages_.assign(kRows + 1, {});
  number_.assign(kRows + 1, 0);
  // Page files numbered as they are read: the first row holding each.
  std::vector<int> slots(32768, 0);
  const char* base = files_.data();
  Lines(files_, [&](int row, const char* p, const char* end) {
    const char* tab =
        static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(end - p)));
    if (!tab) return true;
    // A first field that is not a 16-bit integer ends the whole files read; a row without tabs is
    // only skipped.
    if (!Int16(p, tab)) return false;
    const char* second = static_cast<const char*>(
        std::memchr(tab + 1, '\t', static_cast<std::size_t>(end - tab - 1)));
    if (!second) return true;
    file_[row] = {static_cast<std::uint32_t>(tab + 1 - base),
                  static_cast<std::uint32_t>(second - tab - 1)};
    title_[row] = {static_cast<std::uint32_t>(second + 1 - base),
                   static_cast<std::uint32_t>(end - second - 1)};
    if (second == tab + 1) return true;
    // The first row with a name claims the slot and later rows with the same bytes take its
    // number: rows 3 and 9 naming one file both get 3.
    for (std::size_t i = Hash(tab + 1, file_[row].Length) & 32767;; i = (i + 1) & 32767) {
      if (slots[i] == 0) {
        slots[i] = number_[row] = row;
        break;
      }
      if (File(slots[i]) == File(row)) {
        number_[row] = slots[i];
        break;
      }
    }
    return true;
  });
  base = words_.data();
  Lines(words_, [&](int row, const char* p, const char* end) {
    const char* tab =
        static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(end - p)));
    if (!tab) return true;
    word_[row] = {static_cast<std::uint32_t>(p - base), static_cast<std::uint32_t>(tab - p)};
    pages_[row] = {static_cast<std::uint32_t>(tab + 1 - base),
                   static_cast<std::uint32_t>(end - tab - 1)};
    return true;
  });
  // Resetting the stamps with the generation lets no mark from a previous read equal a new one.
  stamp_.assign(kRows + 1, 0);
  generation_ = 0;
}

template <typename Fn>
void TableFloor::ForEachHit(std::string_view upper, Fn&& fn) const {
  for (int i = 1; i <= kRows; ++i) {
    std::string_view w = Trim(Word(i));
    // Prefix match of the trimmed word against the already folded query; an empty query matches
    // every non-empty word.
    if (w.empty() || w.size() < upper.size()) continue;
    std::size_t k = 0;
    while (k < upper.size() && Fold(w[k]) == upper[k]) ++k;
    if (k < upper.size()) continue;
    std::string_view pages = Pages(i);
    int row = 0;
    bool digits = false, valid = true;
    for (char c : pages) {
      if (c == '\t') {
        // Only numbers ended by a tab count, and only 1 to kRows; pages "12", tab, "0", tab,
        // "99999", tab, "7" yield 12 alone.
        if (digits && valid && row >= 1 && row <= kRows) fn(row);
        row = 0;
        digits = false;
        valid = true;
      } else {
        valid = valid && c >= '0' && c <= '9' && row <= kRows;
        digits = true;
        row = row * 10 + (c - '0');
      }
    }
  }
}

std::vector<int> TableFloor::SearchPages(std::string_view text) {
  std::string_view q = Trim(text);
  std::vector<int> listed;
  std::size_t blank = q.find(' ');
  std::string w1(q.substr(0, blank));
  for (char& c : w1) c = Fold(c);
  // A fresh mark per search replaces clearing stamp_; a page stamped with it is listed already.
  const unsigned listedMark = ++generation_;
  if (blank == std::string_view::npos) {
    ForEachHit(w1, [&](int r) {
      int page = number_[r];
      // The posting row is listed, not the page number, so each page file appears by the first row
      // found for it.
      if (page == 0 || stamp_[page] == listedMark) return;
      stamp_[page] = listedMark;
      listed.push_back(r);
    });
    return listed;
  }
  std::string_view rest = Trim(q.substr(blank + 1));
  std::string w2(rest.substr(0, rest.find(' ')));
  for (char& c : w2) c = Fold(c);
  // The second word's pages get a newer mark; re-stamping a listed page with listedMark drops its
  // later repeats in first.
  const unsigned reached = ++generation_;
  std::vector<int> first;
  ForEachHit(w1, [&](int r) {
    if (first.size() < kRows) first.push_back(r);
  });
  int count = 0;
  ForEachHit(w2, [&](int r) {
    if (count++ < kRows) stamp_[number_[r]] = reached;
  });
  for (int r : first) {
    int page = number_[r];
    if (page == 0 || stamp_[page] != reached) continue;
    stamp_[page] = listedMark;
    listed.push_back(r);
  }
  return listed;
}

// Unlike the search, the word is not trimmed, so a leading blank counts; an empty text lists every
// row with a word.
std::vector<int> TableFloor::FilterWords(std::string_view text) const {
  std::string p(Trim(text));
  for (char& c : p) c = Fold(c);
  std::vector<int> rows;
  for (int i = 1; i <= kRows; ++i) {
    std::string_view w = Word(i);
    if (w.empty() || w.size() < p.size()) continue;
    std::size_t k = 0;
    while (k < p.size() && Fold(w[k]) == p[k]) ++k;
    if (k == p.size()) rows.push_back(i);
  }
  return rows;
}

std::vector<int> TableFloor::MatchHistory(std::string_view history) const {
  // The scanned page files, folded, one after another, found by a hash of their bytes; a place
  // is looked up only when its first and last bytes can be a page file's.
  std::string folded;
  std::vector<Field> at(1);
  std::vector<int> slots(32768, 0), next(kRows + 1, 0), last(kRows + 1, 0);
  std::bitset<65536> ends;
  std::vector<std::size_t> lengths;
  folded.reserve(files_.size());
  for (int w = 1; w <= kRows; ++w) {
    std::string_view f = Trim(File(w));
    // The files table is taken to end at its first empty file name.
    if (f.empty()) break;
    at.push_back({static_cast<std::uint32_t>(folded.size()), static_cast<std::uint32_t>(f.size())});
    for (char c : f) folded += Fold(c);
    std::string_view key(folded.data() + at[w].Offset, f.size());
    // Pairs of first and last byte let most start and length pairs of an entry be rejected before
    // hashing.
    ends.set(static_cast<unsigned char>(key.front()) << 8 | static_cast<unsigned char>(key.back()));
    if (std::find(lengths.begin(), lengths.end(), f.size()) == lengths.end())
      lengths.push_back(f.size());
    for (std::size_t i = Hash(key.data(), key.size()) & 32767;; i = (i + 1) & 32767) {
      if (slots[i] == 0) {
        slots[i] = last[w] = w;
        break;
      }
      if (std::string_view(folded.data() + at[slots[i]].Offset, at[slots[i]].Length) == key) {
        // Rows with the same folded name are chained in row order from the slot's first row: rows
        // 2 and 5 give next[2] = 5 and last[2] = 5.
        next[last[slots[i]]] = w;
        last[slots[i]] = w;
        break;
      }
    }
  }
  std::sort(lengths.begin(), lengths.end());
  std::vector<int> listed;
  std::string entry;
  Lines(history, [&](int, const char* p, const char* end) {
    std::string_view e = Trim(std::string_view(p, static_cast<std::size_t>(end - p)));
    if (e.empty()) return true;
    // The first byte, the history line's opening quote, is dropped; names are then found anywhere
    // in the rest.
    entry.assign(e.substr(1));
    for (char& c : entry) c = Fold(c);
    const std::size_t from = listed.size();
    for (std::size_t s = 0; s < entry.size(); ++s) {
      for (std::size_t n : lengths) {
        if (s + n > entry.size()) break;
        if (!ends.test(static_cast<unsigned char>(entry[s]) << 8 |
                       static_cast<unsigned char>(entry[s + n - 1])))
          continue;
        std::string_view key(entry.data() + s, n);
        for (std::size_t i = Hash(key.data(), n) & 32767; slots[i] != 0; i = (i + 1) & 32767) {
          int w = slots[i];
          if (std::string_view(folded.data() + at[w].Offset, at[w].Length) != key) continue;
          for (; w != 0; w = next[w]) listed.push_back(w);
          break;
        }
      }
    }
    // Repeats are removed within one history line only, leaving each line's rows ascending.
    if (listed.size() - from > 1) {
      std::sort(listed.begin() + static_cast<std::ptrdiff_t>(from), listed.end());
      listed.erase(std::unique(listed.begin() + static_cast<std::ptrdiff_t>(from), listed.end()),
                   listed.end());
    }
    return true;
  });
  return listed;
}

}  // namespace bench
