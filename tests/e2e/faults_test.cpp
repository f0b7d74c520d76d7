// Faults around the viewer, with real processes: an exam program that dies holding BKwav, a
// first viewer that dies while a hand-off instance waits, and a DataDir that cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "viewer_run.h"
#include "x_screen.h"

namespace e2e {
namespace {

class Faults : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ViewerRun::ServeCourse()); }
  ViewerRun run;
};

TEST_F(Faults, AnExamKilledWhileItHoldsBKwavLeavesTheViewerPolling) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  const std::string tag = "v23k" + std::to_string(getpid());
  // The exam: holds the block, sends a request, and is killed while it still holds it.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t exam = fork();
  if (exam == 0) {
    ExamSide side;
    side.Send(tag + "a");
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  close(ready[1]);
  {
    ExamSide look;
    EXPECT_TRUE(Eventually([&] { return !look.Pending(); }, 5000)) << "the request is taken";
  }
  ASSERT_TRUE(Eventually([&] { return ViewerRun::Fetches("c23/" + tag + "a.wav") == 1; }, 10000));
  kill(exam, SIGKILL);
  waitpid(exam, nullptr, 0);

  // The next exam's requests are taken and played as before.
  ExamSide next;
  next.Send(tag + "b");
  EXPECT_TRUE(Eventually([&] { return !next.Pending(); }, 5000));
  EXPECT_TRUE(Eventually([&] { return ViewerRun::Fetches("c23/" + tag + "b.wav") == 1; }, 10000));
  EXPECT_TRUE(run.Running());
}

TEST_F(Faults, AHandOffInstanceOutlivesAKilledViewerAndEndsAfterItsWait) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  // Quollsim is not installed: the instance waits 40 s for its window, then says so and ends.
  ChildProcess handoff(run.Command({}, {"lab0501.ckt"}));
  SleepMs(3000);
  ASSERT_EQ(handoff.WaitExit(0), -1) << "the instance waits for Quollsim";
  run.viewer.reset();  // killed

  const auto box = [] {
    return Shell("xdotool search --onlyvisible --name '^Vandor$' >/dev/null 2>&1") == 0;
  };
  ASSERT_TRUE(Eventually(box, 60000)) << "the not-found box after the wait";
  EXPECT_EQ(handoff.WaitExit(0), -1) << "the instance waits for the box";
  Shell(
      "xdotool search --onlyvisible --name '^Vandor$' windowfocus --sync key Return >/dev/null "
      "2>&1");
  EXPECT_EQ(handoff.WaitExit(10000), 0);
}

TEST_F(Faults, ADataDirThatCannotBeMadeLeavesPagesLoading) {
  // A file where the folder should be: no history can be written, even by root.
  std::ofstream(run.appData / "Morvane") << "not a folder";
  run.Start();
  ASSERT_TRUE(Eventually([] { return Near(PixelAt(1500, 700), 0x00F5FAFB, 6); }, 30000))
      << "the contents page shows";
  // The next page loads too, and the viewer goes on.
  Shell("xdotool mousemove 960 600 sleep 0.2 key Next >/dev/null 2>&1");
  SleepMs(3000);
  EXPECT_TRUE(run.Running());
  EXPECT_FALSE(fs::exists(run.appData / "Morvane/Vandorix/history.bk"));
}

}  // namespace
}  // namespace e2e
