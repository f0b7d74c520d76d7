// Reading and writing the texts and numbers that the marker passes around: blanks trimmed,
// letter case folded, numbers read from text the way the exam reads them, halves rounded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exam {

// The text with the blanks at both ends removed (tabs and other characters stay).
std::string TrimBlanks(std::string_view text);

// The text in upper case (ASCII letters only; other bytes unchanged).
std::string UpperCase(std::string_view text);

// Equal when compared without regard to letter case.
bool SameText(std::string_view a, std::string_view b);

// 1-based position of what in text from the first character, ignoring letter case; 0 when not
// found. An empty what is found at 1 in any text.
std::size_t FindText(std::string_view text, std::string_view what);

// The number at the start of a text: blanks anywhere are skipped, then an optional sign, digits
// with one point and an optional exponent; reading stops at the first other character. A text
// without such a number reads as 0.
double LeadingNumber(std::string_view text);

// A whole text read as a decimal number: blanks at either end allowed, an optional sign, digits
// with at most one point, an optional exponent ("E" or "e" and a whole number with an optional
// sign). nullopt when the text is not such a number or its value is too large to compute with.
std::optional<double> ReadDecimal(std::string_view text);

// Rounds to a whole number with a half going to the even neighbour.
double RoundHalfEven(double value);

// A number as its plain decimal text: a whole value as its digits, otherwise up to 15
// significant digits without trailing zeros.
std::string NumberText(double value);

}  // namespace exam
