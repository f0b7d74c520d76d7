/*
 * Base behaviour of form controls. Each control adds itself to its form on construction and
 * removes itself on destruction. The form holds focus and z-order state, which ZOrder, SetFocus
 * and HasFocus reach through the friend access. The derived constructors only pass their Kind,
 * which CanTakeFocus later consults.
 */
#include "platform/ui/control.h"

#include "platform/ascii.h"
#include "platform/ui/form.h"

namespace ui {

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index) {
  // The form is told here, from the base constructor, before any derived part is built.
  form.Add(this);
}

Control::~Control() { form_->Remove(this); }

void Control::Move(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void Control::Move(int left, int top) {
  Left = left;
  Top = top;
}

// Each call takes the form's next counter value, so the latest call is in front.
void Control::ZOrder() { z_ = form_->nextZ_++; }

bool Control::CanTakeFocus() const {
  // The kind decides first: labels, images and timers never take the focus, even when visible and
  // enabled.
  switch (kind_) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Timer:
      return false;
    default:
      return Visible && Enabled;
  }
}

void Control::SetFocus() {
  // This does nothing for a control that cannot take the focus.
  if (CanTakeFocus()) SetFocusTo(*form_, this);
}

bool Control::HasFocus() const { return form_->focus_ == this; }

char Control::AccessKey() const {
  // The loop stops before the last character, so a trailing "&" gives no key. For example, "Save
  // && E&xit" gives 'X'.
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {
      ++i;  // "&&" is a literal ampersand
      continue;
    }
    return platform::ascii::ToUpper(Caption[i + 1]);
  }
  return 0;
}

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, Kind::CommandButton, std::move(name), index) {}

Label::Label(Form& form, std::string name, int index)
    : Control(form, Kind::Label, std::move(name), index) {}

Image::Image(Form& form, std::string name, int index)
    : Control(form, Kind::Image, std::move(name), index) {}

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, Kind::PictureBox, std::move(name), index) {}

}  // namespace ui
