// Drawing what a form or picture box holds: its background, its picture and the text and
// pictures printed into it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstddef>

#include "platform/ui/control.h"

namespace platform::linux_backend {

QColor ToQColor(ui::Color bgr);
// The decoded picture (cached by content); a null image when it cannot be decoded.
QImage DecodePicture(const ui::Picture& picture);
void PaintCanvas(QPainter& painter, const ui::Canvas& canvas);
// Changes whenever what PaintCanvas would draw changes.
std::size_t CanvasSignature(const ui::Canvas& canvas);
std::size_t PictureSignature(const ui::Picture& picture);

}  // namespace platform::linux_backend
