/*
 * Implements the table line rules. SplitLines hands each CR-ended line to a store callback and
 * stops after kMaxRows rows. ToInt16 validates numeric fields, and the Split functions cut fields
 * as views into the line.
 */
#include "viewer/course_tables.h"

namespace viewer {

TableColumn EmptyTable() { return TableColumn(kMaxRows + 1); }

ReadEnd SplitLines(std::string_view text, const LineStore& store) {
  std::size_t pos = 0;
  for (int row = 1; pos < text.size(); ++row) {
    // The limit is checked only while text remains, so a file of exactly kMaxRows lines ends
    // Complete.
    if (row > kMaxRows) return ReadEnd::Limit;
    std::size_t cr = text.find('\r', pos);
    std::string_view line;
    if (cr == std::string_view::npos) {
      line = text.substr(pos);
      pos = text.size();
    } else {
      line = text.substr(pos, cr - pos);
      // The step of two skips the CR and the byte after it. When a lone CR is the last byte, pos
      // passes the size and the loop ends.
      pos = cr + 2;
    }
    if (!store(row, line)) return ReadEnd::Stopped;
  }
  return ReadEnd::Complete;
}

std::optional<std::int16_t> ToInt16(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stopping at 32768 keeps value from overflowing and lets "-32768" through; a positive 32768
    // is rejected below.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

bool SplitFilesLine(std::string_view line, std::string_view& pageFile,
                    std::string_view& pageTitle) {
  std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return true;
  // A line with one TAB still needs a numeric first field: "1\tx" returns true with fields
  // untouched, while "x\ty" stops the read.
  if (!ToInt16(line.substr(0, tab))) return false;
  std::string_view rest = line.substr(tab + 1);
  std::size_t second = rest.find('\t');
  if (second == std::string_view::npos) return true;
  pageFile = rest.substr(0, second);
  pageTitle = rest.substr(second + 1);
  return true;
}

void SplitWordsLine(std::string_view line, std::string_view& word, std::string_view& pages) {
  std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return;
  word = line.substr(0, tab);
  pages = line.substr(tab + 1);
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = FoldCase(c);
  return upper;
}

}  // namespace viewer
