/*
 * Selecting an option button clears the value of every other option button among its parent's
 * controls and then raises Click; clearing one changes only that button.
 */
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace ui {

OptionButton::OptionButton(Form& form, std::string name, int index)
    : Control(form, Kind::OptionButton, std::move(name), index) {}

void OptionButton::SetValue(bool selected) {
  if (!selected) {
    value_ = false;
    return;
  }
  // When the button is already selected, the others are not swept again and Click is not raised a
  // second time.
  if (value_) return;
  for (Control* c : Parent().Controls()) {
    if (c != this && c->ControlKind() == Kind::OptionButton)
      static_cast<OptionButton*>(c)->value_ = false;
  }
  value_ = true;
  if (Click) Click();
}

}  // namespace ui
