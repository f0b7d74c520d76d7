/*
 * Wraps a service's existing widget as a control and parents it to the form's window.
 */
#include "platform/linux/embedded_adapter.h"

namespace platform::linux_backend {

EmbeddedAdapter::EmbeddedAdapter(QWidget* widget, QWidget* window, std::function<bool()> shows)
    : ControlAdapter(widget, window, true), shows_(std::move(shows)) {
  widget->setParent(window);
}

void EmbeddedAdapter::SyncKind(ui::Control&, const Changes&) {
  // Compared first, because setParent hides the widget in Qt.
  if (Widget()->parentWidget() != Window()) Widget()->setParent(Window());
}

}  // namespace platform::linux_backend
