// Windows the program places stay wholly inside the work area (the screen less its panels), as a
// window manager keeps the windows a user places.
#pragma once

#include "platform/ui/types.h"

namespace ui {

// The outer rectangle moved in just enough to lie inside the area; one wider or taller than the
// area takes the area's width or height at its left or top edge. Any units, the same for both.
Rect KeptInside(const Rect& outer, const Rect& area);

}  // namespace ui
