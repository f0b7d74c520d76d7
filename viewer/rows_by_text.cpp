/*
 * Builds an open-addressing hash table of rows keyed by their text, using linear probing. A slot
 * value of 0 means empty, so row 0 is never indexed.
 */
#include "viewer/rows_by_text.h"

#include <bit>

namespace viewer {

RowsByText::RowsByText(const std::vector<std::string_view>& keys, int rows)
    : keys_(keys), next_(static_cast<std::size_t>(rows) + 1), first_(next_.size()) {
  // At most half full, so that a probe ends soon.
  slots_.assign(std::bit_ceil(2 * static_cast<std::size_t>(rows) + 16), 0);
  // Ten rows give bit_ceil(36) = 64 slots and a mask of 63.
  mask_ = slots_.size() - 1;
  for (int row = 1; row <= rows; ++row) {
    std::string_view key = keys_[row];
    if (key.empty()) continue;
    for (std::size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
      int& slot = slots_[i];
      if (slot == 0) {
        slot = first_[row] = row;
        break;
      }
      if (keys_[slot] == key) {
        // The new row is spliced in right after the first, so rows 3, 7 and 9 chain as 3, 9, 7.
        next_[row] = next_[slot];
        next_[slot] = row;
        first_[row] = slot;
        break;
      }
    }
  }
}

int RowsByText::First(std::string_view text) const {
  for (std::size_t i = Hash(text) & mask_;; i = (i + 1) & mask_) {
    int slot = slots_[i];
    if (slot == 0 || keys_[slot] == text) return slot;
  }
}

std::size_t RowsByText::Hash(std::string_view text) {
  std::size_t h = 14695981039346656037ull;  // FNV-1a
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // Folds the high bits down, because only the masked low bits pick a slot.
  return h ^ (h >> 29);
}

}  // namespace viewer
