/*
 * Turns backend input into model events, each run through RunInput, so nested handlers are tracked
 * and input after the process ended is ignored. Key events pass first through the form's preview
 * handler, then through the keys the form takes itself (access keys, Enter, Escape), then to the
 * focused control. A handler swallows a key by setting the key code or character it received to 0.
 * The result tells the backend whether the key should still reach its widget.
 */
#include "platform/ui/input.h"

#include "platform/ascii.h"
#include "platform/ui/dispatch.h"

namespace ui::input {
namespace {

void Raise(const ClickHandler& handler) {
  if (handler) handler();
}

// A control must be both visible and enabled to take mouse input or an access key.
bool Usable(const Control& c) { return c.Visible && c.Enabled; }

// A mouse click or access key on a control: it takes the focus where it can, then acts.
void Press(Control& c) {
  if (c.CanTakeFocus()) c.SetFocus();
  if (c.ControlKind() == Kind::OptionButton) {
    // An option button is selected by setting its value; no Click is raised from here.
    static_cast<OptionButton&>(c).SetValue(true);
    return;
  }
  Raise(c.Click);
}

Control* AccessKeyTarget(Form& form, int keyCode) {
  for (Control* c : form.Controls()) {
    bool pressable =
        c->ControlKind() == Kind::CommandButton || c->ControlKind() == Kind::OptionButton;
    // An AccessKey of 0 means none. The first matching control in the form's order wins.
    if (pressable && Usable(*c) && c->AccessKey() != 0 && c->AccessKey() == keyCode) return c;
  }
  return nullptr;
}

bool MoveFocusByTab(Form& form, bool backwards) {
  auto tabs = form.TabOrder();
  if (tabs.empty()) return false;
  int n = static_cast<int>(tabs.size());
  int at = -1;
  for (int i = 0; i < n; ++i) {
    if (tabs[i] == form.ActiveControl()) at = i;
  }
  // n counts the tab stops. With n = 4 and the focus on index 0, backwards gives (0 + 3) % 4 = 3,
  // the last one; forward from 3 gives (3 + 1) % 4 = 0, wrapping around. Without a focused tab
  // stop, forward starts at 0 and backwards at n - 1.
  int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
  SetFocusTo(form, tabs[next]);
  // Typing into a box reached with the keyboard replaces what it held.
  if (tabs[next]->ControlKind() == Kind::TextBox) static_cast<TextBox*>(tabs[next])->SelectAll();
  return true;
}

// The keys a form takes before its focused control; true when one was taken.
bool FormTakesKey(Form& form, int keyCode, int shift) {
  // Only Alt with a letter or digit below 128 can be an access key. Any Alt key not claimed
  // returns false, so Alt+Enter and Alt+Escape press no button.
  if ((shift & key::AltMask) && keyCode < 128 &&
      platform::ascii::IsAlnum(static_cast<char>(keyCode))) {
    if (Control* c = AccessKeyTarget(form, keyCode)) {
      Press(*c);
      return true;
    }
  }
  if (shift & key::AltMask) return false;
  if (keyCode == key::Enter) {
    Control* focused = form.ActiveControl();
    // A focused command button takes Enter ahead of the default button.
    Control* button =
        focused && focused->ControlKind() == Kind::CommandButton ? focused : form.DefaultButton();
    if (button && Usable(*button)) {
      Raise(button->Click);
      return true;
    }
  }
  if (keyCode == key::Escape) {
    Control* button = form.CancelButton();
    if (button && Usable(*button)) {
      Raise(button->Click);
      return true;
    }
  }
  return false;
}

}  // namespace

void Click(Control& control) {
  if (!Usable(control)) return;
  RunInput([&] { Press(control); });
}

void DblClick(Control& control) {
  if (!Usable(control)) return;
  RunInput([&] { Raise(control.DblClick); });
}

void MouseDown(Control& control, int button, int shift, int x, int y) {
  if (!Usable(control)) return;
  RunInput([&] {
    if (control.CanTakeFocus()) control.SetFocus();
    if (control.MouseDown) control.MouseDown(button, shift, x, y);
  });
}

void MouseUp(Control& control, int button, int shift, int x, int y) {
  if (!Usable(control)) return;
  RunInput([&] {
    if (control.MouseUp) control.MouseUp(button, shift, x, y);
  });
}

void FormClick(Form& form) {
  RunInput([&] { Raise(form.OnClick); });
}

void FormMouseDown(Form& form, int button, int shift, int x, int y) {
  RunInput([&] {
    if (form.MouseDown) form.MouseDown(button, shift, x, y);
  });
}

void FormMouseUp(Form& form, int button, int shift, int x, int y) {
  RunInput([&] {
    if (form.MouseUp) form.MouseUp(button, shift, x, y);
  });
}

bool KeyDown(Form& form, int keyCode, int shift) {
  bool goesOn = false;
  RunInput([&] {
    // Tab without Ctrl or Alt moves the focus before any KeyDown handler sees it. On a form
    // without tab stops, it goes on to the handlers.
    if (keyCode == key::Tab && !(shift & (key::CtrlMask | key::AltMask)) &&
        MoveFocusByTab(form, shift & key::ShiftMask))
      return;
    if (form.KeyPreview && form.KeyDown) {
      form.KeyDown(keyCode, shift);
      // keyCode is captured by reference, so a handler that sets it to 0 stops the key here.
      if (keyCode == 0) return;
    }
    if (FormTakesKey(form, keyCode, shift)) return;
    if (Control* c = form.ActiveControl(); c && c->KeyDown) {
      c->KeyDown(keyCode, shift);
      if (keyCode == 0) return;
    }
    // goesOn stays false when the handlers swallowed the key, when the process had ended, or when
    // an End unwound the handler.
    goesOn = true;
  });
  return goesOn;
}

int KeyPress(Form& form, int keyAscii) {
  int left = 0;
  RunInput([&] {
    if (form.KeyPreview && form.KeyPress) {
      form.KeyPress(keyAscii);
      if (keyAscii == 0) return;
    }
    if (Control* c = form.ActiveControl(); c && c->KeyPress) c->KeyPress(keyAscii);
    // The character is read back after both handlers, so either one may have changed or cleared
    // it.
    left = keyAscii;
  });
  return left;
}

void KeyUp(Form& form, int keyCode, int shift) {
  RunInput([&] {
    if (form.KeyPreview && form.KeyUp) {
      form.KeyUp(keyCode, shift);
      if (keyCode == 0) return;
    }
    if (Control* c = form.ActiveControl(); c && c->KeyUp) c->KeyUp(keyCode, shift);
  });
}

void TextEdited(TextBox& box, const std::string& text, int selStart, int selLength) {
  RunInput([&] { box.Edit(text, selStart, selLength); });
}

void TextEdited(TextBox& box, const std::string& text) {
  // The caret goes to text.size() with an empty selection.
  RunInput([&] { box.Edit(text, static_cast<int>(text.size()), 0); });
}

void SelectionMoved(TextBox& box, int selStart, int selLength) {
  RunInput([&] { box.Edit(box.Text(), selStart, selLength); });
}

void ListSelected(ListBox& list, int index) {
  RunInput([&] { list.SetListIndex(index); });
}

void Focused(Form& form, Control& control) {
  RunInput([&] { SetFocusTo(form, &control); });
}

void CloseBox(Form& form) {
  RunInput([&] { form.Unload(UnloadMode::FormControlMenu); });
}

void Activated(Form& form) {
  RunInput([&] { form.Activate(); });
}

void Resized(Form& form, WindowState state, const Rect& outer, int innerWidth, int innerHeight) {
  RunInput([&] {
    // The comparison is made before ReportGeometry overwrites the fields. Resize fires only for a
    // loaded form whose state or sizes changed; a pure move raises nothing.
    bool changed = state != form.State() || innerWidth != form.InnerWidth ||
                   innerHeight != form.InnerHeight || outer.Width != form.Width ||
                   outer.Height != form.Height;
    form.ReportGeometry(state, outer, innerWidth, innerHeight);
    if (changed && form.Loaded() && form.OnResize) form.OnResize();
  });
}

}  // namespace ui::input
