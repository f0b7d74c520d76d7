/*
 * Checks the variable values a question can carry. A bank entry of comma-separated fields becomes
 * min, max, step and decimals for each variable. A random number in [0, 1) picks a value in that
 * range, and values are formatted to a given number of decimals. Showing a question draws the
 * values and records them in QTag. VariablesFixture places bank question 35 in row 1 of a
 * one-question exam, Question stores its lines and variable entry and shows it, and Drawn joins
 * the drawn text.
 */
#include "exam/variables.h"

#include <gtest/gtest.h>

#include "exam/number_format.h"
#include "exam_fixture.h"
#include "platform/rnd.h"

namespace exam {
namespace {

using testing::ExamFixture;

TEST(VarSpec, CountAndFieldsFromTheEnd) {
  std::array<std::string, 10> min, max, step, dec;
  min[3] = "kept";
  // The entry begins with a comma, then four fields per variable in the order min, max, step,
  // decimals. The arrays are filled from index 1.
  ReadVarSpec(",100,990,10,0,0.1,0.99,0.01,2", {min, max, step, dec});
  // Eight fields give two variables, and twenty give five.
  EXPECT_EQ(VariableCount(",100,990,10,0,0.1,0.99,0.01,2"), 2);
  EXPECT_EQ((std::vector<std::string>{min[1], max[1], step[1], dec[1]}),
            (std::vector<std::string>{"100", "990", "10", "0"}));
  EXPECT_EQ((std::vector<std::string>{min[2], max[2], step[2], dec[2]}),
            (std::vector<std::string>{"0.1", "0.99", "0.01", "2"}));
  EXPECT_EQ(min[3], "kept");  // entries above the count keep what they held
  EXPECT_EQ(VariableCount(",0,1,1,0,0,1,1,0,0,1,1,0,0,1,1,0,0,1,1,0"), 5);
  EXPECT_EQ(VariableCount(""), 0);
}

TEST(VarSpec, ValueFormula) {
  // r = 0 gives min and an r just below 1 gives max, so both ends are reachable. r = 0.5 lands on
  // 550 between 100 and 990.
  EXPECT_EQ(VariableValue(100, 990, 10, 0.5), 550);
  EXPECT_EQ(VariableValue(100, 990, 10, 0), 100);
  EXPECT_EQ(VariableValue(100, 990, 10, 1 - 1.0 / (1 << 24)), 990);
  EXPECT_EQ(VariableValue(0, 1, 1, 0.49), 0);
  // With only the values 0 and 1, r = 0.49 gives 0 and r = 0.5 gives 1.
  EXPECT_EQ(VariableValue(0, 1, 1, 0.5), 1);
}

struct FormatCase {
  double value;
  int decimals;
  const char* text;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, MasksOfZeroToFourDecimals) {
  EXPECT_EQ(FormatDecimals(GetParam().value, GetParam().decimals), GetParam().text);
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. 0.285 rounds up to 0.29 although
// its binary value lies just below. -0.2 shows as "0" with no sign. A carry can add a digit,
// turning 99.96 into "100.0".
INSTANTIATE_TEST_SUITE_P(
    Masks, Formatting,
    ::testing::Values(FormatCase{550, 0, "550"}, FormatCase{0.1, 2, "0.10"},
                      FormatCase{0.47000000000000003, 2, "0.47"}, FormatCase{7.4, 0, "7"},
                      FormatCase{9.5, 0, "10"}, FormatCase{2.5, 0, "3"}, FormatCase{0.5, 0, "1"},
                      FormatCase{0.4, 0, "0"}, FormatCase{0.285, 2, "0.29"},
                      FormatCase{99.96, 1, "100.0"}, FormatCase{-17, 0, "-17"},
                      FormatCase{-2.5, 0, "-3"}, FormatCase{-0.2, 0, "0"},
                      FormatCase{0.0004, 3, "0.000"}, FormatCase{0.0005, 3, "0.001"},
                      FormatCase{1234567.25, 1, "1234567.3"}, FormatCase{0, 4, "0.0000"},
                      FormatCase{3.14159, 4, "3.1416"}));

struct VariablesFixture : ExamFixture {
  VariablesFixture() {
    StartExam(1);
    exam.ExamGrid[1][slot::BankNumber] = 35;
  }
  void Question(std::vector<std::string> lines, const std::string& vars) {
    bank->Put(35, std::move(lines), {}, " ", vars);
    exam.ShowQuestion();
  }
  std::string Drawn() const {
    std::string text;
    for (const auto& op : exam.picQuestion.Drawing()) text += op.Text;
    return text;
  }
};

TEST(GetVarValue, SeedOfTheExamLineAndVariableGivesTheValue) {
  VariablesFixture f;
  f.Question({"   #Value #1"}, " ,0,9,1,0 ");
  // The generator seeded with this negative number yields r. The range 0 to 9 in steps of 1 has
  // ten values, so the expected value is int(r * 10).
  const double r = platform::RandomGenerator::ForSeed(-(36000 + 1780 + 1));
  const std::string expected = std::to_string(static_cast<int>(r * 10));
  // QTag holds the question's marker, then '#', then '~' and the value for each variable.
  EXPECT_EQ(f.exam.QTag[1], "##~" + expected);
  EXPECT_NE(f.Drawn().find("Value " + expected), std::string::npos) << f.Drawn();
  EXPECT_TRUE(f.exam.FlagVars);
}

TEST(GetVarValue, FiveValuesInOrderAndTheSameOnEveryDrawing) {
  VariablesFixture f;
  f.Question({"   #Bits 00#1#2#3#4#51"}, ",0,1,1,0,0,1,1,0,0,1,1,0,0,1,1,0,0,1,1,0");
  const std::string tag = f.exam.QTag[1];
  // Five one-digit values give "##" plus five "~d" pairs, 12 characters in all.
  ASSERT_EQ(tag.size(), 12u);
  EXPECT_EQ(tag.substr(0, 2), "##");
  std::string bits;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tag[2 + 2 * i], '~');
    bits += tag[3 + 2 * i];
  }
  EXPECT_NE(f.Drawn().find("Bits 00" + bits + "1"), std::string::npos) << f.Drawn();
  const std::string firstDrawing = f.Drawn();
  // Showing again reuses the recorded values, so the tag and the drawing repeat.
  f.exam.ShowQuestion();
  EXPECT_EQ(f.exam.QTag[1], tag);
  EXPECT_EQ(f.Drawn(), firstDrawing);
}

TEST(GetVarValue, DecimalsShownAndRecordedAsDrawn) {
  VariablesFixture f;
  f.Question({"   #R #1", "  I #2"}, ",5,9.9,0.1,0,0.1,0.99,0.01,2");
  const std::string tag = f.exam.QTag[1];
  const auto second = tag.rfind('~');
  const std::string whole = tag.substr(3, second - 3), twoDecimals = tag.substr(second + 1);
  EXPECT_EQ(tag.substr(0, 3), "##~");
  // The first variable has no decimals and a range of 5 to 9.9, so it shows as a whole number from
  // 5 to 10, with 9.9 rounding to 10.
  EXPECT_TRUE(std::stoi(whole) >= 5 && std::stoi(whole) <= 10) << tag;
  EXPECT_EQ(whole.find('.'), std::string::npos);
  // The second variable, with two decimals and a range below 1, takes the form "0.dd".
  ASSERT_EQ(twoDecimals.size(), 4u) << tag;
  EXPECT_EQ(twoDecimals.substr(0, 2), "0.");
}

TEST(GetVarValue, TypedQuestionWithAVariableKeepsItsOwnMarker) {
  VariablesFixture f;
  f.Question({"   |Which value", "   is #1 ?"}, ",10,99,1,0");
  ASSERT_GE(f.exam.QTag[1].size(), 5u);
  // A typed question keeps its '|' marker ahead of the variables' '#'.
  EXPECT_EQ(f.exam.QTag[1].substr(0, 3), "|#~");
  const int value = std::stoi(f.exam.QTag[1].substr(3));
  EXPECT_TRUE(value >= 10 && value <= 99);
  EXPECT_TRUE(f.exam.FlagText);
}

TEST(GetVarValue, NewExamNewValues) {
  std::set<std::string> tags;
  for (int second = 0; second < 8; ++second) {
    VariablesFixture f;
    // Start times 97 seconds apart give different seeds. More than four distinct tags out of eight
    // show that the values change.
    f.exam.StartTime = 36000 + 97 * second;
    f.Question({"   #N #1"}, ",100,990,10,0");
    tags.insert(f.exam.QTag[1]);
  }
  EXPECT_GT(tags.size(), 4u);
}

}  // namespace
}  // namespace exam
