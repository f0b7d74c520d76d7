// The set-up dialog's reading of its two entries.
#pragma once

#include <optional>
#include <string>

namespace exam {

// The entry as a whole number, rounded half to even; nullopt when it is not a number or the
// rounded number does not fit a 32-bit signed integer.
std::optional<int> WholeEntry(const std::string& text);

// QSTOASK from its entry: 1 to 30 kept, other numbers 30, no number leaves current.
int QuestionsFromEntry(const std::string& text, int current);
// TestTime from its entry: 3 to 90 kept, 2 or less 3, 91 or more 90, no number leaves current.
int MinutesFromEntry(const std::string& text, int current);

}  // namespace exam
