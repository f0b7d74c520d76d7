// The rows of a table column found by their exact text: one flat open-addressing table built
// once over the column's views, the rows of one text chained from the first.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace viewer {

class RowsByText {
 public:
  // Indexes rows 1 to rows of keys (which must outlive this); empty rows are left out.
  RowsByText(const std::vector<std::string_view>& keys, int rows);
  // The first row holding exactly text; 0 when none does.
  int First(std::string_view text) const;
  // Another row holding the same text as row, the first one's followers in no set order; 0 after
  // the last.
  int Next(int row) const { return next_[row]; }
  // For each row, the first row holding its text (0 for an empty row), index 0 unused.
  std::vector<int> FirstRows() && { return std::move(first_); }

 private:
  static std::size_t Hash(std::string_view text);
  const std::vector<std::string_view>& keys_;
  std::vector<int> slots_, next_, first_;
  std::size_t mask_ = 0;
};

}  // namespace viewer
