// Module 21 (bipolar and field-effect transistors): typical wrong answers and right answers in
// other notations against the module's key, as the marker marks them.
#include <gtest/gtest.h>

#include "tests/modules/verdicts.h"

namespace modules::keytest {
namespace {

// Rows give question, typed answer, expected verdict and, for computed questions, the drawn
// values. For question 14 with 100 and 4, the right 4.1 mA is 4 + 100 / 1000, with the first value
// in microamperes and the second in milliamperes. The wrong answers trace to single slips: 4 is
// the collector current alone, 3.9 is 4 - 0.1, and 104 is 100 + 4 with the units mixed. For
// question 16 with 50 and 50, 2.5 = 50 * 50 / 1000, while 2.55 uses 51 as the factor.
TEST(Verdicts21, TypicalAnswers) {
  // For question 17 with 40, the right 0.975 is 40 / 41. For question 18 with 0.95, 19 = 0.95 /
  // 0.05, while 20 = 1 / 0.05. For question 53 with 500 and 5, the right 40 is 20 * log10(100) and
  // the wrong 20 is 10 * log10(100). Question 51 asks for the unit's name, so "dB", "dBm" and
  // "dBV" are all wrong. For question 34, 18 and 1800 show that an answer with an extra or missing
  // digit is not taken for 180.
  ExpectVerdicts(21, {
                         {5, "collector", kRight},
                         {5, "emitter", kWrong},
                         {7, "NPN", kRight},
                         {7, "an npn transistor", kRight},
                         {7, "PNP", kWrong},
                         {13, "beta", kRight},
                         {13, "hFE", kRight},
                         {13, "alpha", kWrong},
                         {14, "4.1", kRight, {100, 4}},
                         {14, "4.1 mA", kRight, {100, 4}},
                         {14, "4", kWrong, {100, 4}},    // the collector current alone
                         {14, "3.9", kWrong, {100, 4}},  // the base current taken away
                         {14, "104", kWrong, {100, 4}},  // microamperes added to milliamperes
                         {16, "2.5", kRight, {50, 50}},
                         {16, "2.55", kWrong, {50, 50}},  // the emitter current, (beta + 1) I_B
                         {17, "0.975", kRight, {40}},
                         {17, "1", kWrong, {40}},
                         {18, "19", kRight, {0.95f}},
                         {18, "20", kWrong, {0.95f}},  // 1 / (1 - alpha)
                         {24, "Q", kRight},
                         {24, "quiescent point", kRight},
                         {24, "operating", kWrong},
                         {34, "180", kRight},
                         {34, "180 degrees", kRight},
                         {34, "90", kWrong},
                         {34, "360", kWrong},
                         {34, "0", kWrong},
                         {35, "12.5", kRight, {2}},
                         {35, "12.5 ohm", kRight, {2}},
                         {35, "12.5 ohms", kRight, {2}},
                         {35, "50", kWrong, {2}},  // 25 mV times the current
                         {45, "follower", kRight},
                         {45, "buffer", kWrong},
                         {51, "decibel", kRight},
                         {51, "dB", kWrong},  // the name in full is asked
                         {51, "decibels", kRight},
                         {51, "bel", kWrong},
                         {51, "neper", kWrong},
                         {52, "cutoff", kRight},
                         {52, "cut-off", kRight},
                         {52, "half-power", kRight},
                         {52, "-3 dB frequency", kRight},
                         {52, "3dB point", kRight},
                         {52, "30 dB", kWrong},
                         {52, "corner frequencies", kRight},
                         {52, "resonant", kWrong},
                         {52, "midband", kWrong},
                         {53, "40", kRight, {500, 5}},
                         {53, "40 dB", kRight, {500, 5}},
                         {53, "20", kWrong, {500, 5}},   // ten times the logarithm
                         {53, "100", kWrong, {500, 5}},  // the plain ratio
                         {54, "20", kRight, {2, 20}},
                         {54, "40", kWrong, {2, 20}},  // twenty times the logarithm
                         {62, "gate", kRight},
                         {62, "drain", kWrong},
                         {69, "saturation", kRight},
                         {69, "saturated", kRight},
                         {69, "cutoff", kWrong},
                         {69, "active", kWrong},
                         {70, "cutoff", kRight},
                         {70, "cut-off", kRight},
                         {70, "cut off", kRight},
                         {70, "saturation", kWrong},
                         {7, "N-P-N", kRight},
                         {7, "P-N-P", kWrong},
                         {34, "18", kWrong},  // a digit more or less is another number
                         {34, "1800", kWrong},
                         {51, "dBm", kWrong},
                         {51, "dBV", kWrong},
                         {62, "G", kRight},
                         {53, "40 decibels", kRight, {500, 5}},
                         {53, "40 dB", kRight, {500, 5}},
                         {53, "40 dBm", kWrong, {500, 5}},
                         {35, "12.5 \u03A9", kRight, {2}},
                         {35, "12.5 k ohm", kWrong, {2}},
                     });
}

// Rows name a question, a wrong formula in its variables A, B and C, and the mistake. Dividing
// log(x) by log(10) gives the base-ten logarithm whatever base log uses. For question 54 with 2
// and 20, the first rejected formula gives 20 * log10(100) = 40, which is the wrong answer listed
// above. The second gives 10 * log10(0.1) = -10.
TEST(Verdicts21, MisconceptionsOverTheWholeRange) {
  // The rows for question 17 hold constants and no variables, so the same wrong value, 1 or 0.99,
  // is rejected whatever is drawn. Question 36 lists two formulas, so both forms of the r'e slip
  // are rejected. Question 35's 25 * A gives 50 for the value 2, which matches the wrong answer in
  // the typical rows.
  ExpectRejected(21, {
                         {14, "B", "the collector current alone"},
                         {14, "B - A / 1000", "the base current taken away"},
                         {15, "A / B", "milliamperes divided by microamperes"},
                         {16, "(A + 1) * B / 1000", "the emitter current"},
                         {17, "1", "alpha taken as 1"},
                         {18, "1 / (1 - A)", "beta + 1"},
                         {25, "A * B / (B + C)", "the other resistor of the divider"},
                         {26, "A / B", "the base-emitter drop left out"},
                         {27, "A - B * C", "the emitter resistor left out"},
                         {35, "25 * A", "25 mV times the current"},
                         {36, "A * B", "r'e taken as 25 ohms per milliampere"},
                         {37, "A / B", "kilohms divided by ohms"},
                         {38, "A + B", "the gains added"},
                         {39, "A + B", "the gains added"},
                         {53, "10 * log(A / B) / log(10)", "ten times the logarithm"},
                         {54, "20 * log(1000 * A / B) / log(10)", "twenty times the logarithm"},
                         {54, "10 * log(A / B) / log(10)", "watts divided by milliwatts"},
                         {55, "10 ^ (A / 10)", "the power ratio"},
                         {63, "A * (1 - B / C)", "the square left out"},
                         {17, "0.99", "the rote 0.99"},
                         {36, "40 * A / B", "r'e taken as 25 mV times the current"},
                     });
}

}  // namespace
}  // namespace modules::keytest
