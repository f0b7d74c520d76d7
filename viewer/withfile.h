// The return badge: a small always-on-top button at the top of the screen while a lab file is
// handed to an outside program. A left click brings the course back; a right click offers a
// quit that closes the outside programs too.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace viewer {

class withfile : public ui::Form {
 public:
  withfile();

  // The pressed look, laid over the face while the left button is down.
  ui::PictureBox picZub29{*this, "picZub29"};

 private:
  void Form_Load();
  // The face and picZub29 react alike.
  void Badge_MouseDown(int button);
  void Badge_MouseUp(int button);
};

}  // namespace viewer
