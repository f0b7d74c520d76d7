/*
 * Case-blind comparisons first turn both texts into upper-case UTF-32 characters through
 * UpperChars, so equality and positions count characters, not bytes; NumberText writes numbers
 * with to_chars, without the locale.
 */
#include "exam/text_values.h"

#include <charconv>
#include <cmath>

#include "exam/letter_case.h"
#include "platform/utf8.h"

namespace exam {

std::string UpperCase(std::string_view text) {
  std::string out;
  for (char32_t c : UpperChars(text)) platform::AppendUtf8(out, c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return UpperChars(a) == UpperChars(b); }

std::size_t FindText(std::string_view text, std::string_view what) {
  if (what.empty()) return 1;
  const auto at = UpperChars(text).find(UpperChars(what));
  // at is 0-based, so "B" in "abc" gives 1 + 1 = 2.
  return at == std::u32string::npos ? 0 : at + 1;
}

std::string NumberText(double value) {
  char buf[40];
  // Whole values of 1e15 or more go to the general form, which keeps large magnitudes within the
  // 40-byte buffer; the zero test turns -0.0 into "0".
  const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15;
  const auto written =
      whole ? std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value,
                            std::chars_format::fixed, 0)
            : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, written.ptr);
}

}  // namespace exam
