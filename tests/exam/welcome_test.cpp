/*
 * Checks the set-up dialog shown before an exam. It covers the rules that turn the two text
 * entries into a question count and a time limit, and what loading fills in. It also covers the
 * closing of other modules' exams, the instance checks that end the program at once, and the OK,
 * Cancel and close-box paths. Each test builds an ExamFixture, sets the fake platform's window
 * titles or failure flags before welcome.Show(), and reads back what the platform recorded.
 */
#include <gtest/gtest.h>

#include "exam/entry_rules.h"
#include "exam_fixture.h"
#include "platform/ui/input.h"

namespace exam {
namespace {

using testing::ExamFixture;

struct EntryCase {
  const char* questions;
  int expectedQuestions;
  const char* minutes;
  int expectedMinutes;
};

class EntryRules : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryRules, RoundHalfToEvenThenClampOrKeep) {
  const EntryCase& c = GetParam();
  // The second argument is the maximum: 30 questions or 90 minutes.
  EXPECT_EQ(QuestionsFromEntry(c.questions, 30), c.expectedQuestions) << c.questions;
  EXPECT_EQ(MinutesFromEntry(c.minutes, 90), c.expectedMinutes) << c.minutes;
}

// Numbers round half to even, so 2.5 gives 2, 3.5 gives 4 and 90.5 gives 90. A question count that
// rounds below 1 or exceeds 30 reverts to 30. Minutes below 3 become 3 and minutes above 90 become
// 90. Empty text, or text that does not read as one number such as "12abc" or "4 5", keeps the
// maximum. Surrounding blanks and exponents such as "1e1" are accepted.
INSTANTIATE_TEST_SUITE_P(
    SetUpDialog, EntryRules,
    ::testing::Values(EntryCase{"30", 30, "90", 90}, EntryCase{"1", 1, "3", 3},
                      EntryCase{"0", 30, "2", 3}, EntryCase{"-5", 30, "-5", 3},
                      EntryCase{"31", 30, "91", 90}, EntryCase{"2.5", 2, "2.5", 3},
                      EntryCase{"3.5", 4, "90.5", 90}, EntryCase{"0.5", 30, "3.4", 3},
                      EntryCase{"", 30, "", 90}, EntryCase{"abc", 30, "xyz", 90},
                      EntryCase{"99999999999", 30, "99999999999", 90},
                      EntryCase{" 12 ", 12, "45", 45}, EntryCase{"1e1", 10, "+4.5E1", 45},
                      EntryCase{"12abc", 30, "4 5", 90}));

TEST(SetUpDialog, LoadReadsTheModuleAndFillsTheDialog) {
  ExamFixture f;
  f.welcome.Show();
  EXPECT_EQ(f.welcome.ChNo, "23");
  EXPECT_EQ(f.welcome.WinTitle, "Vandor Practice Exam - Module 23");
  EXPECT_EQ(f.welcome.Caption, f.welcome.WinTitle);
  EXPECT_EQ(f.welcome.lblWelcm.Caption,
            "       Welcome to the Module 23 Exam Practice Program!\r\n\r\n"
            "      Please enter the number of questions you would like to\r\n"
            "        try, or the maximum time you would like to spend,\r\n"
            "          or press OK to accept the current values.");
  // The entries start at the maxima, 30 and 90, with focus on the question count.
  EXPECT_EQ(f.welcome.txtNoOfQs.Text(), "30");
  EXPECT_EQ(f.welcome.txtTimeGet.Text(), "90");
  EXPECT_EQ(f.welcome.ActiveControl(), &f.welcome.txtNoOfQs);
  std::vector<ui::Control*> order = f.welcome.TabOrder();
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[0], &f.welcome.txtNoOfQs);
  EXPECT_EQ(order[1], &f.welcome.txtTimeGet);
  EXPECT_EQ(order[2], &f.welcome.cmdOkay);
  EXPECT_EQ(order[3], &f.welcome.cmdCxl);
}

TEST(SetUpDialog, ClosesTheExamsOfOtherModulesOnly) {
  ExamFixture f;
  f.platform.ApplicationTitle = "QUIZ23";
  f.platform.WindowTitles = {"QUIZ21", "Calculator", "QUIZ24"};
  f.welcome.Show();
  // Activation runs over these lower-cased titles, this module's own among them. Only the other
  // modules' windows are closed, and Calculator is left alone.
  EXPECT_EQ(f.platform.Activated, (std::vector<std::string>{"quiz21", "quiz23", "quiz24"}));
  EXPECT_EQ(f.platform.Closed, (std::vector<std::string>{"QUIZ21", "QUIZ24"}));
}

TEST(SetUpDialog, AnotherCopyRunningEndsAtOnceWithoutAWindow) {
  ExamFixture f;
  f.platform.OtherInstance = true;
  f.platform.WindowTitles = {"QUIZ21"};
  // A second copy ends through ProcessEnded before closing anything or showing a box.
  EXPECT_THROW(f.welcome.Show(), platform::ProcessEnded);
  EXPECT_TRUE(f.platform.HasEnded);
  EXPECT_TRUE(f.platform.Closed.empty());
  EXPECT_TRUE(f.platform.Boxes.empty());
}

TEST(SetUpDialog, WithoutAPlaceForTheInstanceLockItSaysSoAndEnds) {
  ExamFixture f;
  f.platform.NoInstanceLock = true;
  EXPECT_THROW(f.welcome.Show(), platform::ProcessEnded);
  EXPECT_TRUE(f.platform.HasEnded);
  ASSERT_EQ(f.platform.Boxes.size(), 1u);
  // The single box names XDG_RUNTIME_DIR and has a title starting with QUIZ.
  EXPECT_NE(f.platform.Boxes[0].Request.Prompt.find("XDG_RUNTIME_DIR"), std::string::npos);
  EXPECT_EQ(f.platform.Boxes[0].Request.Title.rfind("QUIZ", 0), 0u);
  EXPECT_TRUE(f.platform.Closed.empty()) << "no other module's exam is closed";
}

TEST(SetUpDialog, OkTakesBothEntriesHidesTheDialogAndStartsTheExam) {
  ExamFixture f;
  f.welcome.Show();
  f.welcome.txtNoOfQs.SetText("2.5");
  f.welcome.txtTimeGet.SetText("letters");
  ui::input::KeyDown(f.welcome, ui::key::Enter, 0);  // Enter presses the default button
  // "2.5" rounds half to even to 2, and "letters" keeps the maximum of 90.
  EXPECT_EQ(f.welcome.QSTOASK, 2);
  EXPECT_EQ(f.welcome.TestTime, 90);
  EXPECT_FALSE(f.welcome.Visible());
  EXPECT_TRUE(f.welcome.Loaded());
  // The dialog is only hidden, and its entry keeps the text as typed.
  EXPECT_EQ(f.welcome.txtNoOfQs.Text(), "2.5");
  EXPECT_TRUE(f.exam.Visible());
  // Grid rows are used from index 1, so two questions need three rows.
  EXPECT_EQ(f.exam.ExamGrid.size(), 3u);
}

TEST(SetUpDialog, CancelOrTheCloseBoxEndsTheProgram) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    ExamFixture f;
    f.welcome.Show();
    if (closeBox) {
      ui::input::CloseBox(f.welcome);
    } else {
      ui::input::Click(f.welcome.cmdCxl);
    }
    // Both ways end the program and unload the dialog and the exam window.
    EXPECT_TRUE(f.platform.HasEnded);
    EXPECT_FALSE(f.welcome.Loaded());
    EXPECT_FALSE(f.exam.Loaded());
  }
}

}  // namespace
}  // namespace exam
