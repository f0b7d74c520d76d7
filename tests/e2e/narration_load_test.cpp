// The narration link under load, with real processes: an exam-side writer sends 1,000 requests
// into BKwav at random intervals while the viewer polls it once a second. The viewer must play
// (fetch the clip of) every request it found standing in the block, never one twice, and none
// that the writer took back and replaced before a poll; and its memory must stay flat under the
// load.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

#include "viewer_run.h"

namespace e2e {
namespace {

// What the viewer holds, from /proc/<pid>/status.
struct Footprint {
  long residentKb = -1;
  long threads = -1;
};

Footprint FootprintOf(int pid) {
  Footprint footprint;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) footprint.residentKb = std::atol(line.c_str() + 6);
    if (line.rfind("Threads:", 0) == 0) footprint.threads = std::atol(line.c_str() + 8);
  }
  return footprint;
}

// The viewer grows by about 100 MB in the second or two after its first page is logged, while
// that page is drawn, and a little more with the first clips; the first requests let that pass.
constexpr int kRequests = 1000;
constexpr int kWarmUpRequests = 200;
// The rest of the load takes about 40 polls, each playing a clip, and leaves the viewer within
// a few kB of where it was. A player that kept each clip's pipeline adds a thread or more per
// clip (about 40 here); a leak of 200 kB per poll adds 8 MB.
constexpr long kGrowthBoundKb = 8 * 1024;
constexpr long kThreadGrowthBound = 8;

TEST(NarrationLoad, EveryRequestStandingAtAPollIsPlayedOnce) {
  ASSERT_TRUE(ViewerRun::ServeCourse());
  ViewerRun run;
  run.Start();
  ASSERT_TRUE(run.Logged("bkf.bk"));
  ExamSide exam(run.Runtime());
  ASSERT_TRUE(exam.Held());

  // Requests unique to this run, so the shared access log tells them apart.
  const std::string tag = "v23p" + std::to_string(getpid()) + "n";
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> interval(0, 100);
  std::vector<std::string> taken, replaced;
  std::string last;
  Footprint warm;
  for (int i = 0; i < kRequests; ++i) {
    if (i == kWarmUpRequests) warm = FootprintOf(run.viewer->Pid());
    // The request before is withdrawn if it still stands, then replaced. Looking at byte 0 and
    // writing after it would be two steps, and a poll between them would take a request counted
    // as replaced.
    if (!last.empty()) (exam.Withdraw(last) ? replaced : taken).push_back(last);
    last = tag + std::to_string(i);
    exam.Send(last);
    Sleep(interval(random));
  }
  ASSERT_TRUE(WaitUntil([&] { return !exam.Pending(); }, 5000)) << "the last request is taken";
  taken.push_back(last);
  const Footprint end = FootprintOf(run.viewer->Pid());
  ASSERT_TRUE(run.Running());

  const auto clip = [](const std::string& request) { return "c23/" + request + ".wav"; };
  // The viewer plays what it takes in turn: every taken clip is fetched by the last one's end.
  ASSERT_TRUE(WaitUntil(
      [&] {
        return std::all_of(taken.begin(), taken.end(),
                           [&](const std::string& r) { return ViewerRun::Fetches(clip(r)) > 0; });
      },
      20000));
  for (const auto& request : taken) EXPECT_EQ(ViewerRun::Fetches(clip(request)), 1) << request;
  for (const auto& request : replaced) EXPECT_EQ(ViewerRun::Fetches(clip(request)), 0) << request;
  const long growthKb = end.residentKb - warm.residentKb;
  EXPECT_LT(growthKb, kGrowthBoundKb) << "the viewer grows under the load";
  EXPECT_LE(end.threads - warm.threads, kThreadGrowthBound) << "the viewer gains threads";
  std::cout << "requests taken and played: " << taken.size()
            << ", replaced before a poll: " << replaced.size() << "; viewer resident memory "
            << warm.residentKb << " kB after " << kWarmUpRequests << " requests, " << end.residentKb
            << " kB after " << kRequests << " (" << growthKb * 1024 / (kRequests - kWarmUpRequests)
            << " bytes a request); threads " << warm.threads << ", then " << end.threads
            << std::endl;
}

}  // namespace
}  // namespace e2e
