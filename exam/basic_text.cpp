#include "exam/basic_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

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
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

double Parse(std::string_view number) { return std::strtod(std::string(number).c_str(), nullptr); }

}  // namespace

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::int64_t RoundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::optional<double> NumberOf(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::size_t length = NumberLength(trimmed);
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
  if (length == 0) return 0;
  const double value = Parse(rest.substr(0, length));
  return std::isfinite(value) ? value : 0;
}

std::string Digits(std::int64_t value) { return std::to_string(value); }

}  // namespace exam
