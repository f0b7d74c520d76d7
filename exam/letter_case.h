// Letter case of the characters the course's texts and a student's answers may hold: Latin,
// Greek and Cyrillic letters, so that "ω" and "Ω" or "é" and "É" compare equal.
#pragma once

#include <string>
#include <string_view>

namespace exam {

// The capital of a small letter; any other character unchanged (also where the capital would
// be more than one character, as for "ß").
char32_t UpperCaseOf(char32_t c);

// The characters of UTF-8 text, each in upper case.
std::u32string UpperChars(std::string_view text);

}  // namespace exam
