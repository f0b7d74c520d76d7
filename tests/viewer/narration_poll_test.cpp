/*
 * Checks how the viewer polls the BKwav block, where another program writes a narration request.
 * On each poll the viewer takes the request, zeroes the block's first byte and flushes that one
 * byte. It then invisibly plays the base, "c", the module, "/", the request and ".wav". "v0000"
 * instead stops any video along with its cover. The base is the window's FileLocn after Start.
 */
#include "viewer/narration_poll.h"

#include <gtest/gtest.h>

#include "tests/viewer/viewer_process.h"

namespace viewer {
namespace {

class NarrationPoll : public testing::Test, public testing_support::ViewerProcess {
 protected:
  void SetUp() override {
    bk = &Start("", false);
    base = bk->FileLocn;
    tp.Advance(100);  // the contents page
  }
  platform::test::FakeMediaPlayer& Player() { return *tp.Players.front(); }
  // Registers a 20000 ms clip at the address the poll builds. For module "23" and request "v2302"
  // that is base + "c23/v2302.wav".
  std::string Clip(const std::string& module, const std::string& request) {
    const std::string url = base + "c" + module + "/" + request + ".wav";
    tp.ClipLengthMs[url] = 20000;
    return url;
  }

  frmBK* bk = nullptr;
  std::string base;
};

// After one poll, the block's first byte is zero, one byte has been flushed, the clip has played
// invisibly and the video player has stayed hidden.
TEST_F(NarrationPoll, TakesTheRequestAndPlaysItInvisibly) {
  const std::string url = Clip("23", "v2302");
  WriteRequest("v2302");
  tp.Advance(1000);
  EXPECT_EQ(Block("BKwav").at(0), 0);
  EXPECT_EQ(FlushesOf("BKwav"), std::vector<std::size_t>{1});
  EXPECT_EQ(Player().Played, std::vector<std::string>{url});
  EXPECT_EQ(Player().UiMode(), "invisible");
  EXPECT_FALSE(bk->WMP1.Visible);
  // Taken once: later polls find nothing.
  tp.Advance(5000);
  EXPECT_EQ(Player().Played.size(), 1u);
}

// Both writes come before the same poll, and the second overwrites the first in the block, so only
// the module 24 clip plays.
TEST_F(NarrationPoll, OnlyTheLastOfTwoRequestsWithinASecondPlays) {
  const std::string second = Clip("24", "v2405");
  Clip("23", "v2302");
  tp.Advance(1000);
  WriteRequest("v2302");
  tp.Advance(300);
  WriteRequest("v2405");
  tp.Advance(700);
  EXPECT_EQ(Player().Played, std::vector<std::string>{second});
}

// Leading blanks are trimmed before the module is taken, so "   v2101" plays c21/v2101.wav.
TEST_F(NarrationPoll, TrimsBlanksBeforeUse) {
  const std::string url = Clip("21", "v2101");
  WriteRequest("   v2101");
  tp.Advance(1000);
  EXPECT_EQ(Player().Played, std::vector<std::string>{url});
}

// The module is the two characters after the leading v, here "1 ". Both the module and the request
// are percent-encoded: blank becomes %20, ? becomes %3F, # becomes %23 and / becomes %2F. So the
// slashes stay inside the file name.
TEST_F(NarrationPoll, RequestTextIsPercentEncodedInTheAddress) {
  WriteRequest("v1 ?#/../x");
  tp.Advance(1000);
  EXPECT_EQ(Player().URL(), base + "c1%20/v1%20%3F%23%2F..%2Fx.wav");
}

// With a video set up as playing under its cover and both timers on, one poll of "v0000" clears
// the block, hides the cover, turns off both timers and stops the player. Played lists only the
// video, so no clip was loaded for "v0000".
TEST_F(NarrationPoll, StopRequestStopsAVideoAndItsCover) {
  const std::string video = base + "c05/fig0501.avi";
  tp.ClipLengthMs[video] = 60000;
  bk->WMP1.Player().SetURL(video);
  bk->picAVI.Visible = true;
  bk->TimerAVI.SetEnabled(true);
  bk->TimerPREavi.SetEnabled(true);
  WriteRequest("v0000");
  tp.Advance(1000);
  EXPECT_EQ(Block("BKwav").at(0), 0);
  EXPECT_FALSE(bk->picAVI.Visible);
  EXPECT_FALSE(bk->TimerAVI.IsEnabled());
  EXPECT_FALSE(bk->TimerPREavi.IsEnabled());
  EXPECT_NE(Player().State(), platform::PlayState::Playing);
  EXPECT_EQ(Player().UiMode(), "invisible");
  EXPECT_EQ(Player().Played, std::vector<std::string>{video});
}

// With neither BKwav nor QuollName mappable, three seconds of polling pass without the process
// ending.
TEST(NarrationPollBlocks, MissingViewIsSkipped) {
  testing_support::ViewerProcess p;
  p.tp.NoView = {"BKwav", "QuollName"};
  p.Start("", false);
  p.tp.Advance(3000);
  EXPECT_FALSE(p.tp.HasEnded);
}

}  // namespace
}  // namespace viewer
