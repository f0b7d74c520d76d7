/*
 * Measures text in pixels of the face the backend maps a font to, then turns the pixels into
 * twips, rounding widths to the nearest twip.
 */
#include "platform/linux/qt_text_metrics.h"

#include <cmath>

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {

int QtTextMetrics::TextWidth(const ui::Font& font, const std::string& text) {
  return static_cast<int>(std::lround(FaceTextWidth(MapFont(font), text) * ui::kTwipsPerPixel));
}

int QtTextMetrics::TextHeight(const ui::Font& font) {
  return FaceLineHeight(MapFont(font)) * ui::kTwipsPerPixel;
}

}  // namespace platform::linux_backend
