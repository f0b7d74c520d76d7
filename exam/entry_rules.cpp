/*
 * Reads the set-up dialog's two entries as whole numbers and clamps each to its range, keeping the
 * current value when the text is no number.
 */
#include "exam/entry_rules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "exam/basic_text.h"

namespace exam {

std::optional<int> WholeEntry(const std::string& text) {
  const auto number = NumberOf(text);
  if (!number) return std::nullopt;
  // With the default rounding mode, halves go to even: 2.5 gives 2.
  const double rounded = std::nearbyint(*number);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<int>(rounded);
}

int QuestionsFromEntry(const std::string& text, int current) {
  const auto n = WholeEntry(text);
  if (!n) return current;
  // Zero, negatives and values above 30 all become 30.
  return *n >= 1 && *n <= 30 ? *n : 30;
}

int MinutesFromEntry(const std::string& text, int current) {
  const auto m = WholeEntry(text);
  if (!m) return current;
  if (*m <= 2) return 3;
  if (*m >= 91) return 90;
  return *m;
}

}  // namespace exam
