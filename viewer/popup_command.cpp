#include "viewer/popup_command.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace viewer {

namespace {

// Characters from 1-based position `from`, `count` of them; nullopt when the count is negative
// (the step then fails and its value stays as it was).
std::optional<std::string> Mid(const std::string& s, long from, long count) {
  if (count < 0 || from < 1) return std::nullopt;
  if (static_cast<std::size_t>(from) > s.size()) return std::string();
  return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

std::optional<std::string> MidToEnd(const std::string& s, long from) {
  if (from < 1) return std::nullopt;
  if (static_cast<std::size_t>(from) > s.size()) return std::string();
  return s.substr(static_cast<std::size_t>(from - 1));
}

// A whole number with optional blanks around it; anything else counts as 0.
int WholeNumber(const std::optional<std::string>& text) {
  if (!text) return 0;
  const auto first = text->find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const auto last = text->find_last_not_of(' ');
  const char* begin = text->data() + first;
  const char* end = text->data() + last + 1;
  if (*begin == '+') ++begin;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return 0;
  return value;
}

int ClampToInt(long v) {
  return static_cast<int>(
      std::clamp<long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<PopupRequest> ParsePopupCommand(const std::string& commandLine) {
  const auto w = commandLine.find("/W");
  const auto h = commandLine.find("/H");
  if (w == std::string::npos || h == std::string::npos) return std::nullopt;
  const long pW = static_cast<long>(w) + 1;
  const long pH = static_cast<long>(h) + 1;
  PopupRequest r;
  r.PopFile = Mid(commandLine, 9, pW - 10).value_or("");
  r.WidthPx = WholeNumber(Mid(commandLine, pW + 3, pH - pW - 4));
  r.HeightPx = WholeNumber(MidToEnd(commandLine, pH + 3));
  return r;
}

ui::Rect PopupPlacement(const PopupRequest& request, ui::Point cursorPx, int screenWidthPx,
                        int screenHeightPx) {
  constexpr long kTwips = ui::kTwipsPerPixel;
  const long screenHeight = std::max(0, screenHeightPx) * kTwips;
  const long screenWidth = std::max(0, screenWidthPx) * kTwips;
  // The size comes from whoever started us: a window beyond the screen would only cost memory
  // (a page of millions of pixels), so it is held to the screen, and a moved-back window to
  // the screen's top-left corner.
  const long width = std::clamp(request.WidthPx * kTwips + 700, 0L, screenWidth);
  const long height = std::clamp(request.HeightPx * kTwips + 300, 0L, screenHeight);
  long top = cursorPx.Y * kTwips;
  long left = cursorPx.X * kTwips;
  if (screenHeight < top + height) top = std::max(0L, screenHeight - height - 200);
  if (screenWidth < left + width) left = std::max(0L, screenWidth - width - 200);
  return ui::Rect{ClampToInt(left), ClampToInt(top), ClampToInt(width), ClampToInt(height)};
}

}  // namespace viewer
