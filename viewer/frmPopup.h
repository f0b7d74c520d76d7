// The pop-up page window of a "/POPJPG=" instance: one course file in a small frame without a
// title bar, at the pointer, until a key or a left click anywhere ends the instance.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace viewer {

class frmPopup : public ui::Form {
 public:
  frmPopup();

  ui::WebBrowser Web2{*this, "Web2"};

 private:
  void Form_Activate();
  void Form_KeyDown(int& keyCode, int shift);
};

}  // namespace viewer
