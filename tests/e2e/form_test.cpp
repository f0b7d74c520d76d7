// The test form on the Qt backend: drawn where the model puts it, and real X input reaching the
// model's handlers in the order a Windows form raises them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "child_process.h"
#include "e2e_layout.h"
#include "polling.h"
#include "wm_screen.h"
#include "x_screen.h"

namespace e2e {
namespace {

// Screen pixel of a point given in twips within the form's inner area (no window manager:
// the inner area starts at the form's Left and Top).
int ScreenX(int twips) { return (kFormLeft + twips) / kTwips; }
int ScreenY(int twips) { return (kFormTop + twips) / kTwips; }

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(app.WaitFor("ready", 20000), "");
    // The window is up once the mark box shows its colour.
    int x = ScreenX(kMarkLeft + kMarkWidth / 2), y = ScreenY(kMarkTop + kMarkHeight / 2);
    for (int i = 0; i < 250 && !Near(PixelAt(x, y), kMarkColor); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(Near(PixelAt(x, y), kMarkColor)) << "the test form never showed";
  }

  void Click(int xTwips, int yTwips, int button = 1) {
    Shell("xdotool mousemove --sync " + std::to_string(ScreenX(xTwips)) + " " +
          std::to_string(ScreenY(yTwips)) + " click " + std::to_string(button));
  }

  // The lines the program wrote after the input, up to and including the one starting with last.
  std::vector<std::string> Until(const std::string& last) {
    std::size_t from = app.Lines().size();
    EXPECT_NE(app.WaitFor(last, 5000), "") << "no line " << last;
    return {app.Lines().begin() + static_cast<long>(from), app.Lines().end()};
  }

  ChildProcess app{{E2E_APP, "form"}};
};

TEST_F(FormTest, DrawsControlsAtTheirPlaces) {
  Shot("e2e_form");
  // The label's background right of its text, and the picture box's white around its text.
  EXPECT_TRUE(
      Near(PixelAt(ScreenX(kLabelLeft + kLabelWidth - 60), ScreenY(kLabelTop + 150)), kLabelColor));
  int drawX = ScreenX(kDrawLeft), drawY = ScreenY(kDrawTop);
  EXPECT_TRUE(Near(PixelAt(drawX + 290, drawY + 70), 0x00FFFFFF));
  // Both printed lines left dark pixels: the first line in the upper half, the second below.
  EXPECT_GT(DarkPixels(drawX + 4, drawY + 4, 250, 20), 40);
  EXPECT_GT(DarkPixels(drawX + 4, drawY + 26, 250, 18), 40);
  EXPECT_EQ(DarkPixels(drawX + 4, drawY + 50, 250, 20), 0);
  // Nothing drawn where no control is.
  Rgb face = PixelAt(ScreenX(kMarkLeft - 100), ScreenY(kDrawTop - 100));
  EXPECT_TRUE(Near(face, 0x00C0C0C0, 12)) << face.R << "," << face.G << "," << face.B;
}

TEST_F(FormTest, KeysReachTheFormFirstThenTheFocusedBox) {
  Click(kTextLeft + 150, kTextTop + 150);
  Shell("xdotool key --delay 50 a F2 numbersign b");
  auto lines = Until("Change Ab");
  std::vector<std::string> expected = {
      "FormKeyDown 65 0",  "TextKeyDown 65 0", "FormKeyPress 97", "TextKeyPress 65", "Change A",
      "FormKeyDown 113 0",                                         // F2 swallowed by the form
      "FormKeyDown 16 1",  "TextKeyDown 16 1",                     // Shift for "#"
      "FormKeyDown 51 1",  "TextKeyDown 51 1", "FormKeyPress 35",  // "#" swallowed by the form
      "FormKeyDown 66 0",  "TextKeyDown 66 0", "FormKeyPress 98", "TextKeyPress 98", "Change Ab"};
  std::vector<std::string> keys;
  for (const auto& l : lines) {
    if (l.rfind("Form", 0) == 0 || l.rfind("Text", 0) == 0 || l.rfind("Change", 0) == 0) {
      keys.push_back(l);
    }
  }
  // Shift is only pressed for "#" on some keyboard maps; compare without it when absent.
  if (std::find(keys.begin(), keys.end(), "FormKeyDown 16 1") == keys.end()) {
    std::erase(expected, "FormKeyDown 16 1");
    std::erase(expected, "TextKeyDown 16 1");
  }
  EXPECT_EQ(keys, expected);
}

// The text box edits as a desktop text box does, with the model's text and selection
// following it: each case starts from an empty box, types with real X keys and mouse, and
// lists the Change events it raised and where the caret or selection ended (characters). The
// form turns a typed "a" into "A", so the cases type other letters.
class TextBoxEditing : public FormTest {
 protected:
  struct Result {
    std::vector<std::string> changes;
    std::string selection;
  };
  // The box's inner left edge and right end, where a click puts the caret before the first
  // character or after the last.
  int LeftX() const { return ScreenX(kTextLeft) + 4; }
  int RightX() const { return ScreenX(kTextLeft + kTextWidth) - 6; }
  int MiddleY() const { return ScreenY(kTextTop + kTextHeight / 2); }
  // No --sync: it waits for a move that never comes when the pointer is there already.
  std::string MoveTo(int x) const {
    return "mousemove " + std::to_string(x) + " " + std::to_string(MiddleY()) + " sleep 0.2";
  }

  // Runs xdotool commands, then F3, which makes the form say where the selection stands.
  Result Run(const std::string& commands) {
    std::size_t from = app.Lines().size();
    Shell("xdotool " + commands + " sleep 0.2 key F3");
    Result r;
    const std::string selection = app.WaitFor("Selection", 5000);
    for (std::size_t i = from; i < app.Lines().size(); ++i) {
      if (app.Lines()[i].rfind("Change ", 0) == 0) r.changes.push_back(app.Lines()[i].substr(7));
    }
    r.selection = selection.empty() ? "none" : selection.substr(10);
    return r;
  }
  void Clear() { Run(MoveTo(RightX()) + " click 1 key --delay 40 ctrl+a BackSpace"); }
  static std::string Keys(const std::string& keys) { return "key --delay 60 " + keys; }
};

TEST_F(TextBoxEditing, CaretSelectionAndClipboardEditInPlace) {
  struct Case {
    std::string name, typed, edit;
    std::vector<std::string> changes;  // after the typed text's own
    std::string selection;
  };
  const std::vector<Case> cases = {
      {"Home then a character", "1 2 3 4", "Home X", {"X1234"}, "1 0"},
      {"Backspace in the middle", "1 2 3 4", "Left Left BackSpace", {"134"}, "1 0"},
      {"Delete at the start", "1 2 3 4", "Home Delete", {"234"}, "0 0"},
      {"Shift+arrows select", "1 2 3 4", "shift+Left shift+Left", {}, "2 2"},
      {"typing replaces a selection", "1 2 3 4", "Left shift+Home 9", {"94"}, "1 0"},
      {"Ctrl+A then typing", "1 2 3 4", "Left ctrl+a Z", {"Z"}, "1 0"},
      {"cut and paste", "w x y z", "shift+Left ctrl+x Home ctrl+v", {"wxy", "zwxy"}, "1 0"},
      {"paste cut to the limit",
       "b c d e f g h i",
       "ctrl+a ctrl+c End ctrl+v",
       {"bcdefghibcde"},
       "12 0"},
      {"Tab round into the box selects all", "1 2", "Tab Tab Tab Q", {"Q"}, "1 0"},
      {"Alt with a letter types nothing", "1 2", "alt+z alt+n Left", {}, "1 0"},
  };
  for (const Case& c : cases) {
    Clear();
    const Result typed = Run(Keys(c.typed));
    ASSERT_FALSE(typed.changes.empty()) << c.name << ": typing reached no Change";
    const Result edited = Run(Keys(c.edit));
    EXPECT_EQ(edited.changes, c.changes) << c.name;
    EXPECT_EQ(edited.selection, c.selection) << c.name;
  }
}

TEST_F(TextBoxEditing, MouseMovesTheCaretSelectsAndPastesTheXSelection) {
  Clear();
  Run(Keys("1 2 3 4"));
  Result r = Run(MoveTo(LeftX()) + " click 1 " + Keys("X"));
  EXPECT_EQ(r.changes, std::vector<std::string>{"X1234"}) << "a click before the first digit";
  // A drag over the whole text selects it: that is also the X selection, which the middle
  // button pastes where it is pressed.
  r = Run(MoveTo(LeftX()) + " mousedown 1 " + MoveTo(RightX()) + " mouseup 1");
  EXPECT_EQ(r.selection, "0 5");
  r = Run(MoveTo(RightX() - 1) + " click 2");
  EXPECT_EQ(r.changes, std::vector<std::string>{"X1234X1234"});
  EXPECT_EQ(r.selection, "10 0");
}

// Keys that type no character raise KeyDown alone: Delete edits the box, Alt with a letter
// that is no access key does nothing to it.
TEST_F(TextBoxEditing, DeleteAndAltWithALetterReachKeyDownButNoKeyPress) {
  Clear();
  Run(Keys("7 8"));
  std::size_t from = app.Lines().size();
  const Result r = Run(Keys("Home Delete alt+z"));
  EXPECT_EQ(r.changes, std::vector<std::string>{"8"});
  std::vector<std::string> keys;
  for (std::size_t i = from; i < app.Lines().size(); ++i) {
    const std::string& l = app.Lines()[i];
    if (l.rfind("Form", 0) == 0 || l.rfind("Text", 0) == 0) keys.push_back(l);
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"FormKeyDown 36 0", "TextKeyDown 36 0", "FormKeyDown 46 0",
                                      "TextKeyDown 46 0", "FormKeyDown 18 4", "TextKeyDown 18 4",
                                      "FormKeyDown 90 4", "TextKeyDown 90 4",
                                      "FormKeyDown 114 0"}));  // F3, swallowed
}

TEST_F(FormTest, MouseReachesControlsAndTheForm) {
  Click(kMarkLeft + 300, kMarkTop + 300);
  auto lines = Until("Click picMark");
  EXPECT_EQ(
      std::vector<std::string>(lines.end() - 3, lines.end()),
      (std::vector<std::string>{"MouseDown picMark 1 0", "MouseUp picMark 1", "Click picMark"}));
  Click(kMarkLeft + 600, kMarkTop + 600, 3);  // elsewhere: --sync waits for a move
  EXPECT_NE(app.WaitFor("MouseDown picMark 2 0", 5000), "");
  Click(kButtonLeft + 300, kButtonTop + 200);
  EXPECT_NE(app.WaitFor("Click cmdHello", 5000), "");
  Click(kFormWidth - 1500, kFormHeight - 1500);
  EXPECT_NE(app.WaitFor("FormMouseDown 1", 5000), "");
  EXPECT_NE(app.WaitFor("FormClick", 5000), "");
  Shell("xdotool key alt+h");
  EXPECT_NE(app.WaitFor("Click cmdHello", 5000), "");
}

TEST_F(FormTest, ListSelectionAndDoubleClickReachTheModel) {
  // Items are about 14 pixels high below a 2-pixel frame: the second one spans 16 to 30.
  Shell("xdotool mousemove --sync " + std::to_string(ScreenX(kListLeft + 300)) + " " +
        std::to_string(ScreenY(kListTop) + 22) + " click 1");
  EXPECT_EQ(app.WaitFor("Click lstItems", 5000), "Click lstItems 1");
  Shell("xdotool click --repeat 2 --delay 80 1");
  EXPECT_EQ(app.WaitFor("DblClick lstItems", 5000), "DblClick lstItems second");
}

TEST_F(FormTest, WindowResizeRaisesResizeWithTheNewInnerSize) {
  Shell("xdotool search --name '^E2E Form$' windowsize --sync 600 400");
  EXPECT_NE(app.WaitFor("Resize 9000 6000", 5000), "");
}

// A multi-line box shows its text's CR LF as one line break; the caret and the selection are
// counted, and typed text comes back, in the text's own characters, CR and LF both.
TEST(MultiLineTextBox, KeepsTheLineBreakOfItsTextAsCrLf) {
  ChildProcess app({E2E_APP, "lines"});
  ASSERT_NE(app.WaitFor("ready", 20000), "");
  // The window takes clicks and keys once it is on the screen: its grey box shows both lines.
  ASSERT_TRUE(WaitUntil(
      [] {
        return Near(PixelAt(ScreenX(kTextLeft + kTextWidth) - 10, ScreenY(kTextTop) + 20),
                    0x00C0C0C0, 12) &&
               DarkPixels(ScreenX(kTextLeft) + 5, ScreenY(kTextTop) + 4, 40, 40) > 20;
      },
      20000))
      << "the box's two lines";
  const std::string box =
      std::to_string(ScreenX(kTextLeft + 300)) + " " + std::to_string(ScreenY(kTextTop + 150));
  ASSERT_TRUE(
      WaitUntil([&] { return Shell("xdotool mousemove --sync " + box + " click 1") == 0; }, 5000));
  struct Case {
    std::string keys, change, selection;
  };
  const std::vector<Case> cases = {
      {"ctrl+End", "", "6 0"},
      {"Home", "", "4 0"},
      {"shift+Up", "", "0 4"},
      {"ctrl+End shift+Left shift+Left shift+Left", "", "2 4"},
      {"ctrl+End X", "ab<CR><LF>cdX", "7 0"},
  };
  for (const Case& c : cases) {
    const std::size_t from = app.Lines().size();
    Shell("xdotool key --delay 60 " + c.keys + " sleep 0.2 key F3");
    const std::string selection = app.WaitFor("Selection", 5000);
    std::string change;
    for (std::size_t i = from; i < app.Lines().size(); ++i) {
      if (app.Lines()[i].rfind("Change ", 0) == 0) change = app.Lines()[i].substr(7);
    }
    EXPECT_EQ(change, c.change) << c.keys;
    EXPECT_EQ(selection, "Selection " + c.selection) << c.keys;
  }
}

TEST(MaximizedFormTest, FillsTheScreenWithoutAWindowManager) {
  ChildProcess app({E2E_APP, "maximized"});
  // The inner area is the whole 1920 x 1080 screen (no caption bar without a window manager).
  EXPECT_NE(app.WaitFor("Resize 28800 16200 2", 20000), "");
  ASSERT_NE(app.WaitFor("ready", 5000), "");
  // Both corners drawn: the window may be drawn in parts.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{1917, 1077}}) {
    EXPECT_TRUE(WaitUntil([x = x, y = y] { return Near(PixelAt(x, y), 0x00408000); }, 10000))
        << x << "," << y;
  }
}

// A window manager restores a window that opened maximized to the form's normal rectangle
// (6000 x 4500 twips outside, 392 x 269 pixels inside with a 23-pixel caption bar), not to the
// toolkit's default size.
TEST(MaximizedFormTest, TheWindowManagersRestoreGivesTheNormalSize) {
  if (Shell("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") != 0)
    GTEST_SKIP() << "no window manager runs";
  ChildProcess app({E2E_APP, "maximized"});
  ASSERT_NE(app.WaitFor("ready", 20000), "");
  ASSERT_NE(app.WaitFor("Resize", 5000), "");
  // Maximized by the manager, its title bar across the top of the screen.
  WindowId big = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        return (big = WindowTitled("Big")) && Maximized(big) && FrameBox(big).Y == 0 &&
               ClientBox(big).Y > 8;
      },
      10000));
  // A double click on the maximized window's title bar restores it.
  Shell("xdotool mousemove --sync 960 8 click --repeat 2 --delay 100 1");
  EXPECT_NE(app.WaitFor("Resize 5880 4035 0", 5000), "");
}

}  // namespace
}  // namespace e2e
