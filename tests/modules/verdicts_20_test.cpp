// Module 20 (semiconductor diodes and power supplies): typical wrong answers and right answers in
// other notations against the module's key, as the marker marks them.
#include <gtest/gtest.h>

#include "tests/modules/verdicts.h"

namespace modules::keytest {
namespace {

// Each row gives a question of module 20, the typed answer, the verdict the marker must give and,
// for questions with drawn numbers, the values of their variables in order. For question 24 with
// 12 and 2.2, the right 5.14 is (12 - 0.7) / 2.2 = 11.3 / 2.2 = 5.136, rounded. The wrong 5.45 is
// 12 / 2.2, which is the result with the 0.7 V drop left out. Question 25 with 12 keeps the same
// drop: 12 - 0.7 = 11.3 volts.
TEST(Verdicts20, TypicalAnswers) {
  ExpectVerdicts(20, {
                         {7, "intrinsic", kRight},
                         {7, "extrinsic", kWrong},
                         {8, "doping", kRight},
                         {8, "diffusion", kWrong},
                         {12, "leakage", kRight},
                         {12, "leakage current", kRight},
                         {12, "reverse saturation current", kRight},
                         {12, "zener current", kWrong},
                         {12, "forward current", kWrong},
                         {14, "forward", kRight},
                         {14, "reverse", kWrong},
                         {22, "cathode", kRight},
                         {22, "anode", kWrong},
                         {23, "anode", kRight},
                         {23, "cathode", kWrong},
                         {24, "5.14", kRight, {12, 2.2f}},
                         {24, "5.14 mA", kRight, {12, 2.2f}},
                         {24, "5.45", kWrong, {12, 2.2f}},  // the diode's drop left out
                         // Resistances with the unit, singular or plural.
                         {27, "5", kRight, {5}},
                         {27, "5 ohms", kRight, {5}},
                         {27, "5 ohm", kRight, {5}},
                         {27, "5ohms", kRight, {5}},
                         {27, "125", kWrong, {5}},  // 25 mV times the current
                         {74, "350", kRight, {9, 2, 20}},
                         {74, "350 ohm", kRight, {9, 2, 20}},
                         {74, "450", kWrong, {9, 2, 20}},  // the LED's drop left out
                         {29, "60", kRight, {60}},
                         {29, "120", kWrong, {60}},  // a full-wave rectifier's pulses
                         // A turns ratio is usually written with ":1".
                         {38, "10", kRight, {120, 12}},
                         {38, "10:1", kRight, {120, 12}},
                         {38, "1:10", kWrong, {120, 12}},
                         {38, "0.1", kWrong, {120, 12}},
                         {45, "bridge", kRight},
                         {45, "a bridge rectifier", kRight},
                         {45, "center-tapped", kWrong},
                         {45, "full-wave", kWrong},
                         {45, "4", kWrong},
                         {49, "120", kRight, {60}},
                         {49, "60", kWrong, {60}},
                         {55, "capacitor", kRight},
                         {55, "a filter capacitor", kRight},
                         {55, "inductor", kWrong},
                         {55, "resistor", kWrong},
                         {57, "(c)", kRight},
                         {57, "(a)", kWrong},
                         {58, "5", kRight, {1, 20}},
                         {58, "5%", kRight, {1, 20}},
                         {58, "0.05", kWrong, {1, 20}},
                         {64, "zener", kRight},
                         {64, "a Zener diode", kRight},
                         {64, "LED", kWrong},
                         {64, "varactor", kWrong},
                         {73, "(b)", kRight},
                         {73, "(a)", kWrong},
                         // A number with the unit the question asks for, in any of its usual
                         // spellings; another prefix or another unit is wrong.
                         {27, "5 \u03A9", kRight, {5}},
                         {27, "5 kohm", kWrong, {5}},
                         {24, "5.14 A", kWrong, {12, 2.2f}},
                         {24, "5.14 uA", kWrong, {12, 2.2f}},
                         {24, "5.14 milliamps", kRight, {12, 2.2f}},
                         {26, "31.62 times", kRight, {90}},
                         {26, "31.62", kRight, {90}},
                         {58, "5 percent", kRight, {1, 20}},
                         {58, "5 V", kWrong, {1, 20}},
                         {25, "11.3 volts", kRight, {12}},
                         {25, "11.3 mV", kWrong, {12}},
                         {29, "60 pulses", kRight, {60}},
                         {49, "120 ripple peaks", kRight, {60}},
                     });
}

// Each row pairs a question with a wrong formula in that question's variables, where A, B and C
// take the values in the order the rows above list them, plus the mistake it stands for. The
// marker is expected to reject what the formula yields. As a check, question 24's A / B with 12
// and 2.2 gives 5.45, which is the answer marked wrong above. Question 27's 25 * A with 5 gives
// the 125 also marked wrong there.
TEST(Verdicts20, MisconceptionsOverTheWholeRange) {
  // Question 35 lists both (A - 0.7) * sqrt(2) and (A - 0.7) * 1.414, so the mistake is rejected
  // whether the root is written out or rounded. Question 29 rejects 2 * A, which is 120 for 60,
  // while question 49 rejects A itself, because there 120 is the right value. Rows without drawn
  // values in the list above, such as 15 and 65, name their variables by letter only.
  ExpectRejected(20, {
                         {15, "2 * (A - 20) / 10", "doubling taken as adding"},
                         {24, "A / B", "the diode's drop left out"},
                         {25, "A", "the diode's drop left out"},
                         {26, "10 * A / 60", "tenfold taken as proportional"},
                         {29, "2 * A", "a full-wave rectifier's pulses"},
                         {34, "A / sqrt(2)", "divided by the square root of 2"},
                         {35, "A * sqrt(2)", "the diode's drop left out"},
                         {36, "2 * A / 3.14159265", "the full-wave average"},
                         {37, "A * B", "the ratio multiplied"},
                         {38, "B / A", "the ratio upside down"},
                         {46, "A - 0.7", "one diode's drop"},
                         {46, "A", "the diodes' drop left out"},
                         {47, "A / 3.14159265", "the half-wave average"},
                         {48, "A - 0.7", "the whole secondary"},
                         {48, "A / 2 - 1.4", "two diodes' drop"},
                         {48, "A / 2", "the diode's drop left out"},
                         {49, "A", "the line frequency"},
                         {56, "A / (0.06 * B)", "the line frequency for the ripple's"},
                         {58, "A / B", "a fraction, not per cent"},
                         {59, "A / B", "the ratio upside down"},
                         {65, "1000 * A / C", "the zener voltage left out"},
                         {65, "1000 * B / C", "the zener voltage for the drop"},
                         {66, "1000 * (A - 9.1) / B", "the load current left out"},
                         {74, "1000 * A / C", "the LED's drop left out"},
                         {27, "25 * A", "25 mV times the current"},
                         {35, "(A - 0.7) * sqrt(2)", "the drop taken off the rms value"},
                         {35, "(A - 0.7) * 1.414", "the drop taken off the rms value"},
                     });
}

}  // namespace
}  // namespace modules::keytest
