// Timers, posted events, DoEvents and message boxes on the virtual clock, and the end of the
// process stopping all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test/test_platform.h"
#include "platform/ui/input.h"

namespace {

using platform::test::TestPlatform;

// Sets only the prompt and buttons. A box built here has no owner and no placement function, so
// the platform records no place for it, as the placement test checks for its second box.
platform::MsgBoxRequest Box(const std::string& prompt, int buttons) {
  platform::MsgBoxRequest request;
  request.Prompt = prompt;
  request.Buttons = buttons;
  return request;
}

// Each timer's Tick appends the timer's name and the time from Now. The fixture owns the log
// through the reference, and the tests compare it whole.
struct ClockForm : ui::Form {
  explicit ClockForm(std::vector<std::string>& log) : ui::Form("frmClock"), log(log) {
    tmrFast.Tick = [this] { this->log.push_back("fast@" + Now()); };
    tmrSlow.Tick = [this] { this->log.push_back("slow@" + Now()); };
  }
  // Subtracting 100000 makes times read from the test's start. The logs expected below, such as
  // fast@100 after a 100 ms interval, rely on the tick count starting at that value.
  std::string Now() const {
    return std::to_string(platform::Current().loop().TickCount() - 100000);
  }
  std::vector<std::string>& log;
  ui::Timer tmrFast{*this, "tmrFast"};
  ui::Timer tmrSlow{*this, "tmrSlow"};
  ui::CommandButton cmdWork{*this, "cmdWork"};
};

class Clock : public ::testing::Test {
 protected:
  // The form is shown before each test, so its timers and button run from the start.
  void SetUp() override { form.Show(); }
  TestPlatform platform;
  // Members are built in declaration order, so platform and log exist before form takes its
  // reference and calls Now. They are destroyed after form, in reverse order.
  std::vector<std::string> log;
  ClockForm form{log};
};

// Within 299 ms, fast ticks at 100 and 200 and slow at 250. With fast disabled, the next 1000 ms,
// up to 1299, bring only slow at 500, 750, 1000 and 1250.
TEST_F(Clock, TimersTickInTimeOrderOnlyWhileEnabled) {
  form.tmrFast.SetInterval(100);
  form.tmrSlow.SetInterval(250);
  form.tmrFast.SetEnabled(true);
  form.tmrSlow.SetEnabled(true);
  platform.Advance(299);
  form.tmrFast.SetEnabled(false);
  platform.Advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100", "fast@200", "slow@250", "slow@500",
                                           "slow@750", "slow@1000", "slow@1250"}));
}

// Enabling again at 60 makes the next tick due at 160, not 100. The 100 ms that follow therefore
// log only fast@160.
TEST_F(Clock, EnablingARunningTimerRestartsItsInterval) {
  form.tmrFast.SetInterval(100);
  form.tmrFast.SetEnabled(true);
  platform.Advance(60);
  form.tmrFast.SetEnabled(true);
  platform.Advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@160"}));
}

TEST_F(Clock, ATimerOfAnUnloadedFormDoesNotTick) {
  ui::Form other("other");
  other.Show();
  form.tmrFast.SetInterval(100);
  form.tmrFast.SetEnabled(true);
  form.Unload();
  platform.Advance(500);
  EXPECT_TRUE(log.empty());
}

// The subtraction is unsigned, so the wait ends after 100 ms even if the count wraps. The ticks at
// 30, 60 and 90 run inside the click, before "work ends@100".
TEST_F(Clock, DoEventsRunsOtherHandlersInsideAHandler) {
  form.tmrFast.SetInterval(30);
  form.tmrFast.SetEnabled(true);
  form.cmdWork.Click = [&] {
    log.push_back("work starts");
    std::uint32_t start = platform.loop().TickCount();
    while (platform.loop().TickCount() - start < 100) platform.loop().DoEvents();
    log.push_back("work ends@" + form.Now());
  };
  ui::input::Click(form.cmdWork);
  EXPECT_EQ(log, (std::vector<std::string>{"work starts", "fast@30", "fast@60", "fast@90",
                                           "work ends@100"}));
}

// The box is answered 2500 ms after it opens. The ticks at 1000 and 2000 land while it waits, and
// the handler resumes at 2500.
TEST_F(Clock, ATickLandsUnderAnOpenMessageBox) {
  form.tmrFast.SetInterval(1000);
  form.tmrFast.SetEnabled(true);
  platform.AnswerNextBox(ui::mb::No, 2500);
  int answer = 0;
  form.cmdWork.Click = [&] {
    answer = platform.dialogs().MsgBox(Box("Quit?", ui::mb::YesNo | ui::mb::Question));
    log.push_back("answered@" + form.Now());
  };
  ui::input::Click(form.cmdWork);
  EXPECT_EQ(answer, ui::mb::No);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@1000", "fast@2000", "answered@2500"}));
  ASSERT_EQ(platform.Boxes.size(), 1u);
  EXPECT_EQ(platform.Boxes[0].Request.Prompt, "Quit?");
  EXPECT_EQ(platform.Boxes[0].Result, ui::mb::No);
}

// The placement function puts the box's left at the owner's right edge less the box's width, and
// its top at the owner's top, 50. Boxes with no script answer with their first button: Yes, then
// Retry.
TEST_F(Clock, UnscriptedBoxesGetTheFirstButtonAndPlacedBoxesARecordedPlace) {
  platform.FormRects[&form] = {100, 50, 400, 300};
  platform::MsgBoxRequest placed{
      "Sure?", ui::mb::YesNoCancel, "Vandor", &form,
      [](const ui::Rect& owner, const ui::Rect&, const ui::Rect& box) {
        return ui::Point{owner.Left + owner.Width - box.Width, owner.Top};
      }};
  EXPECT_EQ(platform.dialogs().MsgBox(placed), ui::mb::Yes);
  EXPECT_EQ(platform.dialogs().MsgBox(Box("Retry?", ui::mb::RetryCancel)), ui::mb::Retry);
  EXPECT_EQ(platform.Boxes[0].PlacedAt, (ui::Point{200, 50}));
  EXPECT_FALSE(platform.Boxes[1].PlacedAt.has_value());
}

// End at the first tick, at 100, unwinds that handler before "after End". The post due now has
// already run, and the one due at 120 never does. The slow tick at 150 and every tick after it
// never come.
TEST_F(Clock, TheEndStopsTheHandlerAndEveryLaterHandlerAndTick) {
  form.tmrFast.SetInterval(100);
  form.tmrFast.SetEnabled(true);
  form.tmrSlow.SetInterval(150);
  form.tmrSlow.SetEnabled(true);
  form.tmrFast.Tick = [&] {
    log.push_back("fast ends");
    platform.process().End(3);
    log.push_back("after End");
  };
  bool posted = false;
  platform.loop().Post([&] { posted = true; });  // due now, runs before the first tick
  platform.PostAfter(120, [&] { posted = false; });
  platform.Advance(1000);
  ui::input::Click(form.cmdWork);
  platform.Advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"fast ends"}));
  EXPECT_TRUE(posted);
  EXPECT_TRUE(platform.HasEnded);
  EXPECT_EQ(platform.EndCode, 3);
}

// End comes from the tick at 100, while the box stays open until 500. It unwinds the click
// handler, so the line after MsgBox never runs and the box's result stays 0.
TEST_F(Clock, AnEndUnderAMessageBoxUnwindsTheHandlerThatOpenedIt) {
  form.tmrFast.SetInterval(100);
  form.tmrFast.SetEnabled(true);
  form.tmrFast.Tick = [&] { platform.process().End(); };
  platform.AnswerNextBox(ui::mb::OK, 500);
  bool returned = false;
  form.cmdWork.Click = [&] {
    platform.dialogs().MsgBox(Box("Wait", ui::mb::OKOnly));
    returned = true;
  };
  ui::input::Click(form.cmdWork);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(platform.HasEnded);
  EXPECT_EQ(platform.Boxes[0].Result, 0);  // never answered
}

// 0xFFFFFF00 + 0x200 wraps in 32 bits to 0x100. 86399.5 s plus 0.512 s passes midnight and leaves
// 0.012 s.
TEST_F(Clock, TickCountWrapsAndTimeOfDayFollowsTheClock) {
  platform.SetTickCount(0xFFFFFF00u);
  platform.SetTimeOfDay(86399.5);
  platform.Advance(0x200);
  EXPECT_EQ(platform.loop().TickCount(), 0x100u);
  EXPECT_NEAR(platform.loop().TimeOfDay(), 0.012, 1e-6);
}

}  // namespace
