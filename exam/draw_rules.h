// How one random value becomes a drawn number.
#pragma once

namespace exam {

// r (a 24-bit fraction in [0, 1)) as a whole number 1 to count: r x count + 0.5 + 10^-12
// rounded half to even, which is floor(r x count) + 1.
int DrawnNumber(double r, int count);

}  // namespace exam
