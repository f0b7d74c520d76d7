#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "tests/viewer/viewer_process.h"
#include "viewer/frmPopup.h"

namespace viewer {
namespace {

class PopupWindow : public testing::Test, public testing_support::ViewerProcess {
 protected:
  frmPopup& Open(const std::string& commandLine) {
    Start(commandLine, true);
    return TheForm<frmPopup>();
  }
  platform::test::FakeBrowser& Web2() { return *tp.Browsers.back(); }
};

TEST_F(PopupWindow, ShowsTheFileAtThePointer) {
  tp.Cursor = {100, 50};
  frmPopup& popup = Open("/POPJPG=pics/amp.jpg /W=400 /H=300");
  const frmBK& bk = TheForm<frmBK>();

  EXPECT_FALSE(tp.HasEnded);
  EXPECT_EQ(bk.PopFile, "pics/amp.jpg");
  EXPECT_TRUE(popup.Visible());
  EXPECT_FALSE(bk.Visible());
  // The browser's whole page shows: the inside is the browser's size, the thin border (4 px a
  // side) around it, and no caption bar.
  EXPECT_EQ((ui::Rect{popup.Web2.Left, popup.Web2.Top, popup.Web2.Width, popup.Web2.Height}),
            (ui::Rect{0, 0, 6700, 4800}));
  EXPECT_EQ(popup.InnerWidth, 6700);
  EXPECT_EQ(popup.InnerHeight, 4800);
  EXPECT_EQ((ui::Rect{popup.Left, popup.Top, popup.Width, popup.Height}),
            (ui::Rect{1500, 750, 6700 + 120, 4800 + 120}));
  EXPECT_EQ(popup.Caption, "");
  EXPECT_FALSE(popup.ControlBox);
  EXPECT_EQ(popup.BorderStyle, ui::Border::FixedSingle);
  EXPECT_TRUE(bk.TimerPop.IsEnabled());
  // Loaded when the window is made, and again when it becomes active.
  const std::string url = bk.FileLocn + "pics/amp.jpg";
  EXPECT_EQ(Web2().Navigations, (std::vector<std::string>{url, url}));
}

TEST_F(PopupWindow, MovesBackFromTheLowerRightCorner) {
  tp.Cursor = {1900, 1070};
  frmPopup& popup = Open("/POPJPG=a.jpg /W=400 /H=300");
  EXPECT_EQ(popup.Left, 1920 * 15 - 6700 - 200);
  EXPECT_EQ(popup.Top, 1080 * 15 - 4800 - 200);
}

TEST_F(PopupWindow, EndsOnTheFirstTickWithTheLeftButtonDown) {
  Open("/POPJPG=a.jpg /W=4 /H=3");
  tp.Advance(500);
  EXPECT_FALSE(tp.HasEnded);
  // A click anywhere on the screen, inside the pop-up or not.
  tp.LeftButton = true;
  tp.Advance(50);
  EXPECT_TRUE(tp.HasEnded);
}

TEST_F(PopupWindow, EndsOnAnyKey) {
  frmPopup& popup = Open("/POPJPG=a.jpg /W=4 /H=3");
  ui::input::KeyDown(popup, 'X', 0);
  EXPECT_TRUE(tp.HasEnded);
}

TEST_F(PopupWindow, MissingHeightMarkerShowsNothing) {
  Start("/POPJPG=a.jpg /W=400", true);
  EXPECT_TRUE(tp.HasEnded);
  EXPECT_FALSE(FormExists<frmPopup>());
}

}  // namespace
}  // namespace viewer
