// Number formats of the answer key: masks such as "###0", "###0.0", "###0.000" and "0.000".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exam {

// The value written with a mask of "#" and "0" digits and at most one ".": as many digits after
// the point as the mask has "0" there, rounded with halves away from zero; at least as many
// digits before it as the mask has "0" there (one for "###0"), no group separators; a leading
// "-" for a negative value that does not round to zero. The value is first taken to 15
// significant digits, so 2.675 written with two decimals gives 2.68 as a reader expects.
// nullopt for a mask of another form or a value that is not finite.
std::optional<std::string> FormatWithMask(double value, std::string_view mask);

}  // namespace exam
