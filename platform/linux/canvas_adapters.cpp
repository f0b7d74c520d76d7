/*
 * Adapts picture boxes and image controls to widgets that fetch the live model control through a
 * callback each time they paint. An adapter asks for a repaint only on the first sync or when a
 * signature of the drawn content changes. For a picture box, a change of colours also triggers a
 * repaint.
 */
#include "platform/linux/canvas_adapters.h"

#include "platform/linux/canvas_painter.h"
#include "platform/linux/form_widgets.h"

namespace platform::linux_backend {

PictureBoxAdapter::PictureBoxAdapter(QWidget* window, Links links)
    : ControlAdapter(new CanvasWidget(window,
                                      [control = links.Control]() -> const ui::Canvas* {
                                        // A static_cast of null stays null, so the widget sees
                                        // null once the model's control is gone.
                                        return static_cast<ui::PictureBox*>(control());
                                      }),
                     window) {}

void PictureBoxAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  auto& box = static_cast<ui::PictureBox&>(c);
  auto* canvas = static_cast<CanvasWidget*>(Widget());
  if (changed.Shape) {
    // The frame is changed only when the border or alignment changed, and the border is drawn as a
    // 2-pixel sunken panel.
    canvas->setFrameStyle(c.Border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    canvas->setLineWidth(2);
  }
  if (changed.Colors) SetColors(canvas, QPalette::Window, QPalette::WindowText, c);
  std::size_t signature = CanvasSignature(box);
  // Colours are not part of CanvasSignature, so a change of colours forces the repaint on its own.
  if (changed.First || changed.Colors || signature != signature_) {
    signature_ = signature;
    canvas->update();
  }
}

ImageAdapter::ImageAdapter(QWidget* window, Links links)
    : ControlAdapter(new ImageWidget(window,
                                     [control = links.Control]() -> const ui::Image* {
                                       return static_cast<ui::Image*>(control());
                                     }),
                     window) {}

void ImageAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  auto& image = static_cast<ui::Image&>(c);
  // Stretch flips the low bit, so switching Stretch alone changes the signature and repaints.
  std::size_t signature = PictureSignature(image.Picture) ^ (image.Stretch ? 1u : 0u);
  if (changed.First || signature != signature_) {
    signature_ = signature;
    Widget()->update();
  }
}

}  // namespace platform::linux_backend
