// Module 22 (operational amplifiers and oscillators): typical wrong answers and right answers in
// other notations against the module's key, as the marker marks them.
#include <gtest/gtest.h>

#include "tests/modules/verdicts.h"

namespace modules::keytest {
namespace {

// Rows give question, typed answer, expected verdict and drawn values. For question 12 with 1 and
// 10, the inverting gain 10 / 1 = 10 is right with or without its minus sign. The wrong 11 is 1 +
// 10 / 1, the non-inverting gain. Question 16 with the same values reverses this: 11 is right and
// 10 is wrong. For question 13 with 10, 100 and 0.5, the right answer is 100 / 10 * 0.5 = 5, and
// 5.5 = 11 * 0.5 is wrong.
TEST(Verdicts22, TypicalAnswers) {
  // For question 29 with 12 and 50, the right 2 is 12 * 10 / (50 + 10), and the wrong 10 is 12 *
  // 50 / 60, with the resistors swapped. For question 40 with 8 and 10, 1989 is 1000000 / (2 * pi
  // * 80) = 1989.4. "Hz" or "hertz" may follow it, but kHz and MHz change the value and are wrong.
  // Question 44's answer is in kHz, so "100 Hz" and "100 MHz" are wrong.
  ExpectVerdicts(22, {
                         {6, "open", kRight},
                         {6, "open-loop gain", kRight},
                         {6, "closed", kWrong},
                         {7, "negative", kRight},
                         {7, "negative feedback", kRight},
                         {7, "positive", kWrong},
                         {10, "virtual", kRight},
                         {10, "virtual ground", kRight},
                         {10, "zero", kWrong},
                         {11, "180", kRight, {10}},
                         {11, "180 degrees", kRight, {10}},
                         {11, "90", kWrong, {10}},
                         {11, "360", kWrong, {10}},
                         {11, "0", kWrong, {10}},
                         {12, "10", kRight, {1, 10}},
                         {12, "-10", kRight, {1, 10}},
                         {12, "11", kWrong, {1, 10}},  // the non-inverting gain
                         {13, "5", kRight, {10, 100, 0.5f}},
                         {13, "5 V", kRight, {10, 100, 0.5f}},
                         {13, "-5", kRight, {10, 100, 0.5f}},
                         {13, "5.5", kWrong, {10, 100, 0.5f}},  // the non-inverting gain
                         {13, "0.05", kWrong, {10, 100, 0.5f}},
                         {16, "11", kRight, {1, 10}},
                         {16, "10", kWrong, {1, 10}},  // the inverting gain
                         {20, "follower", kRight},
                         {20, "voltage follower", kRight},
                         {20, "buffer", kRight},
                         {20, "inverter", kWrong},
                         {24, "4", kRight, {1, 5}},
                         {24, "6", kWrong, {1, 5}},  // the sum
                         {28, "Schmitt", kRight},
                         {28, "Schmitt trigger", kRight},
                         {28, "Schmidt", kRight},
                         {28, "comparator", kWrong},
                         {29, "2", kRight, {12, 50}},
                         {29, "2 V", kRight, {12, 50}},
                         {29, "10", kWrong, {12, 50}},  // the two resistors swapped
                         {34, "integrator", kRight},
                         {34, "differentiator", kWrong},
                         {39, "low-pass", kRight},
                         {39, "lowpass filter", kRight},
                         {39, "high-pass", kWrong},
                         {39, "band-pass", kWrong},
                         {42, "slew", kRight},
                         {42, "slew rate", kRight},
                         {42, "bandwidth", kWrong},
                         {43, "offset", kRight},
                         {43, "bias", kWrong},
                         {47, "positive", kRight},
                         {47, "regenerative feedback", kRight},
                         {47, "negative", kWrong},
                         {51, "Wien", kRight},
                         {51, "Wien-bridge", kRight},
                         {51, "Wien bridge oscillator", kRight},
                         {51, "Colpitts", kWrong},
                         {51, "phase-shift", kWrong},
                         {51, "3", kWrong},
                         {55, "crystal", kRight},
                         {55, "a quartz crystal", kRight},
                         {55, "capacitor", kWrong},
                         {60, "astable", kRight},
                         {60, "free-running", kRight},
                         {60, "monostable", kWrong},
                         {60, "bistable", kWrong},
                         // A number with its unit: the question's units, or their spelling; another
                         // prefix is wrong.
                         {40, "1989", kRight, {8, 10}},
                         {40, "1989 Hz", kRight, {8, 10}},
                         {40, "1989 hertz", kRight, {8, 10}},
                         {40, "1989 kHz", kWrong, {8, 10}},
                         {40, "1989kHz", kWrong, {8, 10}},
                         {40, "1989 MHz", kWrong, {8, 10}},
                         {44, "100 kHz", kRight, {1, 10}},
                         {44, "100 kilohertz", kRight, {1, 10}},
                         {44, "100 Hz", kWrong, {1, 10}},
                         {44, "100 MHz", kWrong, {1, 10}},
                     });
}

// Rows name a question, a wrong formula in the variables A, B and C, and the mistake. The formulas
// reproduce the wrong typical answers: question 29's A * B / (10 + B) gives 10 for 12 and 50, and
// question 12's 1 + B / A gives 11 for 1 and 10. Question 44's 1000 * A * B gives 10000 for 1 and
// 10, against the right 100.
TEST(Verdicts22, MisconceptionsOverTheWholeRange) {
  // In the formulas for questions 56 and 57, the factors 1E-6 and 1E-9 scale the variables, and
  // the last division by 1000 scales the result. The scaling therefore lives in the formula rather
  // than in the variables.
  ExpectRejected(
      22, {
              {12, "1 + B / A", "the non-inverting gain"},
              {13, "(1 + B / A) * C", "the non-inverting gain"},
              {16, "B / A", "the inverting gain"},
              {17, "B / A * C", "the inverting gain"},
              {23, "A + B + C", "the feedback resistor's gain left out"},
              {24, "A + B", "the sum"},
              {29, "A * B / (10 + B)", "the two resistors swapped"},
              {29, "A * 10 / B", "a ratio of the resistors"},
              {40, "1000000 / (A * B)", "2 pi left out"},
              {44, "1000 * A * B", "the gain multiplied"},
              {45, "1000 * A / B", "2 pi left out"},
              {48, "A + B", "the gain and the fraction added"},
              {53, "1000000 / (2 * 3.14159265358979 * A * B)", "the square root of 6 left out"},
              {52, "1000 / (A * B)", "2 pi left out"},
              {56, "1 / (2 * 3.14159265358979 * sqrt(C * 1E-6 * (A + B) * 1E-9)) / 1000",
               "the capacitors taken in parallel"},
              {57, "1 / (2 * 3.14159265358979 * sqrt(A * 1E-6 * C * 1E-9)) / 1000",
               "one inductor only"},
              {61, "1440 / ((A + B) * C)", "R_B counted once"},
          });
}

}  // namespace
}  // namespace modules::keytest
