/*
 * Maps one random fraction to a drawn number.
 */
#include "exam/draw_rules.h"

#include "exam/basic_text.h"

namespace exam {

int DrawnNumber(double r, int count) {
  // If r x count = 2, this gives 2.500000000001, which rounds to 3; without the 10^-12, half-even
  // rounding would give 2.
  return static_cast<int>(RoundHalfEven(r * count + 0.5 + 0.000000000001));
}

}  // namespace exam
