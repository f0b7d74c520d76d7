// The narration link under load, with real processes: an exam-side writer sends 1,000 requests
// into BKwav at random intervals while the viewer polls it once a second. The viewer must play
// (fetch the clip of) every request it found standing in the block, never one twice, and none
// that a later request replaced before a poll. The viewer's memory is reported, not judged.
#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "viewer_run.h"

namespace e2e {
namespace {

long ResidentKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

TEST(NarrationLoad, EveryRequestStandingAtAPollIsPlayedOnce) {
  ASSERT_TRUE(ViewerRun::ServeCourse());
  ViewerRun run;
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ExamSide exam;
  ASSERT_TRUE(exam.Held());
  const long startKb = ResidentKb(run.viewer->Pid());

  // Requests unique to this run, so the shared access log tells them apart.
  const std::string tag = "v23p" + std::to_string(getpid()) + "n";
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> interval(0, 100);
  std::vector<std::string> taken, replaced;
  std::string last;
  for (int i = 0; i < 1000; ++i) {
    // Byte 0 cleared since the last write: the viewer took that request.
    if (!last.empty()) (exam.Pending() ? replaced : taken).push_back(last);
    last = tag + std::to_string(i);
    exam.Send(last);
    SleepMs(interval(random));
  }
  ASSERT_TRUE(Eventually([&] { return !exam.Pending(); }, 5000)) << "the last request is taken";
  taken.push_back(last);
  const long endKb = ResidentKb(run.viewer->Pid());
  ASSERT_TRUE(run.Running());

  const auto clip = [](const std::string& request) { return "c23/" + request + ".wav"; };
  ASSERT_TRUE(Eventually([&] { return ViewerRun::Fetches(clip(last)) > 0; }, 10000));
  SleepMs(2000);
  for (const auto& request : taken) EXPECT_EQ(ViewerRun::Fetches(clip(request)), 1) << request;
  for (const auto& request : replaced) EXPECT_EQ(ViewerRun::Fetches(clip(request)), 0) << request;
  std::cout << "requests taken and played: " << taken.size()
            << ", replaced before a poll: " << replaced.size() << "; viewer resident memory "
            << startKb << " kB before, " << endKb << " kB after" << std::endl;
}

}  // namespace
}  // namespace e2e
