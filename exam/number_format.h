// Fixed-point formatting as the format masks "###0", "###0.0", "0.000" write numbers.
#pragma once

#include <string>

namespace exam {

// value with that many digits (0 to 4 in use) after a point, rounded half away from zero on its
// 15-digit decimal form; at least one digit before the point, no group separators, a leading "-"
// for a negative value that does not round to zero.
std::string FormatDecimals(double value, int decimals);

}  // namespace exam
