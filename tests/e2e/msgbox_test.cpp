// A message box opens where its caller places it, is modal, and leaves the timers ticking.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "child_process.h"

namespace e2e {
namespace {

TEST(MsgBoxTest, OpensAtItsPlaceWithTimersTickingUnderneath) {
  ChildProcess app({E2E_APP, "msgbox"});
  ASSERT_NE(app.WaitFor("box", 20000), "");
  // The owner's outer rectangle starts at (100, 100) with no window manager; the box goes 50
  // right and 60 down of it once it is on screen.
  std::string geometry;
  for (int i = 0; i < 50 && geometry.find("Position: 150,160") == std::string::npos; ++i) {
    geometry = Output("xdotool search --sync --name '^Placed Box$' getwindowgeometry 2>/dev/null");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(geometry.find("Position: 150,160"), std::string::npos) << geometry;
  std::size_t ticksBefore = std::count(app.Lines().begin(), app.Lines().end(), "tick");
  app.Drain(600);
  std::size_t ticksUnder = std::count(app.Lines().begin(), app.Lines().end(), "tick");
  EXPECT_GE(ticksUnder, ticksBefore + 3) << "the timer stopped under the box";
  Shell("xdotool key Return");  // the second button, No, is the default
  EXPECT_EQ(app.WaitFor("answer", 5000), "answer 7");
  EXPECT_EQ(app.WaitExit(5000), 0);
}

}  // namespace
}  // namespace e2e
