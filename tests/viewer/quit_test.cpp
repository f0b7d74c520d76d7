// The quit question, the course window's close and what each way out leaves behind.
#include <gtest/gtest.h>

#include "course_window_fixture.h"
#include "platform/ui/input.h"

namespace viewer::testing {
namespace {

// Fixture for quitting. It starts the course window on bkf.bk and requires a history entry to
// exist before the quit. That lets each case tell a deleted history from a kept one.
class Quit : public CourseWindow {
 protected:
  // The command line must be set before Start, because the CommandLine cases depend on what the
  // window reads while it starts.
  void StartWith(const std::string& commandLine) {
    tp.Command = commandLine;
    Page("bkf.bk", {"s", "p", "n"});
    Start();
    ASSERT_EQ(HistoryEntries().empty(), false);
    // Boxes and flushes from start-up are cleared here, so the counts after the quit reflect the
    // quit alone.
    tp.Boxes.clear();
    tp.Flushes.clear();
  }
  // The history counts as kept only while the fake file store still holds that exact path.
  bool HistoryKept() { return tp.Files.contains(std::string(kHistoryFile)); }
};

// Ended and HistoryKept are the expected outcomes for one way of quitting and one answer.
struct QuitCase {
  const char* Name;
  std::string CommandLine;
  bool ByCloseBox;            // else Alt+Q
  std::optional<int> Answer;  // nullopt: no question expected
  bool Ended, HistoryKept;
};

std::string QuitCaseName(const ::testing::TestParamInfo<QuitCase>& info) { return info.param.Name; }

class QuitAnswers : public Quit, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitAnswers, AndWhatEachLeavesBehind) {
  const QuitCase& c = GetParam();
  StartWith(c.CommandLine);
  // The answer is queued before the action, so it is ready when the question box appears during
  // the close or key press.
  if (c.Answer) tp.AnswerNextBox(*c.Answer);
  EXPECT_EQ(Ends([&] {
              if (c.ByCloseBox) {
                ui::input::CloseBox(bk());
              } else {
                // 81 is the code for 'Q', so with AltMask this is Alt+Q.
                ui::input::KeyDown(bk(), 81, ui::key::AltMask);
              }
            }),
            c.Ended);
  EXPECT_EQ(HistoryKept(), c.HistoryKept);
  // Exactly one box is shown when an answer was queued. The close box with a command line asks
  // nothing.
  EXPECT_EQ(tp.Boxes.size(), c.Answer ? 1u : 0u);
  EXPECT_EQ(tp.Blocks["QuollEnd"], (std::vector<std::uint8_t>{0, 0, 0, 0})) << "EndFlag stays 0";
  // An ended window has stopped its end timer and dropped the views of all four shared blocks.
  if (c.Ended) {
    EXPECT_FALSE(bk().TimerEnd.IsEnabled());
    const auto& blocks = bk().Blocks;
    EXPECT_FALSE(blocks.BKwav.HasView() || blocks.QuollPrev.HasView() ||
                 blocks.QuollEnd.HasView() || blocks.QuollName.HasView());
  } else {
    // Answering No leaves the window loaded and shown, with its end timer still running.
    EXPECT_TRUE(bk().Loaded());
    EXPECT_TRUE(bk().Visible());
    EXPECT_TRUE(bk().TimerEnd.IsEnabled());
  }
}

// Yes ends the program and deletes the history, and No keeps both. A command line makes the close
// box end without asking and keep the history, while Alt+Q still asks.
INSTANTIATE_TEST_SUITE_P(
    Ways, QuitAnswers,
    ::testing::Values(
        QuitCase{"CloseBoxYes", "", true, ui::mb::Yes, true, false},
        QuitCase{"CloseBoxNo", "", true, ui::mb::No, false, true},
        QuitCase{"AltQYes", "", false, ui::mb::Yes, true, false},
        QuitCase{"AltQNo", "", false, ui::mb::No, false, true},
        QuitCase{"CloseBoxWithACommandLine", "bk0000", true, std::nullopt, true, true},
        QuitCase{"AltQWithACommandLineStillAsks", "x.cir", false, ui::mb::Yes, true, false}),
    QuitCaseName);

TEST_F(Quit, TheQuestionIsPlacedBesideTheAskingWindow) {
  StartWith("");
  // With the window's outer corner at (-8, -8), the expected point (92, 72) is that corner moved
  // 100 to the right and 80 down.
  tp.FormRects[&bk()] = {-8, -8, 1936, 1056};
  tp.AnswerNextBox(ui::mb::No);
  ui::input::KeyDown(bk(), 81, ui::key::AltMask);
  ASSERT_EQ(tp.Boxes.size(), 1u);
  const auto& box = tp.Boxes[0];
  EXPECT_EQ(box.Request.Prompt, "Do you want to quit?");
  EXPECT_EQ(box.Request.Title, "Quit Vandor?");
  EXPECT_EQ(box.Request.Buttons, ui::mb::YesNo | ui::mb::Question | ui::mb::SetForeground);
  EXPECT_EQ(box.Request.Owner, &bk());
  EXPECT_EQ(box.PlacedAt, (ui::Point{92, 72}));
}

TEST_F(Quit, YesWithoutAHistoryFileEndsWithoutAWord) {
  StartWith("");
  // With the history already gone, Yes ends the program after the quit question alone.
  ClearHistory();
  tp.AnswerNextBox(ui::mb::Yes);
  EXPECT_TRUE(Ends([&] { ui::input::CloseBox(bk()); }));
  EXPECT_EQ(tp.Boxes.size(), 1u);
}

TEST_F(Quit, AHistoryFileThatCannotBeTestedAsksAndCancelEndsWithoutDeleting) {
  StartWith("");
  // Every test of the history path fails here. The first box is the quit question and the second
  // is the Setup message, and Cancel on it ends the program with the file untouched.
  tp.FailingPaths.insert(std::string(kHistoryFile));
  tp.AnswerNextBox(ui::mb::Yes);
  tp.AnswerNextBox(ui::mb::Cancel);
  EXPECT_TRUE(Ends([&] { ui::input::CloseBox(bk()); }));
  ASSERT_EQ(tp.Boxes.size(), 2u);
  EXPECT_EQ(tp.Boxes[1].Request.Prompt, "Please run Setup on the USB");
  EXPECT_TRUE(HistoryKept());
}

TEST_F(Quit, NothingRunsAfterTheEnd) {
  StartWith("");
  tp.AnswerNextBox(ui::mb::Yes);
  EXPECT_TRUE(Ends([&] { ui::input::CloseBox(bk()); }));
  // A change written to a block after the end, followed by five seconds of ticks, must cause no
  // navigation and no box.
  tp.Blocks["BKwav"][0] = 'v';
  const auto navigations = browser().Navigations.size();
  tp.Advance(5000);
  EXPECT_EQ(browser().Navigations.size(), navigations);
  EXPECT_EQ(tp.Boxes.size(), 1u);
}

}  // namespace
}  // namespace viewer::testing
