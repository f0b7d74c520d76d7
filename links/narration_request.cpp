/*
 * Builds a viewer play request from a section reference. It trims blanks, splits at the first
 * dash, and gives each part a leading zero when its number is below ten: " 23-2 " gives "23" and
 * "2", then "v2302".
 */
#include "links/narration.h"
#include "platform/ascii.h"

namespace links {
namespace {

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Is the number a part begins with below 10? Leading blanks skipped, then an
// optional sign, digits and a fraction; 0 when it begins with none.
bool BelowTen(const std::string& part) {
  std::size_t i = part.find_first_not_of(" \t");
  // An empty or all-blank part reads as 0, so it is below ten and becomes "0".
  if (i == std::string::npos) return true;
  bool negative = false;
  if (part[i] == '+' || part[i] == '-') negative = part[i++] == '-';
  double value = 0, scale = 0;
  for (; i < part.size(); ++i) {
    const char c = part[i];
    // Only the first '.' starts the fraction; a second '.' ends the number like any other
    // non-digit, so "9.5.1" reads as 9.5.
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (platform::ascii::IsDigit(c)) {
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        scale /= 10;
        value += scale * (c - '0');
      }
    } else {
      break;
    }
  }
  return (negative ? -value : value) < 10;
}

// "3" becomes "03" and "12" stays "12"; an empty section becomes "0", and "-4" becomes "0-4".
std::string TwoDigits(const std::string& part) { return BelowTen(part) ? "0" + part : part; }

}  // namespace

std::string NarrationRequest(const std::string& sectionRef) {
  const std::string ref = TrimBlanks(sectionRef);
  const std::size_t dash = ref.find('-');
  // With no dash, substr to npos keeps the whole reference as the module part.
  const std::string module = ref.substr(0, dash);
  const std::string section = dash == std::string::npos ? "" : ref.substr(dash + 1);
  return "v" + TwoDigits(module) + TwoDigits(section);
}

}  // namespace links
