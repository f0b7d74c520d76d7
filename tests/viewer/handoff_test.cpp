/*
 * Runs the viewer as a second instance in the test process tp and checks its effects on the
 * outside world. It looks at which programs start and with which window style, which windows are
 * activated, what lands in the QuollName and QuollPrev blocks, and whether the process ends. An
 * empty line renames the process before it looks for a running viewer. A lab file is written into
 * the blocks; then the target's window is activated, or its program is started. A started program
 * is waited for by a timer over forty one-second attempts, after which the not-found box appears.
 * The layout of the name block and the skipping of a block with no view are pinned too.
 */
#include "viewer/handoff.h"

#include <gtest/gtest.h>

#include "tests/viewer/viewer_process.h"
#include "viewer/frmPopup.h"

namespace viewer {
namespace {

using platform::WindowStyle;
using platform::test::StartedProgram;
using testing_support::ViewerProcess;

// Reads a name block as text up to its first zero byte. If there is no zero byte, find returns
// npos and substr keeps the whole block, as happens when a 255-byte path fills it.
std::string NameBlockText(const std::vector<std::uint8_t>& block) {
  std::string s(block.begin(), block.end());
  return s.substr(0, s.find('\0'));
}

class SecondInstance : public testing::Test, public ViewerProcess {};

TEST_F(SecondInstance, EmptyCommandLineRenamesItselfBeforeActivatingTheViewer) {
  // Only this process answers to "Vandor" before the rename: it must not find itself.
  frmBK& bk = Start("", true);
  EXPECT_TRUE(tp.HasEnded);
  // The rename happens before the search, so with no other window listed nothing is activated, the
  // process ends, and the form never shows.
  EXPECT_EQ(tp.ApplicationTitle, "Ending");
  EXPECT_EQ(bk.Caption, "Ending");
  EXPECT_TRUE(tp.Activated.empty());
  EXPECT_FALSE(bk.Visible());
}

// When another window already carries the viewer's title, that window is activated and this
// instance ends.
TEST_F(SecondInstance, EmptyCommandLineBringsTheRunningViewerForward) {
  tp.WindowTitles = {"Vandor"};
  Start("", true);
  EXPECT_TRUE(tp.HasEnded);
  EXPECT_EQ(tp.Activated, std::vector<std::string>{"Vandor"});
}

// HandoffPath and HandoffKind are the expected block contents after Start. Windows lists the
// titles that other programs already show.
struct DispatchCase {
  const char* What;
  std::string CommandLine;
  std::vector<std::string> Windows;  // other programs' titles
  bool Ends;
  std::vector<StartedProgram> Starts;
  std::vector<std::string> Activated;
  std::string HandoffPath;   // "" = QuollName untouched
  std::uint8_t HandoffKind;  // 9 (set before) = untouched
};

class HandoffDispatchCases : public testing::TestWithParam<DispatchCase>, public ViewerProcess {};

TEST_P(HandoffDispatchCases, Effects) {
  const DispatchCase& c = GetParam();
  // Every program can be started ("*"). QuollPrev is preset to 9, so a kind byte that is never
  // written can be told apart from a written 2 or 3.
  tp.Startable = {"*"};
  tp.WindowTitles = c.Windows;
  Block("QuollPrev") = {9};
  frmBK& bk = Start(c.CommandLine, true);

  EXPECT_EQ(tp.HasEnded, c.Ends);
  // ASSERT stops the test before Started is indexed if the counts differ.
  ASSERT_EQ(tp.Started.size(), c.Starts.size());
  for (std::size_t i = 0; i < c.Starts.size(); ++i) {
    EXPECT_EQ(tp.Started[i].Program, c.Starts[i].Program);
    EXPECT_EQ(tp.Started[i].Style, c.Starts[i].Style);
  }
  EXPECT_EQ(tp.Activated, c.Activated);
  EXPECT_EQ(NameBlockText(Block("QuollName")), c.HandoffPath);
  EXPECT_EQ(Block("QuollPrev").at(0), c.HandoffKind);
  EXPECT_FALSE(bk.Visible());
  EXPECT_TRUE(tp.Boxes.empty());
}

const std::string kTrimselLab = "/home/ann/AppData/Morvane/Trimsel/ZUB_CIRS/";
const std::string kQuollLab = "/home/ann/AppData/Morvane/Quollsim/BK_CKTS/";

// Ends is false only when a lab program is started, because the process stays to wait for its
// window. An exam starts with a normal focused window, while lab programs start maximised.
// "bk0000" hands over the name but leaves the kind at 9. With only a kTrimsel window present,
// kQuollsim's program is still started. Rejected lines end and write nothing.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, HandoffDispatchCases,
    testing::Values(
        DispatchCase{"exam",
                     "/PRAC= 23 ",
                     {},
                     true,
                     {{"/opt/test/bin/quiz23", WindowStyle::NormalFocus}},
                     {},
                     "",
                     9},
        DispatchCase{"exam, not a module number", "/PRAC=23 && sh", {}, true, {}, {}, "", 9},
        DispatchCase{"Trimsel running",
                     "amp.cir",
                     {"Trimsel - amp"},
                     true,
                     {},
                     {"Trimsel -"},
                     kTrimselLab + "amp.cir",
                     2},
        DispatchCase{"Trimsel started",
                     "probe.prb",
                     {},
                     false,
                     {{"/pf/Morvane/Trimsel/Trimsel", WindowStyle::MaximizedFocus}},
                     {},
                     kTrimselLab + "probe.prb",
                     2},
        DispatchCase{"Quollsim running",
                     "filter.ckt",
                     {"Quollsim"},
                     true,
                     {},
                     {"Quollsim"},
                     kQuollLab + "filter.ckt",
                     3},
        DispatchCase{"Quollsim started",
                     "filter.ckt",
                     {"Trimsel - x"},
                     false,
                     {{"/pf/Morvane/Quollsim/quoll", WindowStyle::MaximizedFocus}},
                     {},
                     kQuollLab + "filter.ckt",
                     3},
        DispatchCase{"bk0000 keeps the kind",
                     "bk0000",
                     {"Quollsim 2.1"},
                     true,
                     {},
                     {"Quollsim"},
                     kQuollLab + "bk0000",
                     9},
        DispatchCase{"capital ending", "amp.CIR", {"Trimsel - amp"}, true, {}, {}, "", 9},
        DispatchCase{"leaves its folder", "../../x.ckt", {"Quollsim"}, true, {}, {}, "", 9},
        DispatchCase{"anything else", "notes.txt", {"Quollsim"}, true, {}, {}, "", 9}));

// Each target has its own waiting timer: a kTrimsel file enables Timer3D and leaves TimerQsim off.
TEST_F(SecondInstance, WaitingTimerMatchesTheTarget) {
  Start("probe.prb", true);
  EXPECT_TRUE(TheForm<frmBK>().Timer3D.IsEnabled());
  EXPECT_FALSE(TheForm<frmBK>().TimerQsim.IsEnabled());
}

// QuollName is a fixed 255-byte block holding the path followed by zeros to its end. Each block is
// flushed once at its full size: 255 bytes for the name and 1 byte for the kind.
TEST_F(SecondInstance, HandoffPathByteRules) {
  Start("c.ckt", true);
  const auto& name = Block("QuollName");
  ASSERT_EQ(name.size(), 255u);
  const std::string path = kQuollLab + "c.ckt";
  EXPECT_EQ(std::string(name.begin(), name.begin() + path.size()), path);
  EXPECT_TRUE(std::all_of(name.begin() + path.size(), name.end(), [](auto b) { return b == 0; }));
  EXPECT_EQ(FlushesOf("QuollName"), std::vector<std::size_t>{255});
  EXPECT_EQ(FlushesOf("QuollPrev"), std::vector<std::size_t>{1});
}

// Here APPDATA has 301 characters, so the joined path is longer than the block. Only its first 255
// bytes are kept, with no zero byte after them.
TEST_F(SecondInstance, LongHandoffPathFillsTheBlockWithoutTerminator) {
  tp.Environment["APPDATA"] = "/" + std::string(300, 'a');
  Start("c.ckt", true);
  const auto& name = Block("QuollName");
  const std::string path = tp.Environment["APPDATA"] + "/Morvane/Quollsim/BK_CKTS/c.ckt";
  EXPECT_EQ(std::string(name.begin(), name.end()), path.substr(0, 255));
}

// When QuollName has no view, its write is skipped, but the kind is still written as 3 and the
// running window is still activated.
TEST_F(SecondInstance, BlockWithoutViewIsSkipped) {
  tp.NoView = {"QuollName"};
  tp.WindowTitles = {"Quollsim"};
  Start("c.ckt", true);
  EXPECT_TRUE(tp.HasEnded);
  EXPECT_EQ(Block("QuollPrev").at(0), 3);
  EXPECT_EQ(tp.Activated, std::vector<std::string>{"Quollsim"});
}

// The second case's title is in capitals, which shows that the wait finds a window regardless of
// case.
struct WaitCase {
  std::string CommandLine;
  std::string Title;    // a window that would satisfy the wait
  std::string Message;  // the not-found box
};

class LabWait : public testing::TestWithParam<WaitCase>, public ViewerProcess {};

// After forty one-second ticks the process is still waiting, with WaitTicks at 40. The forty-first
// tick gives up, ends the process and shows one OK-only box titled with the viewer's title.
TEST_P(LabWait, FortyAttemptsThenTheNotFoundBox) {
  const WaitCase& c = GetParam();
  Start(c.CommandLine, true);
  tp.Advance(40 * 1000);
  EXPECT_FALSE(tp.HasEnded);
  EXPECT_TRUE(tp.Boxes.empty());
  EXPECT_EQ(TheForm<frmBK>().WaitTicks, 40);

  tp.Advance(1000);
  EXPECT_TRUE(tp.HasEnded);
  ASSERT_EQ(tp.Boxes.size(), 1u);
  EXPECT_EQ(tp.Boxes[0].Request.Prompt, c.Message);
  EXPECT_EQ(tp.Boxes[0].Request.Title, "Vandor");
  EXPECT_EQ(tp.Boxes[0].Request.Buttons, ui::mb::OKOnly);
  // The name stays handed over for the first instance's badge.
  EXPECT_NE(Block("QuollName").at(0), 0);
}

// The window appears after four ticks, so the fifth tick finds it. WaitTicks stops at 5 and the
// process ends with no box.
TEST_P(LabWait, EndsOnTheAttemptThatFindsTheWindow) {
  const WaitCase& c = GetParam();
  Start(c.CommandLine, true);
  tp.Advance(4 * 1000);
  EXPECT_FALSE(tp.HasEnded);
  tp.WindowTitles = {c.Title};
  tp.Advance(1000);
  EXPECT_TRUE(tp.HasEnded);
  EXPECT_EQ(TheForm<frmBK>().WaitTicks, 5);
  EXPECT_TRUE(tp.Boxes.empty());
}

// The give-up box is shown once. Ticks that arrive while it is still open do not show it again,
// and the process ends once it is answered.
TEST_P(LabWait, BoxIsShownOnceEvenWhileItStaysOpen) {
  const WaitCase& c = GetParam();
  Start(c.CommandLine, true);
  tp.Advance(40 * 1000);
  tp.AnswerNextBox(ui::mb::OK, 5000);  // ticks would land under the open box
  tp.Advance(1000);
  EXPECT_EQ(tp.Boxes.size(), 1u);
  EXPECT_TRUE(tp.HasEnded);
}

// There is one case per target, so both waiting timers and both not-found texts are exercised.
INSTANTIATE_TEST_SUITE_P(
    Targets, LabWait,
    testing::Values(WaitCase{"amp.cir", "Trimsel - amp.cir",
                             "Could not find Trimsel. Please retry or run Setup on the USB."},
                    WaitCase{"bk0000", "QUOLLSIM",
                             "Could not find Quollsim. Please retry or run Setup on the USB."}));

}  // namespace
}  // namespace viewer
