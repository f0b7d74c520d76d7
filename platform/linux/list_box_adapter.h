// A list box: its items in a list view over a ListBoxModel, the model's ListIndex as the current
// row; a row the user chooses reaches the model.
#pragma once

#include "platform/linux/control_adapter.h"

namespace platform::linux_backend {

class ListBoxAdapter : public ControlAdapter {
 public:
  ListBoxAdapter(QWidget* window, Links links);

 protected:
  void SyncKind(ui::Control& control, const Changes& changed) override;

 private:
  unsigned long itemsRevision_ = 0;
};

}  // namespace platform::linux_backend
