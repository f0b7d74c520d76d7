// The pop-up page's command line ("/POPJPG=" + file + " /W?" + width + " /H?" + height) and the
// window's size and place in twips.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace viewer {

struct PopupRequest {
  std::string PopFile;  // relative to the content base
  int WidthPx = 0;      // 0 when the text is not a number
  int HeightPx = 0;
};

// Reads the parts by position, as the markers' places give them. nullopt when "/W" or "/H"
// is missing: the instance then ends without showing anything.
std::optional<PopupRequest> ParsePopupCommand(const std::string& commandLine);

// The window's outer rectangle in twips: the page's size plus the frame allowance, no larger
// than the screen, at the pointer, moved back from the right and bottom edges when it would not
// fit (never past the left and top edges).
ui::Rect PopupPlacement(const PopupRequest& request, ui::Point cursorPx, int screenWidthPx,
                        int screenHeightPx);

}  // namespace viewer
