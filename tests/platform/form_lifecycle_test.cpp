// Loading, showing, activation and unloading of forms, and the end of the process.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/test/test_platform.h"
#include "platform/ui/input.h"

namespace {

using platform::test::TestPlatform;

// Each handler logs the form's name and the event. QueryUnload also logs its mode as a number and
// cancels when refuse is set.
struct TwoButtonForm : ui::Form {
  explicit TwoButtonForm(std::string name, std::vector<std::string>& log)
      : ui::Form(std::move(name)) {
    OnLoad = [this, &log] { log.push_back(Name() + ".Load"); };
    OnResize = [this, &log] { log.push_back(Name() + ".Resize"); };
    OnActivate = [this, &log] { log.push_back(Name() + ".Activate"); };
    OnDeactivate = [this, &log] { log.push_back(Name() + ".Deactivate"); };
    OnQueryUnload = [this, &log](bool& cancel, ui::UnloadMode mode) {
      log.push_back(Name() + ".QueryUnload" + std::to_string(static_cast<int>(mode)));
      cancel = refuse;
    };
    OnUnload = [this, &log](bool&) { log.push_back(Name() + ".Unload"); };
  }
  bool refuse = false;
  // cmdOK is the form's only control, so it is the first tab stop and takes the focus on Show.
  ui::CommandButton cmdOK{*this, "cmdOK"};
};

// The log is declared before the forms that hold a reference to it. It is therefore destroyed
// after them.
class FormLifecycle : public ::testing::Test {
 protected:
  TestPlatform platform;
  std::vector<std::string> log;
  TwoButtonForm first{"first", log};
  TwoButtonForm second{"second", log};
};

// The second Show of a visible form raises nothing again.
TEST_F(FormLifecycle, ShowRaisesLoadResizeActivateOnceAndFocusesFirstTabStop) {
  first.Show();
  first.Show();
  EXPECT_EQ(log, (std::vector<std::string>{"first.Load", "first.Resize", "first.Activate"}));
  EXPECT_TRUE(first.Loaded() && first.Visible() && first.Active());
  EXPECT_EQ(first.ActiveControl(), &first.cmdOK);
}

// Hiding the active form deactivates it and activates the form shown before it.
TEST_F(FormLifecycle, ActivatingAnotherFormDeactivatesThePreviousAndHidingHandsBack) {
  first.Show();
  second.Show();
  EXPECT_FALSE(first.Active());
  log.clear();
  second.Hide();
  EXPECT_EQ(log, (std::vector<std::string>{"second.Deactivate", "first.Activate"}));
  EXPECT_TRUE(first.Active());
}

// The close box asks with mode 0. A refusal stops before Unload, so the form stays loaded and the
// process keeps running.
TEST_F(FormLifecycle, CancelledQueryUnloadKeepsTheFormAndTheProcess) {
  first.Show();
  first.refuse = true;
  log.clear();
  ui::input::CloseBox(first);
  EXPECT_EQ(log, (std::vector<std::string>{"first.QueryUnload0"}));
  EXPECT_TRUE(first.Loaded());
  EXPECT_FALSE(platform.HasEnded);
}

// Both forms are unloaded inside one Click handler. The end of the process is recorded with code
// 0, and the handler still finishes.
TEST_F(FormLifecycle, UnloadingTheLastLoadedFormEndsTheProcessAfterTheHandler) {
  first.Show();
  second.Show();
  bool ranToTheEnd = false;
  second.cmdOK.Click = [&] {
    second.Unload();
    first.Unload();
    ranToTheEnd = true;  // code after the last Unload still runs, as it would on Windows
  };
  ui::input::Click(second.cmdOK);
  EXPECT_TRUE(ranToTheEnd);
  EXPECT_TRUE(platform.HasEnded);
  EXPECT_EQ(platform.EndCode, 0);
}

// With another form still loaded, closing one neither ends the process nor leaves nothing active.
TEST_F(FormLifecycle, UnloadingOneOfTwoFormsKeepsTheProcess) {
  first.Show();
  second.Show();
  ui::input::CloseBox(second);
  EXPECT_FALSE(second.Loaded());
  EXPECT_FALSE(platform.HasEnded);
  EXPECT_TRUE(first.Active());
}

// The last loaded form is unloaded, but another is shown before the handler returns, so the
// process does not end.
TEST_F(FormLifecycle, AFormShownInTheSameHandlerKeepsTheProcessAlive) {
  first.Show();
  first.cmdOK.Click = [&] {
    first.Unload();
    second.Show();
  };
  ui::input::Click(first.cmdOK);
  EXPECT_FALSE(platform.HasEnded);
  EXPECT_TRUE(second.Active());
}

}  // namespace

// The inner size is the outer size less the frame and caption, never below zero, for any outer
// size a caller hands over.
TEST_F(FormLifecycle, InnerSizeFollowsTheOuterSizeOverTheWholeIntRange) {
  // The frame takes 120 from the width. The frame plus 15 times the desktop's caption height comes
  // off the height.
  const int frameAndCaption = 8 * 15 + platform.desktop().CaptionHeight() * 15;
  struct Case {
    int Outer;
    int InnerWidth, InnerHeight;
  };
  const Case cases[] = {
      {6000, 6000 - 120, 6000 - frameAndCaption},
      {100, 0, 0},
      {INT_MIN, 0, 0},
      {INT_MAX, INT_MAX - 120, INT_MAX - frameAndCaption},
  };
  // An outer size of 100 would leave a negative inside, so it gives 0. INT_MIN gives 0, and
  // INT_MAX keeps its exact difference.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Outer);
    first.Move(0, 0, c.Outer, c.Outer);
    EXPECT_EQ(first.InnerWidth, c.InnerWidth);
    EXPECT_EQ(first.InnerHeight, c.InnerHeight);
  }
}

// The caption bar's share of the outer size: the window manager's for a sizable window, the
// height the window was designed with for a fixed one (its controls stand where they were laid
// out), none without a caption bar. MoveInside sizes the window around a given inside.
TEST_F(FormLifecycle, TheInsideLeavesRoomForTheCaptionBarTheWindowHas) {
  // The frame is 8 * 15 = 120. The caption for a sizable window comes from the desktop.
  const int frame = 8 * 15, caption = platform.desktop().CaptionHeight() * 15;
  struct Case {
    const char* what;
    ui::Border border;
    std::string caption;
    bool controlBox;
    int captionTwips;
  };
  // A fixed window's caption is 18 * 15 = 270. A dialog with an empty caption still has a bar for
  // its control box. Only with neither a caption nor a control box does the share drop to 0.
  const Case cases[] = {
      {"sizable", ui::Border::Sizable, "Title", true, caption},
      {"fixed, as designed", ui::Border::FixedSingle, "Title", true, 18 * 15},
      {"fixed dialog, a control box alone", ui::Border::FixedDialog, "", true, 18 * 15},
      {"no caption, no control box", ui::Border::FixedSingle, "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    first.BorderStyle = c.border;
    first.Caption = c.caption;
    first.ControlBox = c.controlBox;
    EXPECT_EQ(first.HasCaptionBar(), c.captionTwips > 0);
    first.Move(0, 0, 6000, 4500);
    EXPECT_EQ(first.InnerWidth, 6000 - frame);
    EXPECT_EQ(first.InnerHeight, 4500 - frame - c.captionTwips);
    // MoveInside keeps Left and Top as given and grows the outer size around the inside. For a
    // fixed window the height is 4800 + 120 + 270 = 5190.
    first.MoveInside(150, 300, 6700, 4800);
    EXPECT_EQ(first.Left, 150);
    EXPECT_EQ(first.Top, 300);
    EXPECT_EQ(first.InnerWidth, 6700);
    EXPECT_EQ(first.InnerHeight, 4800);
    EXPECT_EQ(first.Height, 4800 + frame + c.captionTwips);
  }
  // A borderless window has neither a frame nor a caption bar. So even an inside of INT_MAX needs
  // nothing added to it.
  first.BorderStyle = ui::Border::None;
  EXPECT_FALSE(first.HasCaptionBar());
  first.MoveInside(0, 0, INT_MAX, INT_MAX);
  EXPECT_EQ(first.InnerHeight, INT_MAX) << "no frame around a borderless window";
}
