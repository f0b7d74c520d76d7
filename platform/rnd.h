// The pseudo-random generator of the exam draw and of the numeric variables.
#pragma once

#include <cstdint>

namespace platform {

// Values are multiples of 2^-24 in [0, 1). Reseeding mixes the seed into the running state, so
// the sequence goes on rather than restarting; a negative argument to Rnd gives a value that
// depends on that argument alone.
class RandomGenerator {
 public:
  RandomGenerator() = default;
  // The next value of the sequence.
  double Next();
  // Mixes seed into the running state.
  void Randomize(double seed);
  // The value belonging to seed alone; leaves the running state as it is.
  static double ForSeed(double seed);
  // Rnd(x): negative x gives ForSeed(x), zero the last value given, positive the next value.
  double Rnd(double x);

 private:
  std::uint64_t state_ = 0x5DEECE66DULL;
  double last_ = 0;
};

// The process-wide generator the forms draw from.
RandomGenerator& Generator();
double Rnd();
double Rnd(double x);
void Randomize(double seed);

}  // namespace platform
