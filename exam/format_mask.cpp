/*
 * Parses the mask into its count of always-shown whole digits and its decimals, writes the value
 * with those decimals, then pads zeros in front of the whole part.
 */
#include "exam/format_mask.h"

#include <cmath>

#include "exam/number_format.h"

namespace exam {

std::optional<std::string> FormatWithMask(double value, std::string_view mask) {
  // "#" digits, then the "0" digits that always show, then an optional point and "0" decimals.
  std::size_t i = 0;
  while (i < mask.size() && mask[i] == '#') ++i;
  std::size_t leadZeros = 0;
  while (i < mask.size() && mask[i] == '0') ++i, ++leadZeros;
  int decimals = 0;
  if (i < mask.size() && mask[i] == '.') {
    ++i;
    while (i < mask.size() && mask[i] == '0') ++i, ++decimals;
    // A point with no "0" after it, as in "0.", is rejected.
    if (decimals == 0) return std::nullopt;
  }
  // The mask must end after its decimals and have at least one "0" before the point, so "###" and
  // "#.00" give nullopt.
  if (leadZeros == 0 || i != mask.size() || !std::isfinite(value)) return std::nullopt;
  std::string text = FormatDecimals(value, decimals);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  const std::size_t whole =
      text.find('.') == std::string::npos ? text.size() - sign : text.find('.') - sign;
  // Zeros go after the sign: -0.5 with "00.0" is written "-0.5" (one whole digit), then padded to
  // "-00.5".
  if (whole < leadZeros) text.insert(sign, leadZeros - whole, '0');
  return text;
}

}  // namespace exam
