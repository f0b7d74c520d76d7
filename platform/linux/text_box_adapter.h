// A text box: a one-line or a multi-line editor, linked to the model by its TextBoxLink. A box
// that changes between the two needs a new widget.
#pragma once

#include "platform/linux/control_adapter.h"

namespace platform::linux_backend {

class TextBoxLink;

class TextBoxAdapter : public ControlAdapter {
 public:
  TextBoxAdapter(QWidget* window, bool multiLine, Links links);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;

 private:
  TextBoxAdapter(TextBoxLink* link, QWidget* window);
  TextBoxLink* link_;  // a child of the widget
};

}  // namespace platform::linux_backend
