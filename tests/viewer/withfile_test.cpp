/*
 * Tests the return badge, a small borderless window kept on top that the viewer opens within a
 * second once another program writes a path into the "QuollName" block, and closes once that block
 * is cleared. A left click returns to the course window and clears the block. A right click asks
 * whether to quit and, on Yes, ends the process and signals the "QuollEnd" block. The face and the
 * pressed picture are each tried as the click surface through a parameterized suite. The badge's
 * two embedded pictures are checked as PNGs of the badge size.
 */
#include "viewer/withfile.h"

#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "tests/viewer/viewer_process.h"
#include "viewer/badge_art.h"

namespace viewer {
namespace {

using ui::mouse::Left;
using ui::mouse::Middle;
using ui::mouse::Right;

// The viewer is started as a first instance with an empty command line. A history file is seeded
// so the right-click Yes case can show it survives.
class Badge : public testing::Test, public testing_support::ViewerProcess {
 protected:
  void SetUp() override {
    bk = &Start("", false);
    tp.Files[bk->DataDir + "history.bk"] = "\"bka.bk\"\r\n";
  }
  // Copies the path, without a terminator, over the front of the block; the block must be at least
  // as long as the path.
  void HandOver() {
    auto& name = Block("QuollName");
    const std::string path = "/home/ann/AppData/Morvane/Quollsim/BK_CKTS/a.ckt";
    std::copy(path.begin(), path.end(), name.begin());
  }
  // FormExists is asked first so that the check itself never creates the badge form through
  // TheForm.
  bool BadgeOpen() { return FormExists<withfile>() && TheForm<withfile>().Loaded(); }

  frmBK* bk = nullptr;
};

// The expected rectangle is in pixel values times 15: a badge of 178 by 65, the same as
// kBadgeWidthPx and kBadgeHeightPx, at the top, with its left edge 322 pixels short of 1920.
TEST_F(Badge, OpensWithinASecondOfAHandoverAtTheTopRight) {
  tp.Advance(1000);
  EXPECT_FALSE(BadgeOpen());
  HandOver();
  tp.Advance(1000);
  ASSERT_TRUE(BadgeOpen());
  withfile& badge = TheForm<withfile>();
  EXPECT_TRUE(badge.Visible());
  EXPECT_EQ((ui::Rect{badge.Left, badge.Top, badge.Width, badge.Height}),
            (ui::Rect{(1920 - 322) * 15, 0, 178 * 15, 65 * 15}));
  EXPECT_TRUE(badge.AlwaysOnTop);
  EXPECT_EQ(badge.BorderStyle, ui::Border::None);
  EXPECT_FALSE(badge.picZub29.Visible);
  // The outside program keeps the keyboard.
  EXPECT_FALSE(badge.Active());
}

TEST_F(Badge, StaysAsItIsWhileTheNameStaysAndGoesWhenItIsCleared) {
  HandOver();
  tp.Advance(1000);
  withfile* first = &TheForm<withfile>();
  int loads = 0;
  // The counter proves the badge is not loaded again over the next 3000 on the clock while the
  // name is unchanged.
  first->OnLoad = [&] { ++loads; };
  tp.Advance(3000);
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(first->Visible());

  // An outside program clears the name.
  Block("QuollName").assign(255, 0);
  tp.Advance(1000);
  EXPECT_FALSE(BadgeOpen());
}

// The face and the pressed picture react alike. The picture takes the mouse only while it
// shows, as after a left press.
enum class Under { Face, Pressed };

class BadgeClick : public Badge, public testing::WithParamInterface<Under> {
 protected:
  // On the Pressed surface the picture is made visible first, because it takes the mouse only
  // while it shows.
  void Down(int button) {
    withfile& b = TheForm<withfile>();
    if (GetParam() == Under::Face) {
      ui::input::FormMouseDown(b, button, 0, 10, 10);
    } else {
      b.picZub29.Visible = true;
      ui::input::MouseDown(b.picZub29, button, 0, 10, 10);
    }
  }
  void Up(int button) {
    withfile& b = TheForm<withfile>();
    if (GetParam() == Under::Face)
      ui::input::FormMouseUp(b, button, 0, 10, 10);
    else
      ui::input::MouseUp(b.picZub29, button, 0, 10, 10);
  }
};

// A left press shows the pressed picture, and the release does the work. It activates the course
// window by title, hides the picture, closes the badge, then zeroes all 255 bytes of the block and
// flushes it exactly once. The process keeps running.
TEST_P(BadgeClick, LeftClickReturnsToTheCourseAndClearsTheName) {
  HandOver();
  tp.Advance(1000);
  Down(Left);
  EXPECT_TRUE(TheForm<withfile>().picZub29.Visible);
  Up(Left);
  EXPECT_EQ(tp.Activated, std::vector<std::string>{"Vandor"});
  EXPECT_FALSE(TheForm<withfile>().picZub29.Visible);
  EXPECT_FALSE(BadgeOpen());
  EXPECT_EQ(Block("QuollName"), std::vector<std::uint8_t>(255, 0));
  EXPECT_EQ(FlushesOf("QuollName"), std::vector<std::size_t>{255});
  tp.Advance(2000);
  EXPECT_FALSE(BadgeOpen());
  EXPECT_FALSE(tp.HasEnded);
}

TEST_P(BadgeClick, LeftClickStillClearsWhenTheCourseCannotBeFound) {
  HandOver();
  tp.Advance(1000);
  // With no title to look for and the course window hidden, nothing can be activated, yet the
  // block is still cleared.
  tp.ApplicationTitle.clear();
  bk->Hide();
  Down(Left);
  Up(Left);
  EXPECT_TRUE(tp.Activated.empty());
  EXPECT_FALSE(BadgeOpen());
  EXPECT_EQ(Block("QuollName").at(0), 0);
}

// The question comes on the right press itself. It is owned by the badge and placed 150 pixels
// left of the badge's left edge.
TEST_P(BadgeClick, RightClickNoKeepsTheBadgeUnpressed) {
  HandOver();
  tp.Advance(1000);
  tp.AnswerNextBox(ui::mb::No);
  Down(Right);
  ASSERT_EQ(tp.Boxes.size(), 1u);
  const auto& box = tp.Boxes[0];
  EXPECT_EQ(box.Request.Prompt, "Are you sure you want to quit?");
  EXPECT_EQ(box.Request.Title, "Vandor");
  EXPECT_EQ(box.Request.Buttons, ui::mb::YesNo | ui::mb::Question | ui::mb::SetForeground);
  EXPECT_EQ(box.Request.Owner, &TheForm<withfile>());
  EXPECT_EQ(box.PlacedAt, (ui::Point{1920 - 322 - 150, 80}));
  EXPECT_FALSE(tp.HasEnded);
  EXPECT_TRUE(BadgeOpen());
  EXPECT_FALSE(TheForm<withfile>().picZub29.Visible);
}

TEST_P(BadgeClick, RightClickYesClosesTheOutsideProgramsAndKeepsTheHistory) {
  HandOver();
  tp.Advance(1000);
  tp.AnswerNextBox(ui::mb::Yes);
  Down(Right);
  EXPECT_TRUE(tp.HasEnded);
  // The end block is expected to hold the value 1 in its first byte, followed by three zeros.
  EXPECT_EQ(Block("QuollEnd"), (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_TRUE(tp.Files.contains(bk->DataDir + "history.bk"));
  // The name is left for the outside program.
  EXPECT_NE(Block("QuollName").at(0), 0);
}

// A middle click and a right release with no matching press do nothing. On the Pressed surface the
// picture stays visible only because Down forced it.
TEST_P(BadgeClick, OtherButtonsDoNothing) {
  HandOver();
  tp.Advance(1000);
  Down(Middle);
  Up(Middle);
  Up(Right);
  EXPECT_TRUE(tp.Boxes.empty());
  EXPECT_TRUE(BadgeOpen());
  EXPECT_EQ(TheForm<withfile>().picZub29.Visible, GetParam() == Under::Pressed);
  EXPECT_NE(Block("QuollName").at(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, BadgeClick, testing::Values(Under::Face, Under::Pressed));

TEST(BadgeArt, BothLooksArePicturesOfTheBadgeSize) {
  for (const ui::Picture& p : {BadgeFace(), BadgePressed()}) {
    ASSERT_GT(p.Data.size(), 24u);
    EXPECT_EQ(p.Data[1], 'P');  // PNG signature
    EXPECT_EQ(p.Data[2], 'N');
    // IHDR: big-endian width and height at bytes 16 and 20.
    EXPECT_EQ((p.Data[18] << 8) | p.Data[19], kBadgeWidthPx);
    EXPECT_EQ((p.Data[22] << 8) | p.Data[23], kBadgeHeightPx);
    EXPECT_EQ(p.Width, 178);
    EXPECT_EQ(p.Height, 65);
  }
  // The two looks must be different images, not one picture returned twice.
  EXPECT_NE(BadgeFace().Data, BadgePressed().Data);
}

}  // namespace
}  // namespace viewer
