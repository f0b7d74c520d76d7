// Command buttons and option buttons: a click reaches the model, which sets an option's value
// (and clears the others of its form); access keys go through the model, not the widget.
#pragma once

#include "platform/linux/control_adapter.h"

class QAbstractButton;

namespace platform::linux_backend {

class CommandButtonAdapter : public ControlAdapter {
 public:
  CommandButtonAdapter(QWidget* window, Links links);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;
};

class OptionButtonAdapter : public ControlAdapter {
 public:
  OptionButtonAdapter(QWidget* window, Links links);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;
};

}  // namespace platform::linux_backend
