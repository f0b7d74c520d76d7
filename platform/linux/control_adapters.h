// Makes the adapter of a control's kind.
#pragma once

#include <memory>

#include "platform/linux/control_adapter.h"

namespace platform::linux_backend {

// Null for a control without a widget: a timer, or a browser or player of another backend.
std::unique_ptr<ControlAdapter> MakeControlAdapter(ui::Control& control, QWidget* window,
                                                   ControlAdapter::Links links);

}  // namespace platform::linux_backend
