// The default printer (CUPS): a picture goes to it as a one-page document, sent as the browser's
// pages are, while the window's events are served.
#pragma once

#include "platform/services/services.h"

namespace platform::linux_backend {

class QtPrinter : public Printer {
 public:
  bool PrintPicture(const ui::Picture& picture, std::string& error) override;
};

}  // namespace platform::linux_backend
