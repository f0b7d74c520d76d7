// The loading box shown while a finding window reads its tables.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace viewer {

class frmSplsh : public ui::Form {
 public:
  frmSplsh();
  ui::Label Label1{*this, "Label1"};
};

}  // namespace viewer
