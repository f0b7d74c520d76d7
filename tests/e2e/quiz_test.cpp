// The module-23 exam program on the Qt backend: its set-up dialog, the single instance, the
// closing of another module's exam, the desktop's calculator, an exam ended through Exit into
// the marker's report, the marker's exit, and the narration requests it leaves in BKwav.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/posix/posix_shared_memory.h"
#include "quiz_screen.h"
#include "tests/support/block_bytes.h"

namespace e2e {
namespace {

// A report column is 8 pixels wide; the student's answer starts in column 13.
constexpr int kReportColumn = 8, kAnswerColumn = 12 * kReportColumn;

// BKwav as this test sees it: the request text of its 255 bytes, UTF-16LE and blank-padded, as
// the exam writes it. A viewer elsewhere may have taken the request (byte 0 set to 0): that
// counts as the same request.
std::string RequestIn(platform::SharedBlock& block) {
  const std::vector<std::uint8_t> b = test_support::BytesOf(block);
  if (b[254] != ' ') return "";
  std::string text;
  for (int i = 0; i < 254; i += 2) {
    if (b[i + 1] != 0) return "";
    text += i == 0 && b[0] == 0 ? 'v' : static_cast<char>(b[i]);
  }
  const auto end = text.find_last_not_of(' ');
  if (text.find_first_not_of(' ', end == std::string::npos ? 0 : end + 1) != std::string::npos)
    return "";
  return text.substr(0, end + 1);
}

class Quiz : public ::testing::Test {
 protected:
  std::vector<std::string> Command() const { return run.Command(); }
  void StartQuiz() {
    run.Start();
    quiz = run.process.get();
  }
  static bool DialogShown() { return QuizRun::DialogShown(); }
  static void BeginExam(int questions) {
    ASSERT_TRUE(QuizRun::BeginExam(questions)) << "the exam window";
  }
  // Answers the question on screen, whatever its kind: a typed answer into the box that has the
  // focus, then the first option (on a typed question that spot is figure or background).
  static void AnswerSomething() {
    Keys(960, 700, "1");
    Click(kFirstOptionX, kFirstOptionY);
  }

  QuizRun run;
  ChildProcess* quiz = nullptr;
};

TEST_F(Quiz, ShowsItsSetUpDialogAndASecondCopyEndsAtOnce) {
  StartQuiz();
  ASSERT_TRUE(DialogShown());
  EXPECT_GT(DarkPixels(176, 163, 305, 81), 200) << "the welcome text";
  Shot("quiz_setup");

  ChildProcess second(Command());
  EXPECT_EQ(second.WaitExit(20000), 0);
  EXPECT_EQ(VisibleWindows(kTitle), 1) << "no second dialog";
  EXPECT_EQ(quiz->WaitExit(200), -1) << "the first copy still runs";
}

TEST_F(Quiz, OkOpensTheExamOnItsFirstQuestion) {
  StartQuiz();
  ASSERT_TRUE(DialogShown());
  BeginExam(3);
  EXPECT_EQ(VisibleWindows(kTitle), 1) << "the exam window, with the dialog hidden";
  // The question number box: Back on question 1 leaves it, Next changes it.
  const auto number = [] { return PixelBytes(592, 0, 41, 25); };
  ASSERT_TRUE(WaitUntil([] { return DarkPixels(592, 0, 41, 25) > 10; }, 5000));
  EXPECT_GT(DarkPixels(64, 8, 513, 153), 300) << "the question text";
  Shot("quiz_question1");
  const std::string first = number();
  // The program takes the clicks in turn: once Next after Back has shown question 2, Back has
  // done its part, and it left question 1 if Back, Next again shows the same number.
  Click(608, kNextY);  // Back
  Click(kNextX, kNextY);
  ASSERT_TRUE(WaitUntil([&] { return number() != first; }, 5000));
  const std::string second = number();
  Click(608, kNextY);
  ASSERT_TRUE(WaitUntil([&] { return number() == first; }, 5000)) << "Back from question 2";
  Click(kNextX, kNextY);
  EXPECT_TRUE(WaitUntil([&] { return number() == second; }, 5000)) << "Back on question 1 stays";
}

TEST_F(Quiz, ClosesTheExamOfAnotherModuleWhenItStarts) {
  ChildProcess other({E2E_APP, "peer", "QUIZ21"});  // a stand-in with quiz21's application title
  ASSERT_NE(other.WaitFor("ready", 20000), "");
  StartQuiz();
  EXPECT_EQ(other.WaitFor("QueryUnload", 20000), "QueryUnload 0") << "the close request";
  EXPECT_EQ(other.WaitExit(5000), 0);
  EXPECT_TRUE(DialogShown());
}

// Another module's exam that does not show (unmapped, or minimized where a window manager runs)
// is closed all the same, and the window that has the focus meanwhile is left alone.
TEST_F(Quiz, ClosesAnotherModulesExamThatDoesNotShowAndNoOtherWindow) {
  const bool windowManager =
      Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
      std::string::npos;
  QuizRun otherRun;
  ChildProcess other(otherRun.Command(std::string(E2E_OUT_DIR) + "/../bin/quiz21"));
  const std::string otherTitle = "'^Vandor Practice Exam - Module 21$'";
  ASSERT_TRUE(
      WaitUntil([] { return VisibleWindows("Vandor Practice Exam - Module 21") == 1; }, 20000))
      << "quiz21's set-up dialog";
  Shell("xdotool search --name " + otherTitle +
        (windowManager ? " windowminimize" : " windowunmap"));
  ASSERT_TRUE(
      WaitUntil([] { return VisibleWindows("Vandor Practice Exam - Module 21") == 0; }, 5000))
      << "quiz21's dialog no longer shows";
  ChildProcess unrelated({E2E_APP, "peer", "NOTES"});
  ASSERT_NE(unrelated.WaitFor("ready", 20000), "");
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows("Peer Window") == 1; }, 5000));
  Shell(std::string("xdotool search --name '^Peer Window$' ") +
        (windowManager ? "windowactivate --sync" : "windowfocus --sync"));

  StartQuiz();
  EXPECT_EQ(other.WaitExit(20000), 0) << "quiz21 ends";
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(unrelated.WaitFor("QueryUnload", 1000), "") << "the focused window got no request";
  EXPECT_EQ(unrelated.WaitExit(200), -1) << "the unrelated program still runs";
}

TEST_F(Quiz, HintAsksTheViewerForTheSectionAndEscStopsIt) {
  platform::posix::PosixSharedMemory memory(run.Runtime());
  const auto bkwav = memory.OpenOrCreate("BKwav", 255);
  ASSERT_TRUE(bkwav.View);
  StartQuiz();
  ASSERT_TRUE(DialogShown());
  BeginExam(1);
  Click(kHintX, kHintY);
  std::string request;
  ASSERT_TRUE(WaitUntil(
      [&] {
        request = RequestIn(*bkwav.View);
        return request.size() == 5 && request.rfind("v23", 0) == 0 && request != "v2300";
      },
      5000))
      << request;
  const int section = std::stoi(request.substr(3));
  EXPECT_TRUE(section >= 1 && section <= 8) << request << ": the bank's sections are 23-1 to 23-8";

  Keys(960, 700, "Escape");
  EXPECT_TRUE(WaitUntil([&] { return RequestIn(*bkwav.View) == "v0000"; }, 5000));
}

TEST_F(Quiz, ExitYesShowsTheReportAndEscYesAtTheMarkerEnds) {
  platform::posix::PosixSharedMemory memory(run.Runtime());
  const auto bkwav = memory.OpenOrCreate("BKwav", 255);
  ASSERT_TRUE(bkwav.View);
  StartQuiz();
  ASSERT_TRUE(DialogShown());
  BeginExam(2);
  AnswerSomething();
  Click(kNextX, kNextY);  // question 2 stays unanswered
  Click(kExitX, kExitY);
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows(kTitle) == 2; }, 10000)) << "the Exit question";
  Keys(960, 700, "Return");  // Yes
  ASSERT_TRUE(WaitUntil([] { return Shows(kMarkerCyan); }, 10000)) << "the marker";
  const auto line = [](int n) { return kFirstReportLine + (n - 1) * kReportLine; };
  ASSERT_TRUE(WaitUntil([] { return DarkPixels(100, 15, 400, 15) > 100; }, 5000)) << "the header";
  Shot("quiz_report");
  EXPECT_GT(DarkPixels(60, line(1), 440, kReportLine), 100) << "question 1's line";
  EXPECT_GT(DarkPixels(60, line(2), 440, kReportLine), 100) << "question 2's line";
  EXPECT_EQ(DarkPixels(60, line(3), 440, kReportLine), 0) << "no third line";
  EXPECT_NE(Crossed(kWgLeft, 1), Crossed(kRtLeft, 1)) << "question 1: one mark, right or wrong";
  EXPECT_TRUE(Crossed(kWgLeft, 2) && !Crossed(kRtLeft, 2)) << "question 2 is not done: wrong";
  const std::vector<std::uint8_t> zeros(255, 0);
  bkwav.View->Write(0, zeros);  // whatever the answering sent before

  Keys(960, 700, "Escape");
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows(kTitle) == 1; }, 10000)) << "the exit question";
  Keys(960, 700, "Return");  // Yes
  EXPECT_EQ(quiz->WaitExit(10000), 0);
  EXPECT_EQ(RequestIn(*bkwav.View), "v0000") << "the exam window's unloading stops the narration";
}

TEST_F(Quiz, CalcBringsUpOneDesktopCalculatorAndTheExamsEndClosesIt) {
  // A calculator left by a failing check goes with the test.
  struct CalculatorsGone {
    ~CalculatorsGone() { Shell("xdotool search --name '^Calculator$' windowkill >/dev/null 2>&1"); }
  } gone;
  StartQuiz();
  ASSERT_TRUE(DialogShown());
  BeginExam(1);
  Click(kCalcX, kCalcY);
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows("Calculator") == 1; }, 20000))
      << "a calculator titled as the exam looks for it";
  Shot("quiz_calculator");
  // Out of the way of the exam's buttons, the exam in front; a second Calc finds the calculator,
  // activates it and starts none.
  Shell("xdotool search --onlyvisible --name '^Calculator$' windowmove --sync 900 300");
  Shell("xdotool search --onlyvisible --name '^" + std::string(kTitle) + "$' windowfocus --sync");
  const auto focused = [] { return Output("xdotool getwindowfocus getwindowname 2>/dev/null"); };
  ASSERT_NE(focused(), "Calculator\n");
  Click(kCalcX, kCalcY);
  EXPECT_TRUE(WaitUntil([&] { return focused() == "Calculator\n"; }, 10000)) << focused();
  EXPECT_EQ(VisibleWindows("Calculator"), 1);
  ASSERT_TRUE(QuizRun::FinishExam());
  EXPECT_TRUE(WaitUntil([] { return VisibleWindows("Calculator") == 0; }, 5000))
      << "the end of the exam closes the calculator";
}

// Editing in the middle of the text, with real keys: the set-up dialog's "30" becomes "20"
// and an Alt+N on the way types nothing; in an answer box "1234" is worked into "9174" with
// Backspace, a selection typed over and Home. The report shows the edited answer exactly like
// one typed straight, and the exam has the 20 questions the edited entry asks for.
TEST_F(Quiz, EditsInTheMiddleOfTheSetUpEntryAndOfAnAnswerAreWhatCounts) {
  StartQuiz();
  ASSERT_TRUE(DialogShown());
  Keys(kDialogX, kDialogY, "End Left BackSpace 2 alt+n Return");
  ASSERT_TRUE(WaitUntil([] { return Shows(kExamYellow); }, 20000)) << "the exam window";
  const auto number = [] { return PixelBytes(592, 0, 41, 25); };
  const auto white = [](int x, int y) { return Near(PixelAt(x, y), 0x00FFFFFF); };
  // A typed question with one answer box shows txtInBox and not txtInBox2 (looked at left of
  // their middles, where an empty box's caret stands).
  const auto oneBox = [&] {
    return white(kAnswerBoxX - 60, kAnswerBoxY) && !white(kAnswer2X - 60, kAnswerBoxY);
  };
  int edited = 0, straight = 0;
  for (int q = 1; q <= 20 && !straight; ++q) {
    ASSERT_TRUE(WaitUntil([] { return DarkPixels(592, 0, 41, 25) > 10; }, 5000));
    if (oneBox()) {
      // The box centres its text: a click at its left edge puts the caret before it all.
      Click(kAnswerBoxX - 90, kAnswerBoxY);
      if (!edited) {
        Keys(kAnswerBoxX, kAnswerBoxY, "1 2 3 4 Left Left BackSpace shift+Right 7 Home 9");
        edited = q;
        Shot("quiz_answer_edited");
      } else {
        Keys(kAnswerBoxX, kAnswerBoxY, "9 1 7 4");
        straight = q;
      }
    }
    const std::string before = number();
    Shell("xdotool mousemove 960 700");  // Click's --sync waits for a move off the spot
    Click(kNextX, kNextY);
    if (q < 20) {
      ASSERT_TRUE(WaitUntil([&] { return number() != before; }, 5000)) << q;
    }
  }
  ASSERT_TRUE(edited && straight) << "two typed questions among 20";
  ASSERT_TRUE(QuizRun::FinishExam());
  const auto line = [](int n) { return kFirstReportLine + (n - 1) * kReportLine; };
  ASSERT_TRUE(WaitUntil([] { return DarkPixels(100, 15, 400, 15) > 100; }, 5000)) << "the header";
  Shot("quiz_report_edited");
  EXPECT_GT(DarkPixels(60, line(20), 440, kReportLine), 100) << "question 20's line";
  EXPECT_EQ(DarkPixels(60, line(21), 440, kReportLine), 0) << "no 21st line";
  // The four answer characters, and the blank column after them (a question not done would
  // fill it).
  const auto answer = [&](int q) {
    return PixelBytes(kAnswerColumn, line(q), 4 * kReportColumn, 15);
  };
  EXPECT_GT(DarkPixels(kAnswerColumn, line(edited), 4 * kReportColumn, 15), 40);
  EXPECT_EQ(answer(edited), answer(straight)) << "questions " << edited << " and " << straight;
  EXPECT_EQ(DarkPixels(kAnswerColumn + 4 * kReportColumn + 1, line(edited), kReportColumn - 2, 15),
            0);
}

// Every module's build runs an exam end to end: its own set-up dialog, an exam of two
// questions, Exit into the marker's report, and the marker's exit ending the program.
class EveryModule : public ::testing::TestWithParam<int> {
 protected:
  QuizRun run;
};

TEST_P(EveryModule, RunsAnExamIntoTheReportAndEnds) {
  const std::string nn = std::to_string(GetParam());
  const std::string title = "Vandor Practice Exam - Module " + nn;
  ChildProcess quiz(run.Command(std::string(E2E_OUT_DIR) + "/../bin/quiz" + nn));
  ASSERT_TRUE(WaitUntil([&] { return VisibleWindows(title) == 1 && !Shows(kExamYellow); }, 20000))
      << "the set-up dialog";
  Keys(kDialogX, kDialogY, "End BackSpace BackSpace 2 Return");
  ASSERT_TRUE(WaitUntil([] { return Shows(kExamYellow); }, 20000)) << "the exam window";
  Keys(960, 700, "1");
  Click(kFirstOptionX, kFirstOptionY);
  Click(kNextX, kNextY);
  Shot("quiz" + nn + "_question2");
  Click(kExitX, kExitY);
  ASSERT_TRUE(WaitUntil([&] { return VisibleWindows(title) == 2; }, 10000)) << "the Exit question";
  Keys(960, 700, "Return");  // Yes
  ASSERT_TRUE(WaitUntil([] { return Shows(kMarkerCyan); }, 10000)) << "the marker";
  const auto line = [](int n) { return kFirstReportLine + (n - 1) * kReportLine; };
  ASSERT_TRUE(WaitUntil([] { return DarkPixels(100, 15, 400, 15) > 100; }, 5000)) << "the header";
  EXPECT_GT(DarkPixels(60, line(2), 440, kReportLine), 100) << "question 2's line";
  EXPECT_EQ(DarkPixels(60, line(3), 440, kReportLine), 0) << "no third line";
  Keys(960, 700, "Escape");
  ASSERT_TRUE(WaitUntil([&] { return VisibleWindows(title) == 1; }, 10000)) << "the exit question";
  Keys(960, 700, "Return");  // Yes
  EXPECT_EQ(quiz.WaitExit(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, EveryModule, ::testing::Values(20, 21, 22, 24));

}  // namespace
}  // namespace e2e
