// The blocks cut short by another process of the user while both programs use them: a process
// truncates every block to nothing and back to its size in a loop while Hint in a running quiz23
// writes narration requests and the viewer polls the narration and hand-off blocks. Neither
// program dies, the exam goes on, and narration works again once the blocks are left cut short
// or restored, without a restart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "links/named_block.h"
#include "quiz_screen.h"
#include "tests/links/processes.h"
#include "viewer_run.h"

namespace e2e {
namespace {

constexpr links::BlockSpec kBlocks[] = {links::kBKwav, links::kQuollPrev, links::kQuollEnd,
                                        links::kQuollName};

// Cuts every block of the runtime folder to `length` (its own size when negative); false when
// one is missing.
bool CutBlocks(const std::string& runtime, off_t length) {
  for (const auto& block : kBlocks) {
    const int fd = open((runtime + "/" + block.Name).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool cut = ftruncate(fd, length < 0 ? static_cast<off_t>(block.Size) : length) == 0;
    close(fd);
    if (!cut) return false;
  }
  return true;
}

// The truncating process: every block to nothing and back, as fast as it can, until killed.
int CutShortForEver(const std::string& runtime) {
  std::vector<std::pair<int, off_t>> files;
  for (const auto& block : kBlocks) {
    const int fd = open((runtime + "/" + block.Name).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return 1;
    files.emplace_back(fd, static_cast<off_t>(block.Size));
  }
  for (;;) {
    for (const auto& [fd, size] : files) {
      if (ftruncate(fd, 0) != 0 || ftruncate(fd, size) != 0) return 2;
    }
  }
}

class BlockTruncation : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ViewerRun::ServeCourse()); }

  void SetUp() override {
    viewer.Start();
    ASSERT_TRUE(viewer.ContentsSettled());
    ASSERT_TRUE(PageShown()) << "the viewer's page";
    quiz.Start();
    ASSERT_TRUE(QuizRun::DialogShown());
    ASSERT_TRUE(QuizRun::BeginExam(1)) << "the exam window";
  }

  bool BothRun() { return viewer.Running() && !quiz.process->Exited(); }

  // Clicks on Hint; the pointer is moved off it first, for a move onto the spot where it already
  // stands is waited for in vain.
  static void PressHint(int times = 1) {
    Shell("xdotool mousemove 900 600");
    Click(kHintX, kHintY, times);
  }

  // One Hint, and the viewer fetches the section's clip: at its next poll, then the player's
  // start (slower on a loaded machine).
  bool HintPlays() {
    const auto mark = ViewerRun::LogMark();
    PressHint();
    return WaitUntil([&] { return ViewerRun::LogSince(mark).find(".wav ") != std::string::npos; },
                     15000);
  }

  ViewerRun viewer;
  QuizRun quiz{viewer.Runtime()};
};

TEST_F(BlockTruncation, NeitherProgramDiesAndNarrationComesBackWithoutARestart) {
  ASSERT_TRUE(HintPlays()) << "narration before any truncation";
  {
    const std::string runtime = viewer.Runtime();
    links_test::Child cutter([&] { return CutShortForEver(runtime); });
    // Hint writes the block at once; the viewer takes a look every second. A few dozen presses
    // spread over several of its polls.
    PressHint(80);
    cutter.Kill();
  }
  EXPECT_TRUE(viewer.Running()) << "the viewer survives the truncation";
  ASSERT_FALSE(quiz.process->Exited()) << "quiz23 survives the truncation";
  EXPECT_TRUE(Shows(kExamYellow)) << "the exam goes on";

  struct Case {
    const char* name;
    off_t length;  // what the blocks are left at; negative: their own size
  } cases[] = {{"left cut short", 0}, {"cut short, then restored", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(CutBlocks(viewer.Runtime(), 0));
    if (c.length != 0) {
      ASSERT_TRUE(CutBlocks(viewer.Runtime(), c.length));
    }
    EXPECT_TRUE(HintPlays()) << "narration works again";
  }
  EXPECT_TRUE(BothRun());
  Shot("block_truncation");
}

}  // namespace
}  // namespace e2e
