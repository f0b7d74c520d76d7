// A service object whose Qt widget the renderer places inside a form's window (the browser,
// the player), so the renderer needs no knowledge of what draws inside it.
#pragma once

class QWidget;

namespace platform::linux_backend {

class EmbeddedWidget {
 public:
  virtual ~EmbeddedWidget() = default;
  virtual QWidget* Widget() const = 0;
};

}  // namespace platform::linux_backend
