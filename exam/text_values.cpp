#include "exam/text_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace exam {

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

std::size_t FindText(std::string_view text, std::string_view what) {
  if (what.empty()) return 1;
  const auto at = UpperCase(text).find(UpperCase(what));
  return at == std::string::npos ? 0 : at + 1;
}

double LeadingNumber(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  }
  // The longest prefix that is a decimal number.
  std::size_t i = 0;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) ++i;
  bool digits = false, point = false;
  while (i < compact.size()) {
    const char c = compact[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  std::size_t end = i;
  if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) ++j;
    if (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) {
      while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) ++j;
      end = j;
    }
  }
  const double value = std::strtod(compact.substr(0, end).c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

std::optional<double> ReadDecimal(std::string_view text) {
  const std::string t = TrimBlanks(text);
  std::size_t i = 0;
  auto digitAt = [&](std::size_t k) {
    return k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]));
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (digitAt(i)) {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digitAt(i)) return std::nullopt;
    while (digitAt(i)) ++i;
  }
  if (i != t.size()) return std::nullopt;
  const double value = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string NumberText(double value) {
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
    return buf;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

}  // namespace exam
