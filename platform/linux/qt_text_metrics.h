// Text measurement in twips from Qt's font metrics, matching what the backend draws.
#pragma once

#include "platform/services/services.h"

namespace platform::linux_backend {

class QtTextMetrics : public TextMetrics {
 public:
  int TextWidth(const ui::Font& font, const std::string& text) override;
  int TextHeight(const ui::Font& font) override;
};

}  // namespace platform::linux_backend
