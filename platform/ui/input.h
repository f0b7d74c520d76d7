// User input entering the model. Backends (and tests) call these; they raise the model's events
// in the order a Windows form raises them.
#pragma once

#include <string>

#include "platform/ui/form.h"

namespace ui::input {

// Mouse on a control or on a form's bare background. Click follows MouseUp for a left click
// as the backend reports it separately. A hidden or disabled control takes no mouse input; a
// click focuses a control that can take the focus, and selects an option button.
//
// Every entry point does nothing once the process has ended; an End inside its handlers stops
// there (the rest of the handler does not run). When the last loaded form was unloaded during
// the handlers, the process ends as the outermost handler returns.
void Click(Control& control);
void DblClick(Control& control);
void MouseDown(Control& control, int button, int shift, int x, int y);
void MouseUp(Control& control, int button, int shift, int x, int y);
void FormClick(Form& form);
void FormMouseDown(Form& form, int button, int shift, int x, int y);
void FormMouseUp(Form& form, int button, int shift, int x, int y);

// A key going down in the form: the form's KeyDown first when KeyPreview is on, then access
// keys (Alt + the underlined letter), the default button (Enter) and the cancel button (Esc),
// then the focused control. Tab moves the focus instead; a text box reached so has all its
// text selected. Returns false when the key was swallowed (a handler set it to 0 or a button
// took it), true when the focused widget should still see it. A key with Alt held types no
// character: the backend raises no KeyPress for it.
bool KeyDown(Form& form, int keyCode, int shift);
// A character typed: the form's KeyPress first when KeyPreview is on, then the focused
// control's. Returns the character as the handlers left it (0 = swallowed).
int KeyPress(Form& form, int keyAscii);
void KeyUp(Form& form, int keyCode, int shift);

// The user edited a text box (typed, deleted, cut or pasted): the text and the caret or
// selection after the edit, in characters; raises Change once when the text changed. Without a
// place the caret stands after the last character, as after typing at the end.
void TextEdited(TextBox& box, const std::string& text, int selStart, int selLength);
void TextEdited(TextBox& box, const std::string& text);
// The user moved the caret or the selection of a text box without changing its text.
void SelectionMoved(TextBox& box, int selStart, int selLength);
// The user selected item i of a list box.
void ListSelected(ListBox& list, int index);
// The user moved the focus to a control.
void Focused(Form& form, Control& control);

// The window's close box: QueryUnload with FormControlMenu, then Unload unless cancelled.
void CloseBox(Form& form);
// The window manager activated the form.
void Activated(Form& form);
// The window manager resized or moved the form: outer rectangle and inner area in twips.
void Resized(Form& form, WindowState state, const Rect& outer, int innerWidth, int innerHeight);

}  // namespace ui::input
