// The order in which a key reaches a form and its controls, and who may swallow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test/test_platform.h"
#include "platform/ui/input.h"

namespace {

using platform::test::TestPlatform;
namespace key = ui::key;

// The form sees keys first. Go answers Enter and Quit answers Escape. The access keys are G, Q and
// A, and the tab order runs txtAnswer, cmdGo, cmdQuit, optA. The label is given no tab index.
struct KeyForm : ui::Form {
  explicit KeyForm(std::vector<std::string>& log) : ui::Form("frmKeys") {
    KeyPreview = true;
    cmdGo.Caption = "&Go";
    cmdGo.Default = true;
    cmdQuit.Caption = "&Quit";
    cmdQuit.Cancel = true;
    optA.Caption = "Option &A";
    txtAnswer.TabIndex = 0;
    cmdGo.TabIndex = 1;
    cmdQuit.TabIndex = 2;
    optA.TabIndex = 3;
    // Setting the code to 0 swallows the key. With swallow at -1, no key code matches.
    KeyDown = [&log, this](int& code, int) {
      log.push_back("form.KeyDown " + std::to_string(code));
      if (code == swallow) code = 0;
    };
    KeyPress = [&log, this](int& ascii) {
      log.push_back("form.KeyPress " + std::to_string(ascii));
      if (ascii == swallow) ascii = 0;
    };
    txtAnswer.KeyDown = [&log](int& code, int) {
      log.push_back("txt.KeyDown " + std::to_string(code));
    };
    txtAnswer.KeyPress = [&log](int& ascii) {
      log.push_back("txt.KeyPress " + std::to_string(ascii));
      // The text box's handler changes the character it passes on, which the caller then sees.
      if (ascii == 'x') ascii = 'X';
    };
    cmdGo.Click = [&log] { log.push_back("cmdGo.Click"); };
    cmdQuit.Click = [&log] { log.push_back("cmdQuit.Click"); };
    optA.Click = [&log] { log.push_back("optA.Click"); };
  }
  int swallow = -1;
  ui::TextBox txtAnswer{*this, "txtAnswer"};
  ui::CommandButton cmdGo{*this, "cmdGo"};
  ui::CommandButton cmdQuit{*this, "cmdQuit"};
  ui::OptionButton optA{*this, "optA"};
  ui::Label lblHint{*this, "lblHint"};
};

// Showing the form in SetUp focuses txtAnswer (tab index 0), so the control-level handlers seen in
// each test are the text box's.
class KeyOrder : public ::testing::Test {
 protected:
  void SetUp() override { form.Show(); }
  TestPlatform platform;
  std::vector<std::string> log;
  KeyForm form{log};
};

// KeyDown returns true when the key reaches the focused control unswallowed.
TEST_F(KeyOrder, PreviewSeesTheKeyBeforeTheFocusedControl) {
  EXPECT_TRUE(ui::input::KeyDown(form, key::Down, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"form.KeyDown 40", "txt.KeyDown 40"}));
}

// Once swallowed, Enter neither presses the default button nor reaches the text box, and KeyDown
// returns false.
TEST_F(KeyOrder, PreviewSwallowingAKeyHidesItFromButtonsAndControl) {
  form.swallow = key::Enter;
  EXPECT_FALSE(ui::input::KeyDown(form, key::Enter, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"form.KeyDown 13"}));
}

TEST_F(KeyOrder, WithoutPreviewOnlyTheControlSeesTheKey) {
  form.KeyPreview = false;
  ui::input::KeyDown(form, key::Down, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"txt.KeyDown 40"}));
}

// Each button key is seen by the form first, is then taken by the button, and never reaches the
// text box. The Alt+A case selects optA and moves the focus to it.
TEST_F(KeyOrder, ButtonKeysAreTakenAfterPreviewAndBeforeTheControl) {
  struct Case {
    int code, shift;
    std::string clicked;
  };
  for (const Case& c :
       {Case{key::Enter, 0, "cmdGo.Click"}, Case{key::Escape, 0, "cmdQuit.Click"},
        Case{'Q', key::AltMask, "cmdQuit.Click"}, Case{'A', key::AltMask, "optA.Click"}}) {
    log.clear();
    EXPECT_FALSE(ui::input::KeyDown(form, c.code, c.shift)) << c.clicked;
    EXPECT_EQ(log, (std::vector<std::string>{"form.KeyDown " + std::to_string(c.code), c.clicked}));
  }
  EXPECT_TRUE(form.optA.Value());
  EXPECT_EQ(form.ActiveControl(), &form.optA);  // an access key moves the focus
}

// With the buttons unable to take it, the key goes on to the text box and KeyDown returns true. 81
// is 'Q'.
TEST_F(KeyOrder, DisabledOrHiddenButtonsLetTheKeyThrough) {
  form.cmdGo.Enabled = false;
  form.cmdQuit.Visible = false;
  EXPECT_TRUE(ui::input::KeyDown(form, key::Enter, 0));
  EXPECT_TRUE(ui::input::KeyDown(form, 'Q', key::AltMask));
  EXPECT_EQ(log, (std::vector<std::string>{"form.KeyDown 13", "txt.KeyDown 13", "form.KeyDown 81",
                                           "txt.KeyDown 81"}));
}

// Enter goes to the focused button even though cmdGo is the default.
TEST_F(KeyOrder, EnterPressesTheFocusedButtonRatherThanTheDefault) {
  form.cmdQuit.SetFocus();
  ui::input::KeyDown(form, key::Enter, 0);
  EXPECT_EQ(log.back(), "cmdQuit.Click");
}

// 'x' (120) comes back as 'X'. A swallowed 'y' (121) returns 0 and never reaches the text box.
TEST_F(KeyOrder, KeyPressGoesFormFirstAndReturnsWhatHandlersLeft) {
  EXPECT_EQ(ui::input::KeyPress(form, 'x'), 'X');
  form.swallow = 'y';
  EXPECT_EQ(ui::input::KeyPress(form, 'y'), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"form.KeyPress 120", "txt.KeyPress 120",
                                           "form.KeyPress 121"}));
}

// From txtAnswer, Tab goes to cmdGo, skips cmdQuit (TabStop is off), reaches optA, and then wraps
// to txtAnswer. Shift+Tab wraps back to optA. The label is never visited.
TEST_F(KeyOrder, TabWalksTheTabOrderSkippingWhatCannotTakeTheFocus) {
  form.cmdQuit.TabStop = false;
  std::vector<std::string> visited;
  for (int i = 0; i < 3; ++i) {
    ui::input::KeyDown(form, key::Tab, 0);
    visited.push_back(form.ActiveControl()->Name());
  }
  ui::input::KeyDown(form, key::Tab, key::ShiftMask);
  visited.push_back(form.ActiveControl()->Name());
  EXPECT_EQ(visited, (std::vector<std::string>{"cmdGo", "optA", "txtAnswer", "optA"}));
  EXPECT_TRUE(log.empty());  // Tab moves the focus and raises no KeyDown
}

// Tabbing in selects all three characters of "180". After a caret move, focusing by a mouse click
// keeps the selection length at 0.
TEST_F(KeyOrder, TabIntoATextBoxSelectsItsTextAndAClickDoesNot) {
  form.txtAnswer.SetText("180");
  form.optA.SetFocus();
  ui::input::KeyDown(form, key::Tab, 0);
  EXPECT_EQ(form.ActiveControl(), &form.txtAnswer);
  EXPECT_EQ(form.txtAnswer.SelStart, 0);
  EXPECT_EQ(form.txtAnswer.SelLength, 3);
  form.optA.SetFocus();
  ui::input::SelectionMoved(form.txtAnswer, 1, 0);
  ui::input::MouseDown(form.txtAnswer, ui::mouse::Left, 0, 0, 0);
  EXPECT_EQ(form.txtAnswer.SelLength, 0);
}

// A lower-case letter after the ampersand comes back upper case. "&&" is a literal ampersand. A
// trailing ampersand has no letter, so it gives 0.
TEST(AccessKey, IsTheLetterAfterASingleAmpersand) {
  TestPlatform platform;
  ui::Form form("frm");
  ui::CommandButton button(form, "cmd");
  struct Case {
    const char* caption;
    char key;
  };
  for (const Case& c : {Case{"&Next", 'N'}, Case{"Pre&vious", 'V'}, Case{"Q && A", 0},
                        Case{"Q && &A", 'A'}, Case{"None", 0}, Case{"Trailing&", 0}}) {
    button.Caption = c.caption;
    EXPECT_EQ(button.AccessKey(), c.key) << c.caption;
  }
}

}  // namespace
