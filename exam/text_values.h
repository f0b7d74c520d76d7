// Text comparisons of the marker, without regard to letter case, and numbers as plain text.
#pragma once

#include <string>
#include <string_view>

#include "exam/basic_text.h"

namespace exam {

// The text in upper case, letter by letter (see UpperCaseOf).
std::string UpperCase(std::string_view text);

// Equal when compared without regard to letter case.
bool SameText(std::string_view a, std::string_view b);

// 1-based position, counted in characters, of what in text, ignoring letter case; 0 when not
// found. An empty what is found at 1.
std::size_t FindText(std::string_view text, std::string_view what);

// A number as its plain decimal text: a whole value as its digits, otherwise up to 15
// significant digits without trailing zeros.
std::string NumberText(double value);

}  // namespace exam
