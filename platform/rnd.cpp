/*
 * Draws each value by adding a fixed step to a 64-bit state, mixing the result and keeping its top
 * 24 bits. Reseeding XORs a mixed seed into the state, and a negative Rnd argument mixes that seed
 * alone. One static generator serves the free functions.
 */
#include "platform/rnd.h"

#include <bit>

namespace platform {
namespace {

constexpr double kScale = 1.0 / 16777216.0;  // 2^-24

// A bijective 64-bit mixer: every state bit affects every output bit.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits and scales them by 2^-24. For example, bits >> 40 == 8388608 gives 0.5,
// and the largest value, 16777215, gives just under 1.
double Fraction(std::uint64_t bits) { return static_cast<double>(bits >> 40) * kScale; }

// -0.0 and 0.0 are the same seed.
std::uint64_t SeedBits(double seed) { return std::bit_cast<std::uint64_t>(seed + 0.0); }

}  // namespace

double RandomGenerator::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  last_ = Fraction(Mix(state_));
  return last_;
}

void RandomGenerator::Randomize(double seed) {
  state_ ^= Mix(SeedBits(seed) ^ 0xD1B54A32D192ED03ULL);
}

double RandomGenerator::ForSeed(double seed) {
  return Fraction(Mix(Mix(SeedBits(seed)) + 0x9E3779B97F4A7C15ULL));
}

double RandomGenerator::Rnd(double x) {
  if (x < 0) {
    last_ = ForSeed(x);
    return last_;
  }
  if (x == 0) return last_;
  return Next();
}

RandomGenerator& Generator() {
  static RandomGenerator generator;
  return generator;
}

double Rnd() { return Generator().Next(); }
double Rnd(double x) { return Generator().Rnd(x); }
void Randomize(double seed) { Generator().Randomize(seed); }

}  // namespace platform
