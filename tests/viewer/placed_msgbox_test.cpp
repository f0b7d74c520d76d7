// Where the placed message box opens.
#include "viewer/placed_msgbox.h"

#include <gtest/gtest.h>

#include "platform/test/test_platform.h"

namespace viewer {
namespace {

// The test platform records each box it is asked to show, with its request and where it was
// placed, and returns the answer queued for it.
class PlacedBox : public ::testing::Test {
 protected:
  // The test backend's boxes are 300 x 120 pixels; its desktop is 1920 x 1080.
  platform::test::TestPlatform tp;
  ui::Form owner{"owner"};
};

// Offsets add to the owner's left and top, or to the desktop origin when RelToDesktop is set. A
// center value, in any case, adds half the size difference, truncated toward zero: on the 201-wide
// owner (201 - 300) / 2 = -49, so 500 - 49 = 451, and on the 101-high owner (101 - 120) / 2 = -9.
// Offsets given as text count as numbers: 20 - 5 = 15.
TEST_F(PlacedBox, WorkedExamplesAndTheRules) {
  struct Case {
    const char* Name;
    ui::Rect Owner;
    BoxCoord X, Y;
    bool RelToDesktop;
    ui::Point At;
  };
  const Case cases[] = {
      {"maximized course window", {-8, -8, 1936, 1056}, 100, 80, false, {92, 72}},
      {"badge", {1598, 0, 178, 65}, -150, 80, false, {1448, 80}},
      {"centred, any case", {100, 100, 800, 600}, "center", "CENTER", false, {350, 340}},
      {"centred on a narrower owner", {500, 40, 201, 100}, "Center", 0, false, {451, 40}},
      {"centred box higher than its owner", {0, 0, 400, 101}, 0, "cEnTeR", false, {0, -9}},
      {"desktop as reference", {700, 500, 400, 300}, 100, 80, true, {100, 80}},
      {"centred on the desktop", {700, 500, 400, 300}, "center", "center", true, {810, 480}},
      {"offsets as text", {10, 20, 400, 300}, "15", "-5", false, {25, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    tp.Boxes.clear();
    tp.FormRects[&owner] = c.Owner;
    // The queued answer must come back as the function's result.
    tp.AnswerNextBox(ui::mb::No);
    EXPECT_EQ(PlacedMsgBox("Do you want to quit?", ui::mb::YesNo, "Quit Vandor?", &owner,
                           c.RelToDesktop, c.X, c.Y),
              ui::mb::No);
    ASSERT_EQ(tp.Boxes.size(), 1u);
    EXPECT_EQ(tp.Boxes[0].PlacedAt, c.At);
    EXPECT_EQ(tp.Boxes[0].Request.Owner, &owner);
  }
}

// With no owner the box is requested without a placement and with the default title Vandor.
TEST_F(PlacedBox, WithoutAnOwnerTheSystemPlacesAPlainBox) {
  EXPECT_EQ(PlacedMsgBox("Hello", ui::mb::OKOnly), ui::mb::OK);
  ASSERT_EQ(tp.Boxes.size(), 1u);
  const auto& box = tp.Boxes[0];
  EXPECT_EQ(box.Request.Prompt, "Hello");
  EXPECT_EQ(box.Request.Title, "Vandor");
  EXPECT_EQ(box.Request.Buttons, ui::mb::OKOnly);
  EXPECT_FALSE(box.Request.Place);
  EXPECT_FALSE(box.PlacedAt);
}

// Combined flags reach the request exactly as given.
TEST_F(PlacedBox, TheButtonsAndTitleArePassedUnchanged) {
  const int flags = ui::mb::YesNo | ui::mb::Question | ui::mb::SetForeground;
  tp.AnswerNextBox(ui::mb::Yes);
  EXPECT_EQ(
      PlacedMsgBox("Are you sure you want to quit?", flags, "Vandor", &owner, false, -150, 80),
      ui::mb::Yes);
  EXPECT_EQ(tp.Boxes[0].Request.Buttons, flags);
  EXPECT_EQ(tp.Boxes[0].Request.Title, "Vandor");
  EXPECT_EQ(tp.Boxes[0].Request.Prompt, "Are you sure you want to quit?");
}

}  // namespace
}  // namespace viewer
