// A message box opens where its caller places it, comes back there whenever it takes the
// activation, is modal, and leaves the timers ticking.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "child_process.h"
#include "polling.h"
#include "stopped_process.h"

namespace e2e {
namespace {

std::string FirstWord(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  return word;
}

// Where the box's window stands ("150,160"), as the display reports it.
std::string BoxPosition() {
  const std::string geometry =
      Output("xdotool search --sync --name '^Placed Box$' getwindowgeometry 2>/dev/null");
  const auto at = geometry.find("Position: ");
  return at == std::string::npos ? "" : FirstWord(geometry.substr(at + 10));
}

// Waits for n more ticks of the program's timer, logged from now on.
bool TicksLater(ChildProcess& app, int n) {
  const auto ticks = [&] {
    app.Drain(0);
    return std::count(app.Lines().begin(), app.Lines().end(), "tick");
  };
  const auto before = ticks();
  return WaitUntil([&] { return ticks() >= before + n; }, 10000);
}
// Waits until the program's loop has gone round after what the display did so far: two ticks,
// the second from a pass after the one that read what was sent.
void TwoTicksLater(ChildProcess& app) { EXPECT_TRUE(TicksLater(app, 2)) << "the timer ticks"; }

// Waits until the box stands where wanted; where it stands then.
template <class Wanted>
std::string BoxWhere(Wanted wanted) {
  std::string position;
  WaitUntil([&] { return wanted(position = BoxPosition()); }, 10000);
  return position;
}

TEST(MsgBoxTest, OpensAtItsPlaceWithTimersTickingUnderneath) {
  ChildProcess app({E2E_APP, "msgbox"});
  ASSERT_NE(app.WaitFor("box", 20000), "");
  // The owner's outer rectangle starts at (100, 100) with no window manager; the box goes 50
  // right and 60 down of it once it is on screen.
  const std::string placed = BoxWhere([](const std::string& p) { return p == "150,160"; });
  EXPECT_EQ(placed, "150,160");

  // Moved away (by the user or a window manager), the box stays there while it keeps the
  // activation, and comes back to its place when it takes the activation again. (Positions are
  // compared with the first one, so that the frame a window manager adds does not matter.)
  const std::string box = FirstWord(Output("xdotool search --name '^Placed Box$'"));
  {
    ChildProcess other({E2E_APP, "peer", "OTHER"});
    ASSERT_NE(other.WaitFor("ready", 20000), "");
    const std::string otherWindow =
        FirstWord(Output("xdotool search --sync --name '^Peer Window$'"));
    // The box takes the activation from the other program (and its place) before it is moved.
    Shell("xdotool windowfocus --sync " + box);
    TwoTicksLater(app);  // the box has taken the activation and its place
    Shell("xdotool windowmove --sync " + box + " 700 500");
    const std::string moved = BoxWhere([&](const std::string& p) { return p != placed; });
    EXPECT_NE(moved, placed);
    TwoTicksLater(app);  // the program has seen the move
    EXPECT_EQ(BoxPosition(), moved) << "no activation change, no new place";
    // Away and back while the program reads nothing, as a person flicks to another program and
    // back quicker than a busy program reads its events: it reads two changes of activation at
    // once.
    {
      StoppedProcess busy(app.Pid());
      ASSERT_TRUE(busy.Stopped());
      Shell("xdotool windowfocus --sync " + otherWindow + " windowfocus --sync " + box);
    }
    EXPECT_EQ(BoxWhere([&](const std::string& p) { return p == placed; }), placed);
  }
  Shell("xdotool windowfocus --sync " + box);
  EXPECT_TRUE(TicksLater(app, 3)) << "the timer stopped under the box";
  Shell("xdotool key Return");  // the second button, No, is the default
  EXPECT_EQ(app.WaitFor("answer", 5000), "answer 7");
  EXPECT_EQ(app.WaitExit(5000), 0);
}

}  // namespace
}  // namespace e2e
