// One entry of the marker's answer key: empty until produced, then a text or a whole number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace exam {

using KeyEntry = std::variant<std::monostate, std::int64_t, std::string>;

// The entry as text: a number as its decimal digits, an empty entry as "".
std::string KeyText(const KeyEntry& entry);

// The entry read as a number for the band test: a never-produced entry is 0; nullopt when the
// entry's text is not a number.
std::optional<double> KeyNumber(const KeyEntry& entry);

}  // namespace exam
