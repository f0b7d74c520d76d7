// The course window's toolbar legend: course artwork kept beside the program.
#pragma once

#include "platform/ui/types.h"

namespace viewer {

// The legend picture (820 x 692 pixels); empty when its file cannot be read.
ui::Picture LegendPicture();

}  // namespace viewer
