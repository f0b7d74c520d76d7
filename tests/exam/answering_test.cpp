// The answer area writes the grid as the marker reads it; Next, Back and Exit; the figure.
#include "tests/exam/exam_window_fixture.h"

namespace exam::testing {
namespace {

using ui::input::Click;

// Each test uses the exam window fixture's StartExam and Slot helpers unchanged.
class AnsweringTest : public ExamWindowTest {};

// Bank question 12 with bank choice 5 at display position 3: ChoiceId 20 x 12 + 1084 + 10.
TEST_F(AnsweringTest, ChoosingAnOptionStoresTheShownChoiceIdAndPosition) {
  StartExam({kChoice12});
  // With this order, display position 3 (optAnswer[2]) shows bank choice 5.
  SetOrder(1, {2, 3, 5, 1, 4});
  for (const bool byLeftLabel : {false, true}) {
    SCOPED_TRACE(byLeftLabel ? "lblLeft" : "optAnswer");
    // Both slots are reset on each pass, so the second pass proves that the label click writes
    // them itself.
    Slot(1, slot::Answer) = Slot(1, slot::ChosenPosition) = GridValue{};
    exam.ShowQuestion();
    ASSERT_FALSE(exam.optAnswer[2].Value());
    // The figure is shown first so the test can check that choosing an option hides it.
    exam.picFigure.Visible = true;

    Click(byLeftLabel ? static_cast<ui::Control&>(exam.lblLeft[2]) : exam.optAnswer[2]);

    EXPECT_EQ(Slot(1, slot::Answer), GridValue(1334));
    EXPECT_EQ(Slot(1, slot::ChosenPosition), GridValue(3));
    EXPECT_TRUE(exam.optAnswer[2].Value());
    EXPECT_TRUE(exam.optAnswer[2].HasFocus());
    EXPECT_FALSE(exam.picFigure.Visible);
  }
}

TEST_F(AnsweringTest, AnotherOptionReplacesTheChoiceAndComesBackAfterLeaving) {
  StartExam({kChoice12, kTyped});
  Click(exam.optAnswer[0]);
  // A second click replaces the stored id and position rather than adding to them.
  Click(exam.optAnswer[4]);
  EXPECT_EQ(Slot(1, slot::Answer), GridValue(ChoiceId(kChoice12, 5)));
  EXPECT_EQ(Slot(1, slot::ChosenPosition), GridValue(5));

  Click(exam.cmdNextQ);
  // Moving to a typed question gives its text box the focus.
  EXPECT_TRUE(exam.txtInBox.HasFocus());
  Click(exam.cmdBack);
  EXPECT_TRUE(exam.optAnswer[4].Value());
  EXPECT_FALSE(exam.optAnswer[0].Value());
  EXPECT_TRUE(exam.optAnswer[4].HasFocus()) << "the chosen option takes the focus again";
}

TEST_F(AnsweringTest, CheckBoxesToggleByAnyOfTheirThreeControls) {
  StartExam({kCheckAll});
  // Display row 3 (index 2) shows bank choice 1, and row 1 shows choice 4.
  SetOrder(1, {4, 5, 1, 3, 2});
  exam.ShowQuestion();
  ASSERT_TRUE(exam.picCheck[2].Visible);
  const int choiceId = ChoiceId(kCheckAll, 1);

  Click(exam.lblLeft[2]);
  EXPECT_EQ(Slot(1, slot::FirstCheck + 2), GridValue(choiceId));
  // Bitmap 95 is the ticked picture and 96 the cleared one. Clearing a box stores 0 rather than
  // emptying the slot.
  EXPECT_EQ(exam.picCheck[2].Picture.Data, TestBitmap(95).Data);

  Click(exam.lblRight[2]);
  EXPECT_EQ(Slot(1, slot::FirstCheck + 2), GridValue(0));
  EXPECT_EQ(exam.picCheck[2].Picture.Data, TestBitmap(96).Data);

  Click(exam.picCheck[2]);
  Click(exam.picCheck[0]);
  EXPECT_EQ(Slot(1, slot::FirstCheck + 2), GridValue(choiceId));
  EXPECT_EQ(Slot(1, slot::FirstCheck), GridValue(ChoiceId(kCheckAll, 4)));
  // Check boxes write only the FirstCheck slots, never the single-answer slots.
  EXPECT_TRUE(Slot(1, slot::Answer).Empty());
  EXPECT_TRUE(Slot(1, slot::ChosenPosition).Empty());
}

struct TypedCase {
  const char* name;
  int bankNumber;
  std::string box1, box2;
  std::string slot6, slot13;  // "-" : slot 13 left as the test set it
};

class TypedAnswersTest : public AnsweringTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedAnswersTest, NextStoresTheBoxesWithTheFiveCharactersBlanked) {
  const TypedCase& c = GetParam();
  StartExam({c.bankNumber, kChoice12});
  // A preset value shows whether Next writes slot 13. Only the two-answer kind does.
  Slot(1, slot::Answer2) = "untouched";
  ui::input::TextEdited(exam.txtInBox, c.box1);
  ui::input::TextEdited(exam.txtInBox2, c.box2);

  Click(exam.cmdNextQ);

  EXPECT_EQ(Slot(1, slot::Answer), GridValue(c.slot6));
  // The five record characters "~", "#", "|", "$" and "}" become spaces rather than being removed,
  // so the stored text keeps the box's length.
  EXPECT_EQ(Slot(1, slot::Answer).Text().size(), c.box1.size());
  EXPECT_EQ(Slot(1, slot::Answer2), GridValue(c.slot13 == "-" ? "untouched" : c.slot13));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedAnswersTest,
    ::testing::Values(TypedCase{"typed", kTyped, "two~words #5", "ignored", "two words  5", "-"},
                      TypedCase{"numeric", kNumeric, "1|2$3}4", "ignored", "1 2 3 4", "-"},
                      TypedCase{"twoAnswers", kTwoAnswers, "a#b", "c~~d", "a b", "c  d"},
                      TypedCase{"empty", kTyped, "", "", "", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnsweringTest, ChoiceQuestionsStoreNothingFromTheTypedBoxes) {
  StartExam({kChoice12, kTyped});
  Click(exam.optAnswer[1]);
  // Stale text in the box must not overwrite the option's id for a choice question.
  exam.txtInBox.SetText("stale");
  Click(exam.cmdNextQ);
  EXPECT_EQ(Slot(1, slot::Answer), GridValue(ChoiceId(kChoice12, 2)));
}

TEST_F(AnsweringTest, NextAndBackStopAtTheEndsButStillSaveSetTheHintAndRedraw) {
  StartExam({kChoice12, kChoiceWithFigure, kTyped});
  // The hint tooltip shows the bank entry's section for the current question.
  EXPECT_EQ(exam.cmdHint.ToolTipText, "  Section 23-16    ");

  Click(exam.cmdNextQ);
  EXPECT_EQ(exam.CurQ, 2);
  EXPECT_EQ(exam.cmdHint.ToolTipText, "  Section 23-2    ");
  Click(exam.cmdNextQ);
  ASSERT_EQ(exam.CurQ, 3);

  ui::input::TextEdited(exam.txtInBox, "volt");
  exam.lblQNo.Caption = "stale";
  exam.cmdHint.ToolTipText = "stale";
  // Next on the last question does not move, but it still saves the box, resets the hint and
  // redraws the number caption.
  Click(exam.cmdNextQ);
  EXPECT_EQ(exam.CurQ, 3);
  EXPECT_EQ(Slot(3, slot::Answer), GridValue("volt"));
  EXPECT_EQ(exam.cmdHint.ToolTipText, "  Section 23-16    ");
  EXPECT_EQ(exam.lblQNo.Caption, "  3");

  GoTo(1);
  exam.lblQNo.Caption = "stale";
  Click(exam.cmdBack);
  EXPECT_EQ(exam.CurQ, 1);
  EXPECT_EQ(exam.lblQNo.Caption, "  1");
  EXPECT_EQ(exam.cmdHint.ToolTipText, "  Section 23-16    ");
}

TEST_F(AnsweringTest, AnExamOfOneQuestionStaysOnIt) {
  StartExam({kTyped});
  for (ui::CommandButton* button : {&exam.cmdNextQ, &exam.cmdBack}) {
    Click(*button);
    EXPECT_EQ(exam.CurQ, 1);
  }
}

TEST_F(AnsweringTest, ExitAnsweredNoRedrawsWithTheTypedAnswersStored) {
  StartExam({kTyped, kChoice12});
  ui::input::TextEdited(exam.txtInBox, "ohm~s");
  exam.lblQNo.Caption = "stale";
  // The next message box is answered No before the click opens it.
  platform.AnswerNextBox(ui::mb::No);

  Click(exam.cmdExit);

  ASSERT_EQ(platform.Boxes.size(), 1u);
  const auto& box = platform.Boxes[0].Request;
  EXPECT_EQ(box.Prompt, "Are you sure you are ready to Save and Exit the Practice Exam?");
  EXPECT_EQ(box.Buttons, ui::mb::YesNo | ui::mb::Question);
  EXPECT_EQ(box.Title, "Vandor Practice Exam - Module 23");
  // On No, the typed answer is stored with "~" blanked and the question is redrawn from the grid,
  // so the box shows the stored text.
  EXPECT_EQ(Slot(1, slot::Answer), GridValue("ohm s"));
  EXPECT_EQ(exam.lblQNo.Caption, "  1");
  EXPECT_EQ(exam.txtInBox.Text(), "ohm s");
  EXPECT_TRUE(exam.Visible());
  EXPECT_FALSE(mark.Visible());
}

TEST_F(AnsweringTest, ExitAnsweredYesFinishesTheExam) {
  StartExam({kTyped, kChoice12});
  ui::input::TextEdited(exam.txtInBox, "volt");
  platform.AnswerNextBox(ui::mb::Yes);

  Click(exam.cmdExit);

  EXPECT_EQ(Slot(1, slot::Answer), GridValue("volt"));
  EXPECT_FALSE(exam.Visible());
  EXPECT_TRUE(mark.Visible());
  // On Yes, the clock stops and the marker window replaces the exam window.
  EXPECT_FALSE(exam.Timer1.IsEnabled());
}

TEST_F(AnsweringTest, TheFigureButtonTogglesAndOtherClicksHideTheFigure) {
  StartExam({kChoiceWithFigure});
  ASSERT_TRUE(exam.Image1.Visible);
  ASSERT_FALSE(exam.picFigure.Visible);
  // Image1 toggles the figure on and off.
  Click(exam.Image1);
  EXPECT_TRUE(exam.picFigure.Visible);
  Click(exam.Image1);
  EXPECT_FALSE(exam.picFigure.Visible);

  // Each of these clicks, including a right mouse-up on the form's background, must hide a figure
  // that is showing.
  const std::vector<std::pair<const char*, std::function<void()>>> hiders = {
      {"question text", [&] { Click(exam.picQuestion); }},
      {"choice text", [&] { Click(exam.picAnswer[3]); }},
      {"figure", [&] { Click(exam.picFigure); }},
      {"background", [&] { ui::input::FormMouseUp(exam, ui::mouse::Right, 0, 10, 10); }},
      {"option", [&] { Click(exam.optAnswer[1]); }},
  };
  for (const auto& [where, click] : hiders) {
    SCOPED_TRACE(where);
    Click(exam.Image1);
    ASSERT_TRUE(exam.picFigure.Visible);
    click();
    EXPECT_FALSE(exam.picFigure.Visible);
  }
}

}  // namespace
}  // namespace exam::testing
