// The generator of the exam draw and the numeric variables.
#include "platform/rnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using platform::RandomGenerator;

// 16777216 is 2 to the 24th. A value passes only if it lies in [0, 1) and is a whole multiple of 2
// to the minus 24th.
bool IsFraction24(double r) {
  double scaled = r * 16777216.0;
  return r >= 0 && r < 1 && scaled == std::floor(scaled);
}

// 100000 draws over ten tenths: each bucket must hold 10000 within 1000.
TEST(Rnd, GivesEvenlySpread24BitFractions) {
  RandomGenerator g;
  std::array<int, 10> buckets{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    double r = g.Next();
    ASSERT_TRUE(IsFraction24(r)) << r;
    ++buckets[static_cast<int>(r * 10)];
  }
  for (int count : buckets) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

// Fifty reseeds with one seed give fifty distinct values, so each reseed continues the sequence
// instead of restarting it.
TEST(Rnd, ReseedingWithTheSameSeedDoesNotRestartTheSequence) {
  RandomGenerator g;
  std::set<double> values;
  for (int i = 0; i < 50; ++i) {
    g.Randomize(15500);  // the draw reseeds like this many times within one second
    values.insert(g.Next());
  }
  EXPECT_EQ(values.size(), 50u);
}

TEST(Rnd, ReseedingChangesWhatFollows) {
  RandomGenerator a, b;
  a.Randomize(500);
  b.Randomize(1000);
  EXPECT_NE(a.Next(), b.Next());
}

// A negative seed's value does not depend on what the generator drew or was seeded with, and it
// equals the static ForSeed. The four seeds give four values.
TEST(Rnd, ANegativeSeedGivesAValueOfItsOwn) {
  RandomGenerator fresh, used;
  for (int i = 0; i < 7; ++i) used.Next();
  used.Randomize(3000);
  std::set<double> distinct;
  for (double seed : {-37781.0, -37782.0, -1.0, -86400.0}) {
    double r = fresh.Rnd(seed);
    EXPECT_TRUE(IsFraction24(r));
    EXPECT_EQ(used.Rnd(seed), r);
    EXPECT_EQ(RandomGenerator::ForSeed(seed), r);
    distinct.insert(r);
  }
  EXPECT_EQ(distinct.size(), 4u);
}

// Rnd with a negative seed does not advance the sequence. Rnd(0) then repeats the last value
// drawn.
TEST(Rnd, ASeededValueLeavesTheSequenceAlone) {
  RandomGenerator a, b;
  a.Rnd(-5);
  EXPECT_EQ(a.Next(), b.Next());
  EXPECT_EQ(a.Rnd(0), b.Rnd(0));  // zero repeats the last value
}

// Seeds -1 to -50000 fall into five fifths, each within 500 of 10000.
TEST(Rnd, NegativeSeedsAreEvenlySpread) {
  std::array<int, 5> buckets{};
  for (int seed = 1; seed <= 50000; ++seed)
    ++buckets[static_cast<int>(RandomGenerator::ForSeed(-seed) * 5)];
  for (int count : buckets) EXPECT_NEAR(count, 10000, 500);
}

}  // namespace
