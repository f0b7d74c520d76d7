/*
 * Converts model colours to Qt colours and decodes pictures through a cache keyed by a hash of
 * their content. PaintCanvas draws the background picture, then each printed text or picture in
 * order. The signature functions hash that same content, so adapters can compare a number instead
 * of the canvas to decide whether to repaint.
 */
#include "platform/linux/canvas_painter.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {
namespace {

// Folds value into seed in a way that depends on order, so the same values mixed in a different
// order give a different result.
void Mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::size_t FontSignature(const ui::Font& f) {
  std::size_t h = std::hash<std::string>()(f.Name);
  Mix(h, std::hash<double>()(f.Size));
  // Packs the three style flags into bits 0, 1 and 2.
  Mix(h, (f.Bold ? 1u : 0u) | (f.Italic ? 2u : 0u) | (f.Underline ? 4u : 0u));
  return h;
}

}  // namespace

QColor ToQColor(ui::Color bgr) {
  // The model colour keeps red in the low byte, green in the next and blue in the third, so
  // 0x0000FF is pure red.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

std::size_t PictureSignature(const ui::Picture& picture) {
  // The hash covers the raw bytes only, so two pictures with equal content share a signature and a
  // cache entry.
  std::string_view bytes(reinterpret_cast<const char*>(picture.Data.data()), picture.Data.size());
  return std::hash<std::string_view>()(bytes);
}

QImage DecodePicture(const ui::Picture& picture) {
  if (picture.Empty()) return {};
  // Pictures are set again on every redraw of a question; decode each content once.
  static std::unordered_map<std::size_t, QImage> cache;
  std::size_t key = PictureSignature(picture);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  QImage image;
  // When decoding fails the image stays null, and that null image is cached too, so bad bytes are
  // not decoded again.
  image.loadFromData(picture.Data.data(), static_cast<int>(picture.Data.size()));
  // Past 256 entries the whole cache is emptied instead of dropping single entries.
  if (cache.size() > 256) cache.clear();
  cache.emplace(key, image);
  return image;
}

void PaintCanvas(QPainter& painter, const ui::Canvas& canvas) {
  QImage background = DecodePicture(canvas.Picture);
  if (!background.isNull()) painter.drawImage(0, 0, background);
  // Operation coordinates are in twips and are divided by kTwipsPerPixel to give pixels.
  constexpr double px = ui::kTwipsPerPixel;
  for (const ui::DrawOp& op : canvas.Drawing()) {
    if (op.Kind == ui::DrawOp::What::Picture) {
      QImage image = DecodePicture(op.Image);
      if (!image.isNull()) painter.drawImage(QPointF(op.X / px, op.Y / px), image);
      continue;
    }
    painter.setPen(ToQColor(op.TextColor));
    DrawFaceText(painter, op.X / px, op.Y / px, MapFont(op.TextFont), op.Text);
  }
}

std::size_t CanvasSignature(const ui::Canvas& canvas) {
  std::size_t h = PictureSignature(canvas.Picture);
  for (const ui::DrawOp& op : canvas.Drawing()) {
    Mix(h, static_cast<std::size_t>(op.Kind));
    // X and Y are combined as X * 31 + Y before mixing, so that a move of either one changes the
    // signature.
    Mix(h, static_cast<std::size_t>(op.X) * 31 + static_cast<std::size_t>(op.Y));
    if (op.Kind == ui::DrawOp::What::Picture) {
      Mix(h, PictureSignature(op.Image));
    } else {
      Mix(h, std::hash<std::string>()(op.Text));
      Mix(h, FontSignature(op.TextFont));
      Mix(h, op.TextColor);
    }
  }
  return h;
}

}  // namespace platform::linux_backend
