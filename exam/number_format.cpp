#include "exam/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace exam {

std::string FormatDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  if (decimals < 0) decimals = 0;
  // The value as 15 significant digits d0.d1...d14 x 10^exponent, written without the locale.
  char buffer[40];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                  std::chars_format::scientific, 14)
                        .ptr;
  const char* e = std::find(static_cast<const char*>(buffer), end, 'e');
  std::string digits;
  for (const char* p = buffer; p != e; ++p)
    if (*p != '.') digits += *p;
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  // Keep the digits up to the last decimal place, rounding on the first digit dropped.
  const int keep = exponent + 1 + decimals;
  std::string kept;
  if (keep > 0) {
    kept = digits.substr(0, std::min<std::size_t>(keep, digits.size()));
    kept.resize(keep, '0');
    if (keep < static_cast<int>(digits.size()) && digits[keep] >= '5') {
      int i = keep - 1;
      while (i >= 0 && kept[i] == '9') kept[i--] = '0';
      if (i >= 0) {
        ++kept[i];
      } else {
        kept.insert(kept.begin(), '1');
        ++exponent;
      }
    }
  } else if (keep == 0 && digits[0] >= '5') {
    kept = "1";
    ++exponent;
  }
  // kept holds the digits from 10^exponent down to 10^-decimals.
  const int wholeCount = static_cast<int>(kept.size()) - decimals;
  std::string whole = wholeCount > 0 ? kept.substr(0, wholeCount) : "";
  std::string fraction =
      wholeCount >= 0 ? kept.substr(std::max(wholeCount, 0)) : std::string(-wholeCount, '0') + kept;
  fraction.resize(decimals, '0');
  const auto nonZero = whole.find_first_not_of('0');
  whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
  std::string out = whole;
  if (decimals > 0) out += "." + fraction;
  const bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + out;
}

}  // namespace exam
