// The exam clock: minutes left every 30 seconds from the time of day, the two-minute warning,
// the end of the time and FinishExam.
#include <algorithm>

#include "exam/basic_text.h"
#include "tests/exam/exam_window_fixture.h"

namespace exam::testing {
namespace {

using ui::input::Click;

class ExamClockTest : public ExamWindowTest {
 protected:
  // Advances to t seconds after the exam's start.
  void AdvanceTo(double seconds) {
    platform.Advance(static_cast<int>(seconds * 1000 - static_cast<double>(platform.Now())));
  }

  bool Printed(const ui::Canvas& canvas, const std::string& text) {
    const auto& ops = canvas.Drawing();
    return std::any_of(ops.begin(), ops.end(),
                       [&](const ui::DrawOp& op) { return op.Text == text; });
  }

  std::vector<ui::Control*> LockedControls() {
    return {&exam.Image1, &exam.cmdNextQ, &exam.cmdBack, &exam.cmdExit, &exam.cmdCalc};
  }
};

struct Tick {
  int seconds;
  const char* caption;
  int timeTook;
  bool running;  // the exam window still up
};

TEST_F(ExamClockTest, ThreeMinutesCountDownTickByTickAndEndAtTheThirdMinute) {
  StartExam({kTyped}, 3);
  EXPECT_EQ(exam.lblTime.Caption, "  3");
  for (const Tick& t :
       {Tick{30, "  3", 0, true}, Tick{60, "  2", 1, true}, Tick{90, "  2", 1, true},
        Tick{120, "  1", 2, true}, Tick{150, "  1", 2, true}, Tick{180, "  0", 3, false}}) {
    SCOPED_TRACE(t.seconds);
    AdvanceTo(t.seconds - 0.5);
    EXPECT_TRUE(exam.Visible());
    AdvanceTo(t.seconds);
    EXPECT_EQ(exam.lblTime.Caption, t.caption);
    EXPECT_EQ(exam.TIMETOOK, t.timeTook);
    EXPECT_EQ(exam.Visible(), t.running);
    EXPECT_EQ(mark.Visible(), !t.running);
  }
  EXPECT_FALSE(exam.Timer1.IsEnabled());
}

TEST_F(ExamClockTest, MinutesLeftCountAcrossMidnight) {
  platform.SetTimeOfDay(23 * 3600 + 59 * 60);
  StartExam({kTyped}, 10);
  for (const auto& [seconds, left] : {std::pair{30, 10}, {60, 9}, {90, 9}, {120, 8}}) {
    SCOPED_TRACE(seconds);
    AdvanceTo(seconds);
    EXPECT_EQ(exam.MinutesLeft, left);
    EXPECT_EQ(exam.TIMETOOK, 10 - left);
  }
}

TEST_F(ExamClockTest, TheTwoMinuteWarningSavesLocksPrintsBeepsAndEndsAfterFiveSeconds) {
  StartExam({kTyped}, 3);
  ui::input::TextEdited(exam.txtInBox, "12 V");
  AdvanceTo(60);

  EXPECT_EQ(Slot(1, slot::Answer), GridValue("12 V"));
  EXPECT_EQ(platform.Beeps, 3);
  for (ui::Control* c : LockedControls()) EXPECT_FALSE(c->Enabled) << c->Name();
  EXPECT_TRUE(exam.cmdHint.Enabled);
  EXPECT_TRUE(exam.cmdMark.Enabled);
  EXPECT_TRUE(exam.txtInBox.Visible);
  ASSERT_EQ(exam.picQuestion.Drawing().size(), 1u);
  const ui::DrawOp& warning = exam.picQuestion.Drawing()[0];
  EXPECT_EQ(warning.Text, "    Only 2 Minutes are Left!!!");
  EXPECT_EQ(warning.TextFont.Size, 28);
  EXPECT_EQ(warning.TextFont.Name, exam.MainFont.Name);
  EXPECT_GT(warning.Y, 0);  // on the second line
  EXPECT_TRUE(exam.Timer2.IsEnabled());

  // What is typed during the warning gives way to the stored answer when it ends.
  ui::input::TextEdited(exam.txtInBox, "99");
  AdvanceTo(64.9);
  EXPECT_FALSE(exam.cmdNextQ.Enabled);
  AdvanceTo(65);
  EXPECT_EQ(exam.txtInBox.Text(), "12 V");
  EXPECT_TRUE(Printed(exam.picQuestion, "N"));
  EXPECT_FALSE(Printed(exam.picQuestion, "    Only 2 Minutes are Left!!!"));
  for (ui::Control* c : LockedControls()) EXPECT_TRUE(c->Enabled) << c->Name();
  EXPECT_FALSE(exam.Timer2.IsEnabled());
  EXPECT_TRUE(exam.Timer1.IsEnabled());

  // Two minutes are still left at the next tick: no second warning.
  AdvanceTo(90);
  EXPECT_EQ(exam.MinutesLeft, 2);
  EXPECT_EQ(platform.Beeps, 3);
  EXPECT_FALSE(exam.Timer2.IsEnabled());
  EXPECT_TRUE(exam.cmdNextQ.Enabled);
}

TEST_F(ExamClockTest, TheClockKeepsItsBeatThroughTheWarning) {
  StartExam({kTyped}, 3);
  AdvanceTo(119.9);
  EXPECT_EQ(exam.MinutesLeft, 2);
  AdvanceTo(120);
  EXPECT_EQ(exam.MinutesLeft, 1);
}

TEST_F(ExamClockTest, FinishExamStoresTheAnswersStopsTheClockAndHandsOverToTheMarker) {
  StartExam({kTyped, kChoice12}, 20);
  ui::input::TextEdited(exam.txtInBox, "volt");
  exam.FinishExam();

  EXPECT_EQ(Slot(1, slot::Answer), GridValue("volt"));
  EXPECT_FALSE(exam.Timer1.IsEnabled());
  EXPECT_FALSE(exam.Timer2.IsEnabled());
  EXPECT_FALSE(exam.Visible());
  EXPECT_TRUE(mark.Visible());
  // The whole exam was marked from the grid, the typed answer included.
  ASSERT_EQ(mark.Results.size(), 3u);
  EXPECT_EQ(mark.Results[1].BankNumber, kTyped);
  EXPECT_EQ(mark.Results[2].BankNumber, kChoice12);
  EXPECT_EQ(Trim(mark.Results[1].Shown), "volt");
  EXPECT_TRUE(platform.Closed.empty());
  EXPECT_TRUE(platform.Activated.empty());
  // Nothing is sent to the viewer at the end of the exam.
  EXPECT_EQ(platform.Flushes.size(), 0u);
}

// The exam window makes the single-instance test itself each time it is activated.
TEST_F(ExamClockTest, AnotherCopyFoundAtTheExamWindowsActivationEndsTheProgramAtOnce) {
  StartExam({kTyped, kChoice12});
  welcome.Show();  // another window takes the activation
  exam.picQuestion.Cls();
  platform.OtherInstance = true;
  try {
    ui::input::Activated(exam);
  } catch (const platform::ProcessEnded&) {
  }
  EXPECT_TRUE(platform.HasEnded);
  EXPECT_TRUE(exam.picQuestion.Drawing().empty()) << "the question is not drawn again";
  EXPECT_TRUE(platform.Boxes.empty());
  EXPECT_TRUE(platform.Flushes.empty()) << "nothing is sent to the viewer";
}

TEST_F(ExamClockTest, FinishExamClosesAnOpenCalculator) {
  platform.WindowTitles = {"Notes", "Calculator"};
  StartExam({kTyped}, 20);
  exam.FinishExam();
  EXPECT_EQ(platform.Activated, std::vector<std::string>{"Calc"});
  EXPECT_EQ(platform.Closed, std::vector<std::string>{"Calculator"});
}

TEST_F(ExamClockTest, FinishExamClosesTheCalculatorCalcStartedWhateverItsTitle) {
  platform.Startable = {"galculator"};
  StartExam({kTyped}, 20);
  ui::input::Click(exam.cmdCalc);
  ASSERT_EQ(platform.Started.size(), 1u);
  exam.FinishExam();
  EXPECT_EQ(platform.Closed, std::vector<std::string>{"galculator"});
}

TEST_F(ExamClockTest, AnExamLeftBeforeTheFirstTickTookNoMinutes) {
  StartExam({kTyped}, 20);
  AdvanceTo(29);
  platform.AnswerNextBox(ui::mb::Yes);
  Click(exam.cmdExit);
  EXPECT_EQ(exam.TIMETOOK, 0);
  EXPECT_TRUE(mark.Visible());
}

// The time runs out under the open Exit question: the tick finishes the exam; the answer then
// finishes it again (Yes) or redraws the hidden window (No).
class TimeOutUnderExitTest : public ExamClockTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimeOutUnderExitTest, TheTickFinishesAndTheAnswerDoesNotBringTheExamBack) {
  StartExam({kTyped, kChoice12}, 3);
  AdvanceTo(170);
  ui::input::TextEdited(exam.txtInBox, "volt");
  platform.AnswerNextBox(GetParam(), 20000);

  Click(exam.cmdExit);

  EXPECT_EQ(exam.TIMETOOK, 3);
  EXPECT_FALSE(exam.Visible());
  EXPECT_TRUE(mark.Visible());
  EXPECT_FALSE(exam.Timer1.IsEnabled());
  ASSERT_EQ(mark.Results.size(), 3u);
  EXPECT_EQ(Trim(mark.Results[1].Shown), "volt");
  EXPECT_FALSE(platform.HasEnded);
}

INSTANTIATE_TEST_SUITE_P(Answers, TimeOutUnderExitTest, ::testing::Values(ui::mb::Yes, ui::mb::No),
                         [](const auto& info) { return info.param == ui::mb::Yes ? "Yes" : "No"; });

}  // namespace
}  // namespace exam::testing
