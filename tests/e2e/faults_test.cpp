// Faults around the viewer, with real processes: an exam program that dies holding BKwav, a
// first viewer that dies while a hand-off instance waits, a DataDir that cannot be written,
// blocks cut short, a pipe for a history file, and a course server that is down or has not the
// page asked for; and what the programs the viewer starts inherit from it.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "private_course_server.h"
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
    // Dies with the test even when a failed assertion returns before the kill below; left
    // running, it would hold the test runner's output open for ever.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ExamSide side(run.Runtime());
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
    ExamSide look(run.Runtime());
    EXPECT_TRUE(WaitUntil([&] { return !look.Pending(); }, 5000)) << "the request is taken";
  }
  ASSERT_TRUE(WaitUntil([&] { return ViewerRun::Fetches("c23/" + tag + "a.wav") == 1; }, 10000));
  kill(exam, SIGKILL);
  waitpid(exam, nullptr, 0);

  // The next exam's requests are taken and played as before.
  ExamSide next(run.Runtime());
  next.Send(tag + "b");
  EXPECT_TRUE(WaitUntil([&] { return !next.Pending(); }, 5000));
  EXPECT_TRUE(WaitUntil([&] { return ViewerRun::Fetches("c23/" + tag + "b.wav") == 1; }, 10000));
  EXPECT_TRUE(run.Running());
}

TEST_F(Faults, AHandOffInstanceOutlivesAKilledViewerAndEndsAfterItsWait) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  // Quollsim is not installed: the instance waits 40 s for its window, then says so and ends.
  ChildProcess handoff(run.Command({}, {"lab0501.ckt"}));
  ASSERT_TRUE(WaitUntil([&] { return !HandedPath(run.Runtime()).empty(); }, 30000))
      << "the instance hands the file over";
  ASSERT_EQ(handoff.WaitExit(0), -1) << "the instance waits for Quollsim";
  run.viewer.reset();  // killed

  const auto box = [] {
    return Shell("xdotool search --onlyvisible --name '^Vandor$' >/dev/null 2>&1") == 0;
  };
  ASSERT_TRUE(WaitUntil(box, 60000)) << "the not-found box after the wait";
  EXPECT_EQ(handoff.WaitExit(0), -1) << "the instance waits for the box";
  // Focused first, then the key for whatever has the focus: a key sent to the box itself would
  // stay held down on the display once the box goes at its press.
  Shell("xdotool search --onlyvisible --name '^Vandor$' windowfocus --sync >/dev/null 2>&1");
  Shell("xdotool key Return");
  EXPECT_EQ(handoff.WaitExit(10000), 0);
}

TEST_F(Faults, ADataDirThatCannotBeMadeLeavesPagesLoading) {
  // A file where the folder should be: no history can be written, even by root.
  std::ofstream(run.appData / "Morvane") << "not a folder";
  run.Start();
  ASSERT_TRUE(run.ContentsAskedAgain()) << "the contents page loads again";
  ASSERT_TRUE(PageShown()) << "the contents page shows";
  // The next page loads too, and the viewer goes on.
  const auto mark = ViewerRun::LogMark();
  Shell("xdotool mousemove 960 600 sleep 0.2 key Next >/dev/null 2>&1");
  EXPECT_TRUE(WaitUntil([&] { return ViewerRun::Fetches("title.bk", mark) > 0; }, 15000))
      << "the next page asked for";
  EXPECT_TRUE(run.Running());
  EXPECT_FALSE(fs::exists(run.appData / "Morvane/Vandorix/history.bk"));
}

// Another process of the user cuts the polled blocks to nothing: the viewer gives them up and
// lives on (touching a mapping past its object's end once killed it within three seconds).
TEST_F(Faults, BlocksCutShortByAnotherProcessLeaveTheViewerRunning) {
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  for (const char* block : {"BKwav", "QuollName"}) {
    ASSERT_TRUE(fs::exists(fs::path(run.Runtime()) / block)) << block;
    fs::resize_file(fs::path(run.Runtime()) / block, 0);
  }
  // Given up, the blocks are no longer mapped.
  const std::string maps = "/proc/" + std::to_string(run.viewer->Pid()) + "/maps";
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::string mapped = ReadFile(maps);
        return mapped.find("/BKwav") == std::string::npos &&
               mapped.find("/QuollName") == std::string::npos;
      },
      15000))
      << ReadFile(maps);
  EXPECT_TRUE(run.Running());
}

// A pipe where the history file should be: every logged page once stopped the window at the
// pipe's open; pages now load, and the toolbar acts, with nothing logged.
TEST_F(Faults, AHistoryFileThatIsAPipeLeavesTheWindowActing) {
  fs::create_directories(run.HistoryFile().parent_path());
  ASSERT_EQ(mkfifo(run.HistoryFile().c_str(), 0600), 0);
  const auto mark = ViewerRun::LogMark();
  run.Start();
  ASSERT_TRUE(run.ContentsAskedAgain()) << "the contents page loads again";
  ASSERT_TRUE(PageShown()) << "the contents page shows";
  Click(ToolbarX(45), kToolbarY);  // Contents: the companion page
  EXPECT_TRUE(WaitUntil([&] { return ViewerRun::Fetches("bkcrf.bk", mark) > 0; }, 15000));
  EXPECT_TRUE(run.Running());
}

// The viewer's own settings (the web engine's sandbox off as root, the X platform, the media
// backend, Mesa's shader cache off) are its alone: a program it starts (here a calculator
// standing in on PATH) runs with the environment the viewer was given.
TEST_F(Faults, ProgramsTheViewerStartsGetTheUsersEnvironmentWithoutTheViewersOwnSettings) {
  const fs::path bin = run.appData / "bin";
  fs::create_directories(bin);
  const fs::path calculator = bin / "gnome-calculator";
  std::ofstream(calculator) << "#!/bin/sh\nenv > \"$0.part\" && mv \"$0.part\" \"$0.env\"\n";
  fs::permissions(calculator, fs::perms::owner_all);
  std::vector<std::string> command =
      run.Command({"PATH=" + bin.string() + ":" + std::getenv("PATH"), "BK_USER_SETTING=kept"});
  const std::vector<std::string> own = {"QTWEBENGINE_DISABLE_SANDBOX", "QT_QPA_PLATFORM",
                                        "QT_MEDIA_BACKEND", "MESA_SHADER_CACHE_DISABLE",
                                        "GST_PLUGIN_FEATURE_RANK"};
  for (const std::string& name : own) command.insert(command.begin() + 1, {"-u", name});
  run.viewer = std::make_unique<ChildProcess>(command);
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown()) << "the viewer's own browser runs";
  Click(ToolbarX(6975), kToolbarY);  // Calc
  const fs::path seen = bin / "gnome-calculator.env";
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(seen); }, 10000));
  const std::string environment = ReadFile(seen);
  EXPECT_NE(environment.find("BK_USER_SETTING=kept"), std::string::npos) << environment;
  for (const std::string& name : own)
    EXPECT_EQ(environment.find(name + "="), std::string::npos) << name;
}

int VisibleWindows() {
  return Shell("exit $(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)");
}

TEST_F(Faults, ACourseServerDownOrWithoutThePageLeavesTheToolbarActing) {
  if (!PrivateCourseServer::Possible()) GTEST_SKIP() << "no right to make a network namespace";
  struct Case {
    const char* Name;
    bool Serving;
  };
  for (const Case c : {Case{"nothing listens", false}, Case{"the page answers 404", true}}) {
    SCOPED_TRACE(c.Name);
    ViewerRun run;
    PrivateCourseServer server(run, c.Serving);
    // The failed contents page completes like any page: it is dispatched, and the window shows.
    ASSERT_TRUE(run.ContentsSettled());
    ASSERT_TRUE(WaitUntil([] { return Near(PixelAt(1000, 10), 0x00C0C0C0, 12); }, 10000))
        << "the toolbar shows";

    // Help shows the legend and hides it again; where its first line of text ends, the browser
    // shows nothing on either failure's page.
    const auto legendText = [] { return DarkPixels(400, 125, 240, 14); };
    EXPECT_EQ(legendText(), 0);
    Click(ToolbarX(7965), kToolbarY);
    EXPECT_TRUE(WaitUntil([&] { return legendText() > 50; }, 5000)) << "Help shows the legend";
    Click(ToolbarX(7965), kToolbarY);
    EXPECT_TRUE(WaitUntil([&] { return legendText() == 0; }, 5000)) << "Help hides it";

    // Contents on the contents page asks for its companion, which fails the same way and is
    // dispatched all the same.
    Click(ToolbarX(45), kToolbarY);
    EXPECT_TRUE(run.Logged("bkcrf.bk", 15000)) << "Contents navigates";

    EXPECT_EQ(VisibleWindows(), 1) << "no message box, only the course window";
    EXPECT_TRUE(run.Running());
  }
}

}  // namespace
}  // namespace e2e
