// The return badge's artwork (drawn by viewer/art/make-badge.sh, built in by art/embed.cmake).
#pragma once

#include <cstdint>

#include "platform/ui/types.h"

namespace viewer {

constexpr int kBadgeWidthPx = 178;
constexpr int kBadgeHeightPx = 65;

// The raised button: blue, with a disc, captioned RETURN TO TEXT.
ui::Picture BadgeFace();
// The same button pushed in.
ui::Picture BadgePressed();

}  // namespace viewer
