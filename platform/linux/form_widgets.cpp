/*
 * Qt widgets that pass a form window's activation, close, move, resize and state changes to
 * FormWindowEvents, and paint form, picture-box and image content from the model. Each of these
 * steps first checks that the model object still exists, through FormAlive or a getter that
 * answers null.
 */
#include "platform/linux/form_widgets.h"

#include <QCloseEvent>
#include <QPainter>

#include "platform/linux/canvas_painter.h"

namespace platform::linux_backend {

FormWindow::FormWindow(FormWindowEvents& events, ui::Form& form)
    : QWidget(nullptr), events_(events), form_(form) {
  // The paint handler fills the whole rectangle itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FormWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && events_.FormAlive(&form_)) {
    events_.WindowActivated(form_);
  }
  return QWidget::event(e);
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!events_.FormAlive(&form_)) return;
  painter.fillRect(rect(), ToQColor(form_.BackColor));
  PaintCanvas(painter, form_);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // A close of a window whose form is already gone goes ahead. A live form may refuse it.
  if (events_.FormAlive(&form_) && !events_.WindowCloseRequested(form_)) {
    e->ignore();
    return;
  }
  e->accept();
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (events_.FormAlive(&form_)) events_.WindowGeometryChanged(form_);
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (events_.FormAlive(&form_)) events_.WindowGeometryChanged(form_);
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && events_.FormAlive(&form_)) {
    events_.WindowGeometryChanged(form_);
  }
}

CanvasWidget::CanvasWidget(QWidget* parent, std::function<const ui::Canvas*()> canvas)
    : QFrame(parent), canvas_(std::move(canvas)) {}

void CanvasWidget::paintEvent(QPaintEvent* e) {
  {
    QPainter painter(this);
    const ui::Canvas* canvas = canvas_();
    QRect inner = contentsRect();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (canvas) {
      painter.setClipRect(inner);
      // The canvas draws from its own origin, at the top-left of the area inside the border.
      painter.translate(inner.topLeft());
      PaintCanvas(painter, *canvas);
    }
  }
  QFrame::paintEvent(e);  // the border
}

ImageWidget::ImageWidget(QWidget* parent, std::function<const ui::Image*()> image)
    : QWidget(parent), image_(std::move(image)) {}

void ImageWidget::paintEvent(QPaintEvent*) {
  const ui::Image* image = image_();
  if (!image) return;
  QImage picture = DecodePicture(image->Picture);
  if (picture.isNull()) return;
  QPainter painter(this);
  if (image->Stretch) {
    painter.drawImage(rect(), picture);
  } else {
    painter.drawImage(0, 0, picture);
  }
}

}  // namespace platform::linux_backend
