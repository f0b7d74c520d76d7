// MarkIt: one question or all, each kind of question, not done, the percentage.
#include <gtest/gtest.h>

#include "exam/basic_text.h"
#include "marker_fixture.h"

namespace exam::marktest {
namespace {

using Marker = MarkerTest;

const std::string kNotDoneText = "QUESTION NOT DONE!!!    ";

TEST_F(Marker, ChoiceIsJudgedByTheBankLetterOfTheChosenOption) {
  StartExam(2);
  Draw(1, 1, {3, 1, 4, 5, 2});  // key "(c)": bank choice 3 stands at display position 1
  Choose(1, 1);
  Draw(2, 1, {3, 1, 4, 5, 2});
  Choose(2, 3);  // bank choice 4, "(d)"
  Mark();
  EXPECT_EQ(mark_.Right, 1);
  EXPECT_EQ(mark_.Results[1].Mark, 1);
  EXPECT_EQ(mark_.Results[2].Mark, 0);
  EXPECT_EQ(mark_.Results[1].Shown, "1" + std::string(40, ' '));
  EXPECT_EQ(mark_.Results[1].Kind, "FlagMCQ");
  EXPECT_EQ(mark_.Results[1].BankNumber, 1);
  EXPECT_EQ(mark_.Results[1].Record, "@~1110~3~1~4~5~2~1110~1~1");
  EXPECT_EQ(mark_.OptionOrder[2][3], 4);
  EXPECT_EQ(mark_.PercentText, "50");
}

TEST_F(Marker, EveryQuestionUnansweredIsNotDone) {
  StartExam(6);
  Draw(1, 5);
  Draw(2, kTextGate);
  Draw(3, kBits, {1, 2, 3, 4, 5}, "~1~0~1~1~0");
  Draw(4, kPair);
  Draw(5, kCheckAll);
  Tick(5, 2);
  exam_.ExamGrid[5][slot::FirstCheck + 1] = 0;  // ticked and cleared again
  // Question 6 never drawn: no tag; its kind comes from the bank.
  exam_.ExamGrid[6][slot::BankNumber] = kVolts;
  Mark();
  EXPECT_EQ(mark_.Right, 0);
  EXPECT_EQ(mark_.PercentText, "0");
  for (int q = 1; q <= 6; ++q) {
    EXPECT_EQ(mark_.Results[q].Shown, kNotDoneText) << q;
    EXPECT_EQ(mark_.Results[q].Mark, 0) << q;
  }
  EXPECT_EQ(mark_.Results[6].Kind, "FlagText");
  EXPECT_EQ(mark_.Results[1].Kind, "FlagMCQ");
  EXPECT_EQ(mark_.OptionOrder[1][1], 1) << "the order is read for a question not done";
  EXPECT_EQ(KeyText(mark_.AnswerKey[kBits]), "45") << "the key of a numeric question not done";
}

TEST_F(Marker, NeverDrawnChoiceQuestionIsNotDoneWithItsKindFromTheBank) {
  StartExam(1);
  exam_.ExamGrid[1][slot::BankNumber] = 7;
  Mark();
  EXPECT_EQ(mark_.Results[1].Record, "~~~~~~~~~7");
  EXPECT_EQ(mark_.Results[1].Kind, "FlagMCQ");
  EXPECT_EQ(mark_.Results[1].Shown, kNotDoneText);
}

TEST_F(Marker, NumericQuestions) {
  StartExam(5);
  Draw(1, kBits, {1, 2, 3, 4, 5}, "~1~0~1~1~0");
  Type(1, "45");
  Draw(2, kBits, {1, 2, 3, 4, 5}, "~1~0~1~1~0");
  Type(2, "44");  // more than one per cent off 45
  Draw(3, kBits, {1, 2, 3, 4, 5}, "~1~0~1~1~0");
  Type(3, "   ");  // only blanks: answered with an empty answer
  Draw(4, kBits, {1, 2, 3, 4, 5}, "~0~0~0~0~0");
  Type(4, "1 v");  // units cut off
  // Never drawn: its key is computed from zeros.
  exam_.ExamGrid[5][slot::BankNumber] = kBits;
  Mark();
  EXPECT_EQ(mark_.Results[1].Mark, 1);
  EXPECT_EQ(mark_.Results[2].Mark, 0);
  EXPECT_EQ(mark_.Results[3].Mark, 0);
  EXPECT_EQ(mark_.Results[3].Shown, std::string(40, ' ')) << "answered, not 'not done'";
  EXPECT_EQ(mark_.Results[4].Mark, 1);
  EXPECT_EQ(mark_.Results[5].Shown, kNotDoneText);
  EXPECT_EQ(KeyText(mark_.AnswerKey[kBits]), "1");
  EXPECT_EQ(mark_.Right, 2);
}

TEST_F(Marker, BcdQuestionThenTheBandAgain) {
  StartExam(4);
  Draw(1, kBcd, {1, 2, 3, 4, 5}, "~2~5~9");
  Type(1, "0010 0101 1001");
  Draw(2, kBcd, {1, 2, 3, 4, 5}, "~2~5~9");
  Type(2, "1001011000");  // within one per cent as a number, but not the digits
  Draw(3, kBits, {1, 2, 3, 4, 5}, "~1~1~1~1~1");
  Type(3, "63.5");  // the band applies again after the BCD question
  Draw(4, kBcd, {1, 2, 3, 4, 5}, "~2~5~9");
  Type(4, "0010");  // a part of the code
  Mark();
  EXPECT_EQ(mark_.Results[1].Mark, 1);
  EXPECT_EQ(mark_.Results[2].Mark, 0);
  EXPECT_EQ(mark_.Results[3].Mark, 1);
  EXPECT_EQ(mark_.Results[4].Mark, 0);
  EXPECT_FALSE(mark_.BinaryKeyFlag);
}

TEST_F(Marker, TypedWordQuestions) {
  StartExam(4);
  Draw(1, kTextGate);
  Type(1, "  exclusive or ");
  Draw(2, kTextGate);
  Type(2, "XNOR");
  Draw(3, kVolts);
  Type(3, "12V");
  Draw(4, kTextGate);
  Type(4, "");  // an empty box stored: the choice form, not done
  Mark();
  EXPECT_EQ(mark_.Results[1].Mark, 1);
  EXPECT_EQ(mark_.Results[1].Shown, "exclusive or" + std::string(40, ' '));
  EXPECT_EQ(mark_.Results[2].Mark, 0);
  EXPECT_EQ(mark_.Results[3].Mark, 1);
  EXPECT_EQ(mark_.Results[4].Shown, kNotDoneText);
}

TEST_F(Marker, TwoAnswerQuestions) {
  StartExam(4);
  Draw(1, kPair);
  Type(1, "last", "first");  // first box (slot 6) "last", second box (slot 13) "first"
  Draw(2, kPair);
  Type(2, "last", "last");
  Draw(3, kPair);
  Type(3, "middle", "first");
  Draw(4, kPair);
  Type(4, "a very long answer", "another long one");
  Mark();
  EXPECT_EQ(mark_.Results[1].Mark, 1);
  EXPECT_EQ(mark_.Results[1].Shown.substr(0, 10), "first|last");
  EXPECT_EQ(mark_.Results[2].Mark, 0) << "one half typed twice";
  EXPECT_EQ(mark_.Results[3].Mark, 0);
  EXPECT_EQ(Trim(mark_.Results[4].Shown), "another long one|a v") << "cut to 20 characters";
}

TEST_F(Marker, CheckAllQuestions) {
  StartExam(3);
  // Rows 2 and 4 show bank choices 5 and 1; the key is "(a)(e)".
  Draw(1, kCheckAll, {3, 5, 2, 1, 4});
  Tick(1, 2);
  Tick(1, 4);
  Draw(2, kCheckAll, {3, 5, 2, 1, 4});
  Tick(2, 2);  // one key letter not ticked
  Draw(3, kCheckAll, {3, 5, 2, 1, 4});
  Tick(3, 2);
  Tick(3, 4);
  Tick(3, 1);  // a choice not in the key
  Mark();
  EXPECT_EQ(mark_.Results[1].Mark, 1);
  EXPECT_EQ(mark_.Results[1].Shown, "(b)(d)");
  EXPECT_EQ(mark_.PickedLetters, "(c)(e)(a)") << "of the last question marked";
  EXPECT_EQ(mark_.Results[2].Mark, 0);
  EXPECT_EQ(mark_.Results[3].Mark, 0);
  EXPECT_EQ(mark_.Results[3].Shown, "(a)(b)(d)");
}

TEST_F(Marker, OneQuestionAloneForTheInstantCheck) {
  StartExam(5);
  for (int q = 1; q <= 5; ++q) {
    Draw(q, q + 1);
    Choose(q, 1);  // bank choice 1, "(a)": right for bank questions 2 to 30
  }
  int passQ = 5;
  mark_.MarkIt(passQ);
  EXPECT_EQ(passQ, 5);
  EXPECT_EQ(mark_.Right, 1);
  EXPECT_FALSE(mark_.Results[1].BankNumber) << "other rows stay empty";
  EXPECT_EQ(mark_.Results[5].Row, 1);
  EXPECT_EQ(mark_.PercentText, "20") << "the divisor is the exam's number of questions";

  exam_.ExamGrid[5][slot::Answer] = ChoiceId(6, 2);
  exam_.ExamGrid[5][slot::ChosenPosition] = 2;
  mark_.MarkIt(passQ);
  EXPECT_EQ(mark_.Right, 0);
}

TEST_F(Marker, PercentageRoundsHalfToEven) {
  struct Case {
    int Questions, Right;
    const char* Percent;
  } const cases[] = {{8, 7, "88"}, {8, 5, "62"}, {30, 20, "67"}, {3, 2, "67"},
                     {3, 1, "33"}, {8, 0, "0"},  {8, 8, "100"}};
  for (const auto& c : cases) {
    StartExam(c.Questions);
    for (int q = 1; q <= c.Questions; ++q) {
      Draw(q, q);
      Choose(q, q <= c.Right ? 1 : 2);  // bank question 1's key is "(c)": choose it right
      if (q == 1) Choose(q, q <= c.Right ? 3 : 2);
    }
    Mark();
    EXPECT_EQ(mark_.Right, c.Right);
    EXPECT_EQ(mark_.PercentText, c.Percent) << c.Right << " of " << c.Questions;
  }
}

TEST_F(Marker, KeyFailuresGiveZeroAndMissingDefinitionsStayEmpty) {
  const auto broken = AnswerKeyTable::Parse("31: 1/A\n32: fmt(A, \"###0\"\n");
  InstallAnswerKeyTable(&broken);
  StartExam(3);
  Draw(1, kTextGate, {1, 2, 3, 4, 5}, "~0");
  Type(1, "0");
  Draw(2, kBits, {1, 2, 3, 4, 5}, "~7");
  Type(2, "0");
  Draw(3, kVolts);
  Type(3, "12");
  Mark();
  EXPECT_EQ(mark_.AnswerKey[kTextGate], KeyEntry{std::int64_t{0}});
  EXPECT_EQ(mark_.AnswerKey[kBits], KeyEntry{std::int64_t{0}}) << "a definition that did not parse";
  EXPECT_EQ(mark_.AnswerKey[kVolts], KeyEntry{}) << "no definition";
  EXPECT_EQ(mark_.Results[1].Mark, 1) << "right only for an answer that matches 0";
  EXPECT_EQ(mark_.Results[2].Mark, 1);
  EXPECT_EQ(mark_.Results[3].Mark, 0);
}

}  // namespace
}  // namespace exam::marktest
