/*
 * Watches raw X events for focus arriving at one window and schedules the action after each
 * arrival that qualifies. The filter is installed for the object's whole lifetime and never
 * consumes an event.
 */
#include "platform/linux/focus_arrivals.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QTimer>

namespace platform::linux_backend {

FocusArrivals::FocusArrivals(QWidget* window, std::function<void()> action)
    : window_(window), action_(std::move(action)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FocusArrivals::~FocusArrivals() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool FocusArrivals::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !window_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The mask drops the bit that marks an event sent by another client, so such events count too.
  if ((event->response_type & 0x7f) != XCB_FOCUS_IN) return false;
  const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
  const bool fromElsewhere =
      focus->detail != XCB_NOTIFY_DETAIL_INFERIOR && focus->detail != XCB_NOTIFY_DETAIL_POINTER;
  const bool ofAGrab = focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB;
  // Queued with the window as context, so the action is dropped if the window is destroyed before
  // it runs.
  if (focus->event == window_->internalWinId() && fromElsewhere && !ofAGrab)
    QTimer::singleShot(0, window_.data(), action_);  // after the toolkit has seen the event itself
  return false;
}

}  // namespace platform::linux_backend
