#include <gtest/gtest.h>

#include <set>

#include "exam/draw_rules.h"
#include "exam_fixture.h"
#include "platform/rnd.h"

namespace exam {
namespace {

using testing::ExamFixture;

TEST(Draw, RandomValueBecomesAWholeNumberFromOneToCount) {
  EXPECT_EQ(DrawnNumber(0.5, 60), 31);
  EXPECT_EQ(DrawnNumber(0.99999994, 60), 60);
  EXPECT_EQ(DrawnNumber(0, 60), 1);
  EXPECT_EQ(DrawnNumber(0.2, 5), 2);  // an exact half is lifted, not rounded to even
  EXPECT_EQ(DrawnNumber(1 - 1.0 / (1 << 24), 5), 5);
}

// Checks the rows of a drawn exam: distinct bank numbers within 1 to N, each a permutation.
void ExpectSoundDraw(const Grid& grid, int questions, int bankSize) {
  ASSERT_EQ(static_cast<int>(grid.size()), questions + 1);
  std::set<int> drawn;
  for (int q = 1; q <= questions; ++q) {
    const int k = static_cast<int>(grid[q][slot::BankNumber].Number());
    EXPECT_GE(k, 1);
    EXPECT_LE(k, bankSize);
    drawn.insert(k);
    std::set<int> order;
    for (int p = 1; p <= 5; ++p) order.insert(static_cast<int>(grid[q][p].Number()));
    EXPECT_EQ(order, (std::set<int>{1, 2, 3, 4, 5})) << "row " << q;
    for (int s = 6; s < slot::Count; ++s)
      if (s != slot::Kind) {
        EXPECT_TRUE(grid[q][s].Empty()) << "row " << q << " slot " << s;
      }
  }
  EXPECT_EQ(static_cast<int>(drawn.size()), questions);
  for (int s = 0; s < slot::Count; ++s) EXPECT_TRUE(grid[0][s].Empty());
}

TEST(Draw, ThirtyDistinctQuestionsWithShuffledChoices) {
  ExamFixture f(60);
  f.StartExam(30, 45);
  ExpectSoundDraw(f.exam.ExamGrid, 30, 60);
  EXPECT_EQ(f.exam.TotalQs, 60);
  EXPECT_EQ(f.exam.CurQ, 1);
  EXPECT_EQ(f.exam.lblTime.Caption, "  45");
  EXPECT_EQ(f.exam.MinutesLeft, 45);
  EXPECT_EQ(f.exam.StartTime, 36000);
  EXPECT_TRUE(f.exam.Timer1.IsEnabled());
  EXPECT_EQ(f.exam.Caption, "Vandor Practice Exam - Module 23");
  EXPECT_EQ(f.exam.lblChNo.Caption, "23");
}

TEST(Draw, ReseedingWithinOneSecondStillReachesEveryQuestion) {
  // A bank of exactly 30 forces the last draws to be retried many times in the same second:
  // a generator that restarted on each reseed would never finish.
  ExamFixture f(30);
  f.StartExam(30);
  ExpectSoundDraw(f.exam.ExamGrid, 30, 30);
}

TEST(Draw, SameGeneratorStateAndClockGiveTheSameDrawOfVariedRows) {
  Grid first;
  {
    ExamFixture f(60);
    f.StartExam(30);
    first = f.exam.ExamGrid;
  }
  ExamFixture f(60);  // the platform restarts the generator; the clock is 10:00:00 again
  f.platform.Advance(0);
  f.StartExam(30);
  // Same start, same state: the draw is repeatable from the generator's state ...
  EXPECT_EQ(first, f.exam.ExamGrid);
  // ... while the reseeds themselves move the sequence on: rows differ from one another.
  std::set<std::vector<double>> orders;
  for (int q = 1; q <= 30; ++q) {
    std::vector<double> order;
    for (int p = 1; p <= 5; ++p) order.push_back(f.exam.ExamGrid[q][p].Number());
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 10u);
}

// Row 1 of an exam drawn from a fresh generator when every draw is reseeded with seed.
GridRow FirstRowDrawnWithSeed(double seed, int bankSize) {
  platform::RandomGenerator generator;  // the state the program starts from
  const auto draw = [&](int count) {
    generator.Randomize(seed);
    return DrawnNumber(generator.Next(), count);
  };
  GridRow row;
  row[slot::BankNumber] = draw(bankSize);
  for (int k = 1; k <= 5; ++k) {
    int position = 0;
    do {
      position = draw(5);
    } while (!row[position].IsZero());
    row[position] = k;
  }
  return row;
}

// Every draw is reseeded with (s + 1) x 500 from the clock's seconds s, whatever the hour and
// minute and however far into the second.
TEST(Draw, EveryDrawIsReseededFromTheSecondsOfTheClock) {
  for (double timeOfDay : {36000.0, 36007.5, 49259.9, 49200.2}) {
    const int seconds = static_cast<int>(timeOfDay) % 60;
    SCOPED_TRACE(seconds);
    ExamFixture f(60);
    f.platform.SetTimeOfDay(timeOfDay);
    f.StartExam(1);
    const GridRow expected = FirstRowDrawnWithSeed((seconds + 1) * 500.0, 60);
    for (int s = slot::BankNumber; s <= 5; ++s) EXPECT_EQ(f.exam.ExamGrid[1][s], expected[s]) << s;
  }
}

TEST(Draw, OneQuestionExamAndTheFirstHint) {
  ExamFixture f(60);
  for (int k = 1; k <= 60; ++k)
    f.bank->Strings[EntryId(k, entry::Section)] = k % 2 ? " 23-16 " : "23-2";
  f.StartExam(1);
  ExpectSoundDraw(f.exam.ExamGrid, 1, 60);
  const int k = static_cast<int>(f.exam.ExamGrid[1][slot::BankNumber].Number());
  EXPECT_EQ(f.exam.cmdHint.ToolTipText,
            std::string("  Section ") + (k % 2 ? "23-16" : "23-2") + "    ");
}

TEST(Draw, AnotherCopyRunningEndsTheProgramBeforeDrawing) {
  ExamFixture f(60);
  f.welcome.Show();
  f.platform.OtherInstance = true;
  EXPECT_THROW(f.exam.DoTest(), platform::ProcessEnded);
  EXPECT_TRUE(f.exam.ExamGrid.empty());
}

}  // namespace
}  // namespace exam
