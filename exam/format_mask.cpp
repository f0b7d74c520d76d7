#include "exam/format_mask.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace exam {
namespace {

struct Mask {
  int LeadZeros = 0;
  int Decimals = 0;
};

std::optional<Mask> ParseMask(std::string_view mask) {
  Mask m;
  bool point = false, sawZero = false;
  for (char c : mask) {
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (c == '#') {
      if (point || sawZero) return std::nullopt;  // "#" only before the digits that must show
    } else if (c == '0') {
      if (point) {
        ++m.Decimals;
      } else {
        ++m.LeadZeros;
        sawZero = true;
      }
    } else {
      return std::nullopt;
    }
  }
  if (mask.empty()) return std::nullopt;
  return m;
}

}  // namespace

std::optional<std::string> FormatWithMask(double value, std::string_view mask) {
  const auto m = ParseMask(mask);
  if (!m || !std::isfinite(value)) return std::nullopt;
  // The value's 15 significant digits as a digit string and a decimal exponent.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = std::atoi(p + 1);  // value = 0.d1d2... x 10^(exponent + 1)
  // Whole digits and decimals as one digit string with the point `intLen` digits in.
  int intLen = exponent + 1;
  if (intLen < 0) {
    digits.insert(0, static_cast<std::size_t>(-intLen), '0');
    intLen = 0;
  }
  if (static_cast<int>(digits.size()) < intLen + m->Decimals + 1) {
    digits.append(static_cast<std::size_t>(intLen + m->Decimals + 1) - digits.size(), '0');
  }
  // Round at the mask's last digit, a half away from zero.
  const std::size_t keep = static_cast<std::size_t>(intLen + m->Decimals);
  std::string kept = digits.substr(0, keep);
  if (digits[keep] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      ++intLen;
    }
  }
  std::string whole = kept.substr(0, static_cast<std::size_t>(intLen));
  const std::string decimals = kept.substr(static_cast<std::size_t>(intLen));
  const auto nonZero = whole.find_first_not_of('0');
  whole = nonZero == std::string::npos ? "" : whole.substr(nonZero);
  if (static_cast<int>(whole.size()) < m->LeadZeros) {
    whole.insert(0, static_cast<std::size_t>(m->LeadZeros) - whole.size(), '0');
  }
  std::string out = whole;
  if (m->Decimals > 0) out += "." + decimals;
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !zero) out = "-" + out;
  return out;
}

}  // namespace exam
