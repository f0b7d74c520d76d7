// The instant check's verdict and sound, the calculator button and the units box.
#include <set>
#include <string>

#include "exam/basic_text.h"
#include "tests/exam/exam_window_fixture.h"

namespace exam::testing {
namespace {

using ui::input::Click;

// These are the background colours of the verdict box for a right and a wrong answer; the verdict
// test compares txtMarkIt.BackColor against them.
constexpr ui::Color kGreen = 0x0000FF00;
constexpr ui::Color kRed = 0x000000FF;

class InstantCheckTest : public ExamWindowTest {
 protected:
  // This is the exam form's WMP1 player. Its URL names the sound last played, and its UiMode is
  // expected to be "invisible".
  platform::MediaPlayer& Player() { return exam.WMP1.Player(); }
};

// One verdict case. Its name becomes the generated test's suffix through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
struct VerdictCase {
  const char* name;
  int chosenPosition;  // 0: no answer
  bool right;
};

class VerdictTest : public InstantCheckTest, public ::testing::WithParamInterface<VerdictCase> {};

// Bank choice 1 is right; it is shown at display position 4.
TEST_P(VerdictTest, ShowsTheVerdictAndPlaysOneOfItsThreeSounds) {
  const VerdictCase& c = GetParam();
  // Row 1 is a typed question and row 2 a choice question. Next moves to row 2, and the order {3,
  // 5, 2, 1, 4} puts bank choice 1 at display position 4, so ShowQuestion must redraw before the
  // click. optAnswer is indexed from zero, while positions start at one.
  StartExam({kTyped, kChoice12});
  Click(exam.cmdNextQ);
  SetOrder(2, {3, 5, 2, 1, 4});
  exam.ShowQuestion();
  if (c.chosenPosition) Click(exam.optAnswer[c.chosenPosition - 1]);

  // The instant check marks the current row alone, so mark.Right is 1 or 0. The verdict appears in
  // txtMarkIt on the exam form while the mark form stays hidden.
  Click(exam.cmdMark);

  EXPECT_EQ(mark.Right, c.right ? 1 : 0);
  EXPECT_FALSE(mark.Visible());
  EXPECT_TRUE(exam.Visible());
  EXPECT_TRUE(exam.txtMarkIt.Visible);
  EXPECT_EQ(exam.txtMarkIt.Text(), c.right ? "\r\n     Correct!!!" : "\r\n    Incorrect!!!");
  EXPECT_EQ(exam.txtMarkIt.BackColor, c.right ? kGreen : kRed);
  EXPECT_EQ(exam.txtMarkIt.FontInfo.Size, 24);
  // Right answers play R11 to R13 and wrong ones W11 to W13 from the program folder, for example
  // ProgramDir + "/W12.wav".
  const std::string folder = platform.ProgramDir + (c.right ? "/R" : "/W");
  const std::set<std::string> sounds = {folder + "11.wav", folder + "12.wav", folder + "13.wav"};
  EXPECT_TRUE(sounds.contains(Player().URL())) << Player().URL();
  EXPECT_EQ(Player().UiMode(), "invisible");
  // The check changes no answer.
  EXPECT_EQ(Slot(2, slot::ChosenPosition),
            c.chosenPosition ? GridValue(c.chosenPosition) : GridValue{});
}

// Position 4 holds bank choice 1 and is right. Position 1 holds bank choice 3, which is not "(a)",
// and is wrong. No answer is also wrong.
INSTANTIATE_TEST_SUITE_P(Answers, VerdictTest,
                         ::testing::Values(VerdictCase{"right", 4, true},
                                           VerdictCase{"wrong", 1, false},
                                           VerdictCase{"unanswered", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first check comes at 0 ms, and a second check at 600 ms restarts the one-second display. The
// verdict is still shown at 1500 ms and hidden at 1600 ms, with Timer3 stopped.
TEST_F(InstantCheckTest, TheVerdictGoesAfterASecond) {
  StartExam({kChoice12});
  Click(exam.cmdMark);
  platform.Advance(600);
  Click(exam.cmdMark);  // a second check starts the second again
  platform.Advance(900);
  EXPECT_TRUE(exam.txtMarkIt.Visible);
  platform.Advance(100);
  EXPECT_FALSE(exam.txtMarkIt.Visible);
  EXPECT_FALSE(exam.Timer3.IsEnabled());
}

// Row 1 stays unanswered, so every check is wrong and plays a W sound. Forty checks are expected
// to hear all three sounds and nothing else.
TEST_F(InstantCheckTest, TheSoundIsPickedAtRandomOutOfThree) {
  StartExam({kChoice12});
  std::set<std::string> heard;
  for (int i = 0; i < 40; ++i) {
    Click(exam.cmdMark);
    heard.insert(Player().URL());
    platform.Advance(700);
  }
  EXPECT_EQ(heard, (std::set<std::string>{platform.ProgramDir + "/W11.wav",
                                          platform.ProgramDir + "/W12.wav",
                                          platform.ProgramDir + "/W13.wav"}));
}

// Clicking Mark first copies txtInBox into the row's Answer slot, so the check sees "volt" without
// the question being left.
TEST_F(InstantCheckTest, TheTypedAnswerIsStoredBeforeItIsChecked) {
  StartExam({kTyped});
  ui::input::TextEdited(exam.txtInBox, "volt");
  Click(exam.cmdMark);
  EXPECT_EQ(Slot(1, slot::Answer), GridValue("volt"));
  EXPECT_EQ(Trim(mark.Results[1].Shown), "volt");
}

// A three-minute exam has two minutes left after one minute. The disabled Next button shows the
// warning state, yet Mark still shows a verdict.
TEST_F(InstantCheckTest, WorksDuringTheTwoMinuteWarning) {
  StartExam({kChoice12}, 3);
  platform.Advance(60000);
  ASSERT_FALSE(exam.cmdNextQ.Enabled);
  Click(exam.cmdMark);
  EXPECT_TRUE(exam.txtMarkIt.Visible);
}

// An open window titled "Calculator" is activated as "Calc", even though any program could be
// started.
TEST_F(InstantCheckTest, CalcActivatesAnOpenCalculatorAndStartsNone) {
  StartExam({kChoice12});
  platform.WindowTitles = {"Calculator"};
  platform.Startable = {"*"};
  Click(exam.cmdCalc);
  EXPECT_EQ(platform.Activated, std::vector<std::string>{"Calc"});
  EXPECT_TRUE(platform.Started.empty());
}

// Each case gives what can start and the program expected, which fixes the preference:
// gnome-calculator before xcalc, kcalc before qalculate-gtk, mate-calc before galculator and
// xcalc, and qalculate-gtk before xcalc. Each start uses NormalFocus, and no message box appears.
TEST_F(InstantCheckTest, CalcStartsTheFirstCalculatorThatCanStart) {
  StartExam({kChoice12});
  // The desktops' own calculators in their order, the X calculator last.
  struct Case {
    std::set<std::string> Startable;
    const char* Expected;
  };
  for (const Case& c :
       {Case{{"gnome-calculator", "xcalc"}, "gnome-calculator"},
        Case{{"qalculate-gtk", "kcalc"}, "kcalc"},
        Case{{"xcalc", "galculator", "mate-calc"}, "mate-calc"},
        Case{{"xcalc", "qalculate-gtk"}, "qalculate-gtk"}, Case{{"xcalc"}, "xcalc"}}) {
    SCOPED_TRACE(c.Expected);
    platform.Startable = c.Startable;
    platform.Started.clear();
    // Emptying ProgramWindows closes the calculator started by the previous case, so this click
    // has to start one anew.
    platform.ProgramWindows.clear();  // the last one closed
    Click(exam.cmdCalc);
    ASSERT_EQ(platform.Started.size(), 1u);
    EXPECT_EQ(platform.Started[0].Program, c.Expected);
    EXPECT_EQ(platform.Started[0].Style, platform::WindowStyle::NormalFocus);
  }
  EXPECT_TRUE(platform.Boxes.empty());
}

// Not every calculator's title begins with "Calc": the one started is found as itself, brought
// back while its window is there, and started afresh once the user has closed it.
TEST_F(InstantCheckTest, CalcBringsBackTheCalculatorItStartedUntilItIsClosed) {
  StartExam({kChoice12});
  platform.Startable = {"kcalc"};
  Click(exam.cmdCalc);
  ASSERT_EQ(platform.Started.size(), 1u);
  Click(exam.cmdCalc);
  EXPECT_EQ(platform.Started.size(), 1u);
  EXPECT_EQ(platform.Activated, std::vector<std::string>{"kcalc"});
  // Emptying ProgramWindows closes kcalc's window, so the next click starts it again instead of
  // activating it.
  platform.ProgramWindows.clear();
  Click(exam.cmdCalc);
  ASSERT_EQ(platform.Started.size(), 2u);
  Click(exam.cmdCalc);
  EXPECT_EQ(platform.Activated, (std::vector<std::string>{"kcalc", "kcalc"}));
  EXPECT_EQ(platform.Started.size(), 2u);
  EXPECT_TRUE(platform.Boxes.empty());
}

// With nothing able to start and no Calculator window open, exactly one OK-only box appears,
// titled from module 23.
TEST_F(InstantCheckTest, CalcSaysSoWhenNoCalculatorCanStart) {
  StartExam({kChoice12});
  Click(exam.cmdCalc);
  ASSERT_EQ(platform.Boxes.size(), 1u);
  const auto& box = platform.Boxes[0].Request;
  EXPECT_EQ(box.Prompt,
            "Can't find the Windows Calculator! Be sure Calc.exe is in your \\Windows "
            "subdirectory.");
  EXPECT_EQ(box.Buttons, ui::mb::OKOnly);
  EXPECT_EQ(box.Title, "Vandor Practice Exam - Module 23");
}

// The units box is visible because kTyped has units " V ". Focus goes to Mark first, so the test
// shows that the units click, and not the starting focus, moves the cursor into txtInBox.
TEST_F(InstantCheckTest, AClickOnTheUnitsPutsTheCursorInTheAnswerBox) {
  StartExam({kTyped});
  ASSERT_TRUE(exam.txtUnits.Visible);
  exam.cmdMark.SetFocus();
  Click(exam.txtUnits);
  EXPECT_TRUE(exam.txtInBox.HasFocus());
}

}  // namespace
}  // namespace exam::testing
