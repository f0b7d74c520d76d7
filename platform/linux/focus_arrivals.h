// Every arrival of the keyboard focus at one window, as the X server reports it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform::linux_backend {

// Runs an action, on the event loop, each time the X server gives the focus to the window from
// another window: every change of activation, however short. The toolkit's own activation
// events fold a focus that leaves and comes back before the program reads either (a busy
// program, a quick switch to another program and back) into no change at all. Focus moves of a
// keyboard grab (a window manager's key binding) are no change of activation.
class FocusArrivals : public QAbstractNativeEventFilter {
 public:
  FocusArrivals(QWidget* window, std::function<void()> action);
  ~FocusArrivals() override;
  FocusArrivals(const FocusArrivals&) = delete;
  FocusArrivals& operator=(const FocusArrivals&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> action_;
};

}  // namespace platform::linux_backend
