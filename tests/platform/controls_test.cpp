// Control state and the events it raises.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/test/test_platform.h"
#include "platform/ui/input.h"

namespace {

using platform::test::TestPlatform;

// The test platform is declared before the form, so it is built first and destroyed last. Every
// test's controls are made with the test backend already in place.
class Controls : public ::testing::Test {
 protected:
  TestPlatform platform;
  ui::Form form{"frm"};
};

// The three buttons share the name "opt" on one form and differ only by index. Choosing one clears
// the others. Click is raised when a button becomes chosen, whether by SetValue(true) or by the
// user, but not when it is already chosen or is cleared.
TEST_F(Controls, OptionButtonsOfAFormFormOneGroup) {
  std::array<ui::OptionButton, 3> opt{{{form, "opt", 0}, {form, "opt", 1}, {form, "opt", 2}}};
  std::vector<int> clicks;
  // Each handler holds a reference to its own element. This stays valid because the array never
  // moves during the test.
  for (auto& o : opt) o.Click = [&clicks, &o] { clicks.push_back(o.Index()); };
  opt[0].SetValue(true);
  ui::input::Click(opt[2]);
  ui::input::Click(opt[2]);  // already chosen: nothing changes
  EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
  EXPECT_FALSE(opt[0].Value());
  EXPECT_TRUE(opt[2].Value());
  opt[2].SetValue(false);  // clearing raises nothing
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_FALSE(opt[2].Value());
}

// Change is compared after the cut. "abcdef" becomes "abcd" and raises one Change. "abcdXY" also
// cuts to "abcd", and the edit "abcd" equals it too, so neither raises anything.
TEST_F(Controls, TextBoxRaisesChangeOnlyForADifferentTextCutToMaxLength) {
  ui::TextBox txt(form, "txt");
  int changes = 0;
  txt.Change = [&] { ++changes; };
  txt.MaxLength = 4;
  txt.SetText("abcdef");
  EXPECT_EQ(txt.Text(), "abcd");
  txt.SetText("abcdXY");  // the same text once cut
  ui::input::TextEdited(txt, "abcd");
  EXPECT_EQ(changes, 1);
  // The text is five characters but eight bytes. With MaxLength 4 it keeps "étés", which is six
  // bytes, so the limit counts characters.
  txt.SetText("\xC3\xA9t\xC3\xA9s!");  // characters, not bytes
  EXPECT_EQ(txt.Text(), "\xC3\xA9t\xC3\xA9s");
  EXPECT_EQ(changes, 2);
}

// Trace of what each Change sees. SetText("1234") puts the caret at 4. The typed "X" leaves it at
// 1. The replaced selection leaves it at 2. "X9abcdefgh" is cut to six characters, so caret 10
// becomes 6. The final SelectionMoved(2, 40) is clamped to length 6 - 2 = 4.
TEST_F(Controls, TextBoxHandlersSeeTheCaretWhereTheUserEditLeftIt) {
  ui::TextBox txt(form, "txt");
  txt.MaxLength = 6;
  std::vector<std::string> seen;
  txt.Change = [&] {
    seen.push_back(txt.Text() + " " + std::to_string(txt.SelStart) + " " +
                   std::to_string(txt.SelLength));
  };
  txt.SetText("1234");
  ui::input::TextEdited(txt, "X1234", 1, 0);        // typed at the start
  ui::input::SelectionMoved(txt, 1, 3);             // a selection: no Change
  ui::input::TextEdited(txt, "X9", 2, 0);           // the selection replaced
  ui::input::TextEdited(txt, "X9abcdefgh", 10, 0);  // pasted past the limit: cut, caret kept in
  ui::input::SelectionMoved(txt, 2, 40);
  EXPECT_EQ(seen, (std::vector<std::string>{"1234 4 0", "X1234 1 0", "X9 2 0", "X9abcd 6 0"}));
  EXPECT_EQ(txt.SelStart, 2);
  EXPECT_EQ(txt.SelLength, 4);  // never past the end
  // "été" is three characters in five bytes, so the caret lands at 3, not 5.
  txt.SetText("\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(txt.SelStart, 3) << "a new text puts the caret after its last character";
}

// Only the user's selection raises Click. Setting the index it already has raises nothing. Index 3
// is past the last item (0 to 2), so it is ignored, and List(3) returns an empty string. Clear
// resets the index to -1.
TEST_F(Controls, ListBoxKeepsItemsInOrderAndClicksOnANewSelection) {
  ui::ListBox lst(form, "lst");
  int clicks = 0;
  lst.Click = [&] { ++clicks; };
  for (const char* item : {"b", "a", "c"}) lst.AddItem(item);
  EXPECT_EQ(lst.Items(), (std::vector<std::string>{"b", "a", "c"}));
  ui::input::ListSelected(lst, 1);
  lst.SetListIndex(1);
  lst.SetListIndex(3);  // outside: ignored
  EXPECT_EQ(lst.ListIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lst.List(3), "");
  lst.Clear();
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_EQ(lst.ListCount(), 0);
}

// SetItems drops the selection and scrolls back to the top. The revision moves even when the new
// items equal the old.
TEST_F(Controls, ListBoxSetItemsReplacesTheListAndEveryChangeIsCounted) {
  // A window drawing the list redraws it only when the count of changes moved.
  ui::ListBox lst(form, "lst");
  lst.AddItem("old");
  lst.SetListIndex(0);
  lst.TopIndex = 1;
  unsigned long seen = lst.ItemsRevision();
  lst.SetItems({"a", "b"});
  EXPECT_EQ(lst.Items(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_EQ(lst.TopIndex, 0);
  // Each pass checks that the change made by the pass before (the first SetItems, for the first
  // pass) moved the revision. The check after the loop covers Clear.
  for (auto change :
       std::vector<std::function<void()>>{[&] {
                                            lst.SetItems({"a", "b"});
                                          },
                                          [&] { lst.AddItem("c"); }, [&] { lst.Clear(); }}) {
    EXPECT_NE(lst.ItemsRevision(), seen);
    seen = lst.ItemsRevision();
    change();
  }
  EXPECT_NE(lst.ItemsRevision(), seen);
}

// The test backend measures each character of this font as 96 wide and each line as 240 high. So
// "c" starts at 100 + 2 * 96, and after "d" on the new line CurrentX is 0 + 96. Each Print adds
// one drawing entry.
TEST_F(Controls, PrintAdvancesByTheMeasuredWidthAndNewLineByTheHeight) {
  ui::PictureBox pic(form, "pic");
  pic.DrawFont = {"Times New Roman", 12};
  pic.CurrentX = 100;
  pic.Print("ab");
  pic.Print("c");
  pic.NewLine();
  pic.Print("d");
  ASSERT_EQ(pic.Drawing().size(), 3u);
  EXPECT_EQ(pic.Drawing()[1].X, 100 + 2 * 96);
  EXPECT_EQ(pic.Drawing()[2].X, 0);
  EXPECT_EQ(pic.Drawing()[2].Y, 240);
  EXPECT_EQ(pic.CurrentX, 96);
  pic.Cls();
  EXPECT_TRUE(pic.Drawing().empty());
  EXPECT_EQ(pic.CurrentY, 0);
}

// The button click takes the focus. The label still gets its Click, but the focus stays on the
// button.
TEST_F(Controls, ClickingAButtonFocusesItButLabelsNever) {
  form.Show();
  ui::TextBox txt(form, "txt");
  ui::CommandButton cmd(form, "cmd");
  ui::Label lbl(form, "lbl");
  int labelClicks = 0;
  lbl.Click = [&] { ++labelClicks; };
  ui::input::Click(cmd);
  ui::input::Click(lbl);
  EXPECT_EQ(form.ActiveControl(), &cmd);
  EXPECT_EQ(labelClicks, 1);
}

// Both a disabled button and a hidden one drop the click without raising it.
TEST_F(Controls, DisabledOrHiddenControlsTakeNoMouseInput) {
  ui::CommandButton cmd(form, "cmd");
  int clicks = 0;
  cmd.Click = [&] { ++clicks; };
  cmd.Enabled = false;
  ui::input::Click(cmd);
  cmd.Enabled = true;
  cmd.Visible = false;
  ui::input::Click(cmd);
  EXPECT_EQ(clicks, 0);
}

// Resize is raised once by Show and once by the first change to Maximized. Setting the same state
// again raises nothing. In pixels, the inside is the full screen width by the screen height less
// the caption.
TEST_F(Controls, MaximizedFormFillsTheScreenAndRaisesResize) {
  form.ScalePixels = true;
  int resizes = 0;
  form.OnResize = [&] { ++resizes; };
  form.Show();
  form.SetWindowState(ui::WindowState::Maximized);
  form.SetWindowState(ui::WindowState::Maximized);
  EXPECT_EQ(resizes, 2);  // the first show, then the change of state
  EXPECT_EQ(form.ScaleWidth(), platform.ScreenW);
  EXPECT_EQ(form.ScaleHeight(), platform.ScreenH - platform.CaptionH);
}

// Navigate only starts a load. DocumentComplete waits until the platform clock advances by
// LoadDelayMs. The platform's Web map gives a page's links in order, so Link(1) is the second.
TEST_F(Controls, WebBrowserRaisesDocumentCompleteOnTheLoop) {
  ui::WebBrowser web(form, "Web1");
  std::vector<std::string> completed;
  web.DocumentComplete = [&](const std::string& url) { completed.push_back(url); };
  platform.Web["http://h/a.bk"] = {{"http://h/b.bk", "http://h/c.bk"}};
  web.Browser().Navigate("http://h/a.bk");
  EXPECT_TRUE(completed.empty());
  platform.Advance(platform.LoadDelayMs);
  EXPECT_EQ(completed, (std::vector<std::string>{"http://h/a.bk"}));
  EXPECT_EQ(web.Browser().Link(1), "http://h/c.bk");
}

}  // namespace
