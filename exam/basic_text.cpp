/*
 * Reads numbers and trims text without the locale: NumberLength measures a decimal number at the
 * start of a text, Parse converts just that span with std::from_chars and settles out-of-range
 * results through Overflowed, and NumberOf and LeadingNumber build on both.
 */
#include "exam/basic_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace exam {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of text (0 when none), in the form NumberOf accepts.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // A digit on either side of the point is enough: ".5" and "5." count, while "." and "+" alone
  // measure 0.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
    // An "e" with no exponent digits after it stays outside the number: "3e" and "3e+" both
    // measure 1.
    if (expDigits > 0) i = j;
  }
  return i;
}

// A number too large or too small for a double: infinity for one beyond the largest value, 0 for
// one below the smallest, decided by where its first significant digit stands.
double Overflowed(std::string_view number) {
  const auto exponentAt = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponentAt);
  long exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::string_view e = number.substr(exponentAt + 1);
    if (!e.empty() && e.front() == '+') e.remove_prefix(1);
    // An exponent too long for a long counts as 100000 of its sign, well past either limit.
    if (std::from_chars(e.data(), e.data() + e.size(), exponent).ec != std::errc())
      exponent = e.front() == '-' ? -100000 : 100000;
  }
  const auto point = std::min(mantissa.find('.'), mantissa.size());
  const auto first = mantissa.find_first_of("123456789");
  // place counts the digits from the first significant one up to the point, plus the exponent:
  // "123.4e400" gives 3 + 400, so infinity; "0.001e-400" gives 1 - 4 - 400, so zero.
  const long place = static_cast<long>(point) - static_cast<long>(first) + exponent;
  return place > 0 ? HUGE_VAL : 0.0;
}

// A number NumberLength has measured, read without the locale; not finite when out of range.
double Parse(std::string_view number) {
  // std::from_chars takes no leading "+", so it is dropped here.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) return Overflowed(number);
  return error == std::errc() ? value : std::nan("");
}

}  // namespace

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// std::nearbyint rounds in the current rounding mode, which by default is to nearest with halves
// to even: 2.5 gives 2, 3.5 gives 4.
std::int64_t RoundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::optional<double> NumberOf(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::size_t length = NumberLength(trimmed);
  // The trimmed text must be the number and nothing more, so "12 V" gives nullopt; an overflow
  // gives nullopt, while an underflow gives 0.
  if (length == 0 || length != trimmed.size()) return std::nullopt;
  const double value = Parse(trimmed);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double LeadingNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const std::string_view rest = text.substr(first);
  const std::size_t length = NumberLength(rest);
  // Text after the number is ignored, and no number or an overflow reads 0: "12abc" is 12, while
  // "abc" and "1e999" are both 0.
  if (length == 0) return 0;
  const double value = Parse(rest.substr(0, length));
  return std::isfinite(value) ? value : 0;
}

std::optional<int> DigitsValue(std::string_view digits) {
  // Only ASCII digits are taken, with no sign or blank; a value beyond int gives nullopt.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::string Digits(std::int64_t value) { return std::to_string(value); }

}  // namespace exam
