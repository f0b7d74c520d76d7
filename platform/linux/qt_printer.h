// The default printer (CUPS) through Qt's printing.
#pragma once

#include "platform/services/services.h"

namespace platform::linux_backend {

class QtPrinter : public Printer {
 public:
  bool PrintPicture(const ui::Picture& picture, std::string& error) override;
};

}  // namespace platform::linux_backend
