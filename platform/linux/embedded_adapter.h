// The browser or the player: a widget of their service object, placed in the form's window while
// the control lives there and handed back when it goes.
#pragma once

#include <functional>

#include "platform/linux/control_adapter.h"

namespace platform::linux_backend {

class EmbeddedAdapter : public ControlAdapter {
 public:
  // shows: whether the service shows its widget at all (a player in its invisible mode does not).
  EmbeddedAdapter(QWidget* widget, QWidget* window, std::function<bool()> shows);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;
  bool Shows(ui::Control&) const override { return shows_(); }

 private:
  std::function<bool()> shows_;
};

}  // namespace platform::linux_backend
