// A modal message box placed beside the window that asks (at an offset, or centred on it).
#pragma once

#include <optional>
#include <string>

#include "platform/ui/form.h"

namespace viewer {

// A coordinate of the box: a whole number of pixels from the reference's edge, or the text
// "Center" (any case) to centre the box on the reference.
class BoxCoord {
 public:
  BoxCoord(int pixels) : pixels_(pixels) {}  // NOLINT: a plain number reads naturally
  BoxCoord(const char* text) : BoxCoord(std::string(text)) {}  // NOLINT
  BoxCoord(const std::string& text);  // NOLINT; text that is not a number counts as 0
  bool Center() const { return center_; }
  int Pixels() const { return pixels_; }

 private:
  bool center_ = false;
  int pixels_ = 0;
};

// Shows prompt with the ui::mb button and icon flags and returns the button pressed. Without a
// title the application's title ("Vandor") is used. Without an owner the box opens where the
// system puts it; with one, its top-left corner opens at (x, y) from the top-left corner of the
// owner's outer rectangle, or of the desktop when relToDesktop, and returns there.
int PlacedMsgBox(const std::string& prompt, int buttons,
                 const std::optional<std::string>& title = std::nullopt,
                 const ui::Form* owner = nullptr, bool relToDesktop = false, BoxCoord x = 0,
                 BoxCoord y = 0);

}  // namespace viewer
