/*
 * Builds the forms of the end-to-end test program and writes each event they see to stdout as one
 * line through Say. Each constructor sets captions, geometry and properties, then wires handlers.
 * Work that needs a loaded or active form is placed in OnLoad or OnActivate. Several forms end the
 * process from a timer or an event once their result is written.
 */
#include "test_forms.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/services/services.h"
#include "tests/e2e/e2e_layout.h"

namespace e2e {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Flushing after each line lets a process reading the pipe see each event as it happens rather
  // than when the buffer fills.
  std::fflush(stdout);
}

void ReportServices() {
  auto& text = platform::Current().text();
  // Writes a label, the width of s in the font and the font's line height, separated by spaces.
  auto say = [&](const std::string& what, const ui::Font& font, const std::string& s) {
    Say(what + " " + std::to_string(text.TextWidth(font, s)) + " " +
        std::to_string(text.TextHeight(font)));
  };
  // These are mostly the fonts and sizes frmTest prints with, so the metrics can be compared with
  // what picDraw draws. The empty string gives the width of no text.
  say("symbol-W", {"Symbol", 13}, "W");
  say("serif-omega", {"Times New Roman", 13}, "\xCE\xA9");
  say("serif-3", {"Times New Roman", 14}, "3");
  say("raised-3", {"Scriva Superscript", 14}, "3");
  say("lowered-3", {"ScrivaSubscript", 14}, "3");
  say("serif-empty", {"Times New Roman", 14}, "");
  std::string error;
  // Prints an empty picture; whether it printed and any error text are written as given.
  bool printed = platform::Current().printer().PrintPicture({}, error);
  Say(std::string("print ") + (printed ? "1" : "0") + " " + error);
}

frmTest::frmTest() : ui::Form("frmTest") {
  Caption = "E2E Form";
  Move(kFormLeft, kFormTop, kFormWidth, kFormHeight);
  // With key preview on, the form's KeyDown and KeyPress below see each key before the text box
  // does and may change or drop it.
  KeyPreview = true;
  cmdHello.Caption = "&Hello";
  cmdHello.Move(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  cmdHello.TabIndex = 1;
  // The doubled ampersand is there so the label shows a single one.
  lblInfo.Caption = "Label && text";
  lblInfo.BackColor = kLabelColor;
  lblInfo.Move(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight);
  txtName.Move(kTextLeft, kTextTop, kTextWidth, kTextHeight);
  // Tab order: txtName 0, cmdHello 1, lstItems 2. The two picture boxes are left out of it with
  // TabStop false.
  txtName.TabIndex = 0;
  txtName.MaxLength = kTextMaxLength;
  picDraw.BackColor = ui::kWhite;
  picDraw.Border = true;
  picDraw.Move(kDrawLeft, kDrawTop, kDrawWidth, kDrawHeight);
  picDraw.TabStop = false;
  picMark.BackColor = kMarkColor;
  picMark.Move(kMarkLeft, kMarkTop, kMarkWidth, kMarkHeight);
  picMark.TabStop = false;

  lstItems.Move(kListLeft, kListTop, kListWidth, kListHeight);
  lstItems.TabIndex = 2;
  // Click writes the selected index; DblClick writes the selected item's text through List.
  lstItems.Click = [this] { Say("Click lstItems " + std::to_string(lstItems.ListIndex())); };
  lstItems.DblClick = [this] { Say("DblClick lstItems " + lstItems.List(lstItems.ListIndex())); };
  OnResize = [this] {
    Say("Resize " + std::to_string(ScaleWidth()) + " " + std::to_string(ScaleHeight()));
  };

  // The list items and the drawing wait for OnLoad.
  OnLoad = [this] {
    for (const char* item : {"first", "second", "third"}) lstItems.AddItem(item);
    // Each Print continues after the previous one on the same line until NewLine, so the font
    // switches build one line of mixed text.
    picDraw.DrawFont = {"Times New Roman", 13, true};
    picDraw.Print("Question: V");
    picDraw.DrawFont = {"ScrivaSubscript", 14};
    picDraw.Print("C");
    picDraw.DrawFont = {"Times New Roman", 13, true};
    picDraw.Print(" = 2 k");
    picDraw.DrawFont = {"Symbol", 13};
    picDraw.Print("W");
    picDraw.DrawFont = {"Times New Roman", 13, true};
    picDraw.Print(" x10");
    picDraw.DrawFont = {"Scriva Superscript", 14};
    picDraw.Print("3");
    picDraw.NewLine();
    picDraw.DrawFont = {"MS Sans Serif", 8.25};
    picDraw.Print("Plain text, then symbols: ");
    picDraw.DrawFont = {"Symbol", 13};
    picDraw.Print("abmq\xBB");
  };
  OnActivate = [] { Say("Activate"); };
  // keyCode is passed by reference; setting it to 0 stops the key from going further.
  KeyDown = [this](int& keyCode, int shift) {
    Say("FormKeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
    if (keyCode == 113) keyCode = 0;  // F2 stops here
    if (keyCode == 114) {             // F3 tells where the text box's caret and selection are
      Say("Selection " + std::to_string(txtName.SelStart) + " " +
          std::to_string(txtName.SelLength));
      keyCode = 0;
    }
  };
  KeyPress = [](int& keyAscii) {
    Say("FormKeyPress " + std::to_string(keyAscii));
    // The text box receives the changed keyAscii: 'a' becomes 'A', and '#' is dropped because it
    // is set to 0.
    if (keyAscii == 'a') keyAscii = 'A';
    if (keyAscii == '#') keyAscii = 0;
  };
  txtName.KeyDown = [](int& keyCode, int shift) {
    Say("TextKeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
  };
  txtName.KeyPress = [](int& keyAscii) { Say("TextKeyPress " + std::to_string(keyAscii)); };
  // Change writes the text box's whole text each time.
  txtName.Change = [this] { Say("Change " + txtName.Text()); };
  cmdHello.Click = [] { Say("Click cmdHello"); };
  // The button and shift state are written; the coordinates are ignored.
  picMark.MouseDown = [](int button, int shift, int, int) {
    Say("MouseDown picMark " + std::to_string(button) + " " + std::to_string(shift));
  };
  picMark.MouseUp = [](int button, int, int, int) {
    Say("MouseUp picMark " + std::to_string(button));
  };
  picMark.Click = [] { Say("Click picMark"); };
  picMark.DblClick = [] { Say("DblClick picMark"); };
  MouseDown = [](int button, int, int, int) { Say("FormMouseDown " + std::to_string(button)); };
  OnClick = [] { Say("FormClick"); };
  // The unload mode is written as its number, and the cancel flag is never set, so this handler
  // never stops the unload.
  OnQueryUnload = [](bool&, ui::UnloadMode mode) {
    Say("QueryUnload " + std::to_string(static_cast<int>(mode)));
  };
}

frmLines::frmLines() : ui::Form("frmLines") {
  Caption = "Lines";
  Move(kFormLeft, kFormTop, kFormWidth, kFormHeight);
  KeyPreview = true;
  txtLines.MultiLine = true;
  txtLines.Move(kTextLeft, kTextTop, kTextWidth, 4 * kTextHeight);
  // The text is set before Change is wired, so the starting text writes no Change line.
  txtLines.SetText("ab\r\ncd");
  // One output line per report: the line ends are written out.
  const auto visible = [](const std::string& text) {
    std::string out;
    // For example, "ab\r\ncd" is written as ab<CR><LF>cd.
    for (char c : text) out += c == '\r' ? "<CR>" : c == '\n' ? "<LF>" : std::string(1, c);
    return out;
  };
  txtLines.Change = [this, visible] { Say("Change " + visible(txtLines.Text())); };
  KeyDown = [this](int& keyCode, int) {
    if (keyCode != 114) return;  // F3
    Say("Selection " + std::to_string(txtLines.SelStart) + " " +
        std::to_string(txtLines.SelLength));
    // Setting keyCode to 0 keeps F3 from reaching the text box.
    keyCode = 0;
  };
}

frmCalculator::frmCalculator(const std::string& title) : ui::Form("frmCalculator") {
  // The title comes from the command line's second word.
  Caption = title;
  Move(9000, 4500, 4500, 4500);
  // On load, a line is written to standard error instead of standard output.
  OnLoad = [] { std::fprintf(stderr, "calculator warning: no settings file\n"); };
  // Closing the window asks the process to end with status 0.
  OnUnload = [](bool&) { platform::Current().process().End(0); };
}

frmPeer::frmPeer() : ui::Form("frmPeer") {
  Caption = "Peer Window";
  Move(9000, 1500, 4500, 3000);
  OnActivate = [] { Say("Activate"); };
  OnQueryUnload = [](bool&, ui::UnloadMode mode) {
    Say("QueryUnload " + std::to_string(static_cast<int>(mode)));
  };
}

frmActivator::frmActivator(std::string title, bool close)
    : ui::Form("frmActivator"), title_(std::move(title)), close_(close) {
  Caption = "Activator";
  Move(1500, 9000, 4500, 3000);
  tmrGo.SetInterval(300);
  tmrGo.Tick = [this] {
    // The timer is disabled first so one tick does the work. Each later activation enables it
    // again through OnActivate.
    tmrGo.SetEnabled(false);
    auto& desktop = platform::Current().desktop();
    // First a title that no window has, then the wanted title, each written as 1 or 0 from
    // ActivateByTitle.
    Say(std::string("missing ") +
        (desktop.ActivateByTitle("no window has this title") ? "1" : "0"));
    Say(std::string("activated ") + (desktop.ActivateByTitle(title_) ? "1" : "0"));
    // In bring mode the window is only activated, and "closed" is never written.
    if (!close_) return;
    desktop.CloseFoundWindow();
    Say("closed");
  };
  OnActivate = [this] { tmrGo.SetEnabled(true); };
}

frmBrowser::frmBrowser(std::string first, std::string second)
    : ui::Form("frmBrowser"), first_(std::move(first)), second_(std::move(second)) {
  Caption = "Browser";
  Move(1500, 1500, 9000, 6000);
  Web1.Move(0, 0, 8000, 5000);
  // The first address is opened once the form has loaded.
  OnLoad = [this] { Web1.Browser().Navigate(first_); };
  Web1.DocumentComplete = [this](const std::string& url) {
    auto& b = Web1.Browser();
    Say("complete " + url + " links " + std::to_string(b.LinkCount()));
    // Each link is written with its index and its target.
    for (int i = 0; i < b.LinkCount(); ++i) Say("link " + std::to_string(i) + " " + *b.Link(i));
    // loads_ counts finished loads. The first rewrites link 0 to the second address and opens that
    // address; the second goes back; any later one reports the sandbox switch and ends.
    ++loads_;
    if (loads_ == 1) {
      // Link 0 is read back after SetLink, so the line shows whether the rewrite took.
      Say(std::string("setlink ") + (b.SetLink(0, second_) ? "1" : "0") + " " + *b.Link(0));
      b.Navigate(second_);
    } else if (loads_ == 2) {
      Say(std::string("back ") + (b.GoBack() ? "1" : "0"));
    } else {
      Say(std::string("sandbox switch ") +
          (std::getenv("QTWEBENGINE_DISABLE_SANDBOX") ? "set" : "gone"));
      Say("done");
      platform::Current().process().End(0);
    }
  };
}

frmPlayer::frmPlayer(std::string clip) : ui::Form("frmPlayer"), clip_(std::move(clip)) {
  Caption = "Player";
  Move(1500, 1500, 6000, 4500);
  WMP1.Move(0, 0, 4500, 3000);
  OnLoad = [this] {
    auto& p = WMP1.Player();
    // The player's UI mode is set before the clip's address, and polling starts only after both.
    p.SetUiMode("invisible");
    p.SetURL(clip_);
    // The state is checked every 50 ms.
    tmrPoll.SetInterval(50);
    tmrPoll.SetEnabled(true);
  };
  tmrPoll.Tick = [this] {
    auto state = WMP1.Player().State();
    // "playing" is written once, at the first Playing state. States seen before that are ignored.
    // The first state other than Playing afterwards writes "ended" with that state's number and
    // ends the process.
    if (state == platform::PlayState::Playing && !playing_) {
      playing_ = true;
      Say("playing");
    } else if (state != platform::PlayState::Playing && playing_) {
      Say("ended " + std::to_string(static_cast<int>(state)));
      platform::Current().process().End(0);
    }
  };
}

frmBig::frmBig() : ui::Form("frmBig") {
  Caption = "Big";
  BackColor = 0x00408000;
  Move(1500, 1500, 6000, 4500);
  // The state is set before Show, so each Resize line carries the state's number, which is 2 for
  // Maximized.
  SetWindowState(ui::WindowState::Maximized);
  OnResize = [this] {
    // InnerWidth and InnerHeight are written, not the scale size that frmTest reports.
    Say("Resize " + std::to_string(InnerWidth) + " " + std::to_string(InnerHeight) + " " +
        std::to_string(static_cast<int>(State())));
  };
}

frmBoxOwner::frmBoxOwner() : ui::Form("frmBoxOwner") {
  Caption = "Box Owner";
  Move(1500, 1500, 6000, 4500);
  OnActivate = [this] {
    // On activation tmrTick starts writing "tick" every 100 ms, and tmrBox opens the box after 300
    // ms.
    tmrTick.SetInterval(100);
    tmrTick.SetEnabled(true);
    tmrBox.SetInterval(300);
    tmrBox.SetEnabled(true);
  };
  tmrTick.Tick = [] { Say("tick"); };
  tmrBox.Tick = [this] {
    // tmrBox is disabled before the box opens, so it opens once even if OnActivate runs again.
    tmrBox.SetEnabled(false);
    platform::MsgBoxRequest box;
    box.Prompt = "Quit now?";
    box.Title = "Placed Box";
    // Yes and No buttons, the question icon, and No as the default: 4 | 32 | 256 = 292.
    box.Buttons = ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2;
    box.Owner = this;
    // The box is placed 50 right and 60 down from the owner's top-left corner; the other two
    // rectangles are not used.
    box.Place = [](const ui::Rect& owner, const ui::Rect&, const ui::Rect&) {
      return ui::Point{owner.Left + 50, owner.Top + 60};
    };
    Say("box");
    // MsgBox returns the value of the pressed button, 6 for Yes or 7 for No.
    int answer = platform::Current().dialogs().MsgBox(box);
    Say("answer " + std::to_string(answer));
    // The process asks to end with status 0 whichever answer was given.
    platform::Current().process().End(0);
  };
}

}  // namespace e2e
