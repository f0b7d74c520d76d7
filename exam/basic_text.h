// Text and number rules the exam program's forms share: blanks trimmed as the bank's entries
// need, whole numbers rounded half to even, and the two ways a text is read as a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exam {

// The text without its leading and trailing blanks (spaces only, as the bank pads with them).
std::string Trim(std::string_view text);

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double value);

// The whole text as a decimal number: optional sign, digits with an optional point and
// fraction, an optional exponent, blanks allowed around; nullopt for anything else or "".
std::optional<double> NumberOf(std::string_view text);

// The number at the start of the text (leading blanks skipped); 0 when there is none.
double LeadingNumber(std::string_view text);

// The value of a text of decimal digits only; nullopt for any other text or a value beyond int.
std::optional<int> DigitsValue(std::string_view digits);

// The decimal digits of a whole number.
std::string Digits(std::int64_t value);

}  // namespace exam
