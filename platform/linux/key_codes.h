// Qt keys as the Windows virtual-key codes and shift mask that the forms' handlers compare.
#pragma once

#include <QKeyEvent>

namespace platform::linux_backend {

// The virtual-key code of a key event; 0 for keys without one.
int VirtualKey(const QKeyEvent& event);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle.
int MouseButton(Qt::MouseButton button);

}  // namespace platform::linux_backend
