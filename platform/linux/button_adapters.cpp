/*
 * Builds Qt push and radio buttons for command and option controls. Clicks go to the model through
 * the adapter's Links, and each sync copies the caption, value and colours from the model. Radio
 * buttons are not auto-exclusive, so their checked state comes only from the model's Value.
 */
#include "platform/linux/button_adapters.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/linux/option_style.h"
#include "platform/linux/qt_fonts.h"
#include "platform/ui/input.h"

namespace platform::linux_backend {
namespace {

// A click of the widget is the control's, while the control lives.
void PassClicks(QAbstractButton* button, const ControlAdapter::Links& links) {
  // The connection ends with the button. Links.Control returns null once the model's control is
  // gone, so a late click does nothing, and a live click runs Click inside Deliver.
  QObject::connect(button, &QAbstractButton::clicked, button, [links] {
    if (ui::Control* c = links.Control()) links.Deliver([c] { ui::input::Click(*c); });
  });
}

void ShowCaption(QAbstractButton* b, const ui::Control& c) {
  b->setText(ToQString(c.Caption));
  // Clearing the key sequence keeps Qt from binding the caption's mnemonic to the button itself.
  b->setShortcut(QKeySequence());  // access keys go through the model
}

QPushButton* NewPushButton(QWidget* window) {
  auto* b = new QPushButton(window);
  // Without autoDefault, a focused push button does not become the default button and take the
  // Enter key.
  b->setAutoDefault(false);
  return b;
}

QRadioButton* NewRadioButton(QWidget* window) {
  auto* b = new QRadioButton(window);
  b->setStyle(OptionButtonStyle());
  b->setAutoExclusive(false);  // the model clears the others
  return b;
}

}  // namespace

CommandButtonAdapter::CommandButtonAdapter(QWidget* window, Links links)
    : ControlAdapter(NewPushButton(window), window) {
  PassClicks(static_cast<QAbstractButton*>(Widget()), links);
}

void CommandButtonAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  if (changed.Caption) ShowCaption(static_cast<QAbstractButton*>(Widget()), c);
}

OptionButtonAdapter::OptionButtonAdapter(QWidget* window, Links links)
    : ControlAdapter(NewRadioButton(window), window) {
  PassClicks(static_cast<QAbstractButton*>(Widget()), links);
}

void OptionButtonAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  auto* b = static_cast<QAbstractButton*>(Widget());
  if (changed.Caption) ShowCaption(b, c);
  // The value is read on every sync, not only when the caption changed, because the model may have
  // cleared this option while another was clicked.
  bool value = static_cast<ui::OptionButton&>(c).Value();
  if (b->isChecked() != value) b->setChecked(value);
  if (changed.Colors) {
    // Without autoFill, the palette's background colour would not be painted.
    b->setAutoFillBackground(true);
    // A button fills its background with the Button role, not Window.
    SetColors(b, b->backgroundRole(), QPalette::WindowText, c);
  }
}

}  // namespace platform::linux_backend
