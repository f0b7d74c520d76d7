// Answers to a module's bank questions run through the module's own answer key and the exam's
// own matching, as the marker marks them: a table per module of typical wrong answers and of
// right answers in other notations, each with the verdict a teacher gives.
#pragma once

#include <string>
#include <vector>

#include "exam/key_expression.h"

namespace modules::keytest {

inline constexpr bool kRight = true;
inline constexpr bool kWrong = false;

struct Verdict {
  int Question;        // bank number
  std::string Answer;  // a choice question's bank letter "(b)"; the typed answer; for a
                       // two-answer question the first box's answer
  bool Right;
  exam::KeyVariables Vars = {};  // the drawn values of a numeric question's variables
  std::string Second = "";       // a two-answer question's second box
};

// A wrong idea a student applies to a numeric question, written in the key's own language: over
// every draw of the question's variables, its value must be marked wrong.
struct Misconception {
  int Question;
  const char* Value;  // e.g. "A * B" for a product where a sum is asked
  const char* What;
};

// Checks every row against the module's key and bank, naming the rows that are marked otherwise.
void ExpectVerdicts(int module, const std::vector<Verdict>& rows);

// Checks that each misconception's value, typed to six digits, is wrong in every draw.
void ExpectRejected(int module, const std::vector<Misconception>& rows);

}  // namespace modules::keytest
