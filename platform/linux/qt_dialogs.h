// Message boxes as QMessageBox in a nested event loop (timers keep ticking underneath), placed
// where the request asks once the box is on screen.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/services/services.h"

namespace platform::linux_backend {

class QtDialogs : public Dialogs {
 public:
  // windowOf: the window that shows a form, or null.
  explicit QtDialogs(std::function<QWidget*(const ui::Form*)> windowOf);
  int MsgBox(const MsgBoxRequest& request) override;

 private:
  std::function<QWidget*(const ui::Form*)> windowOf_;
};

}  // namespace platform::linux_backend
