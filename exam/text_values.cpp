#include "exam/text_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace exam {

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

std::string NumberText(double value) {
  char buf[40];
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", value);
  }
  return buf;
}

}  // namespace exam
