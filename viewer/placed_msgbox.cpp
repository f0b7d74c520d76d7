#include "viewer/placed_msgbox.h"

#include <algorithm>
#include <charconv>

#include "platform/ascii.h"
#include "platform/services/services.h"

namespace viewer {

BoxCoord::BoxCoord(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = platform::ascii::ToLower(c);
  if (lower == "center") {
    center_ = true;
  } else {
    // The whole number at the start, after blanks; 0 when there is none.
    std::string_view digits(text);
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t"), digits.size()));
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), pixels_);
  }
}

int PlacedMsgBox(const std::string& prompt, int buttons, const std::optional<std::string>& title,
                 const ui::Form* owner, bool relToDesktop, BoxCoord x, BoxCoord y) {
  platform::MsgBoxRequest request{prompt, buttons, title.value_or("Vandor"), owner, {}};
  if (owner != nullptr) {
    // Placed again by the same rule whenever the box takes the activation from its owner.
    request.Place = [=](const ui::Rect& ownerRect, const ui::Rect& desktop, const ui::Rect& box) {
      const ui::Rect& ref = relToDesktop ? desktop : ownerRect;
      const int left = x.Center() ? ref.Left + (ref.Width - box.Width) / 2 : ref.Left + x.Pixels();
      const int top = y.Center() ? ref.Top + (ref.Height - box.Height) / 2 : ref.Top + y.Pixels();
      return ui::Point{left, top};
    };
  }
  return platform::Current().dialogs().MsgBox(request);
}

}  // namespace viewer
