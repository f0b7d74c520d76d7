// The desktop's calculator, which stands for the system calculator of both programs.
#pragma once

#include <optional>

#include "platform/services/services.h"

namespace platform {

// Tried in this order; the desktops' own first, the X calculator last.
inline constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",         "mate-calc",
                                               "galculator",       "qalculate-gtk", "xcalc"};

// Starts the first calculator of the list that can be started; nothing when none can.
std::optional<ChildProgram> StartCalculator(WindowStyle style);

}  // namespace platform
