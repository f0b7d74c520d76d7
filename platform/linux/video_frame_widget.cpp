#include "platform/linux/video_frame_widget.h"

#include <QPainter>

#include "platform/linux/video_frame_image.h"

namespace platform::linux_backend {

VideoFrameWidget::VideoFrameWidget() {
  // Painted whole in every paint: nothing behind it needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QVideoSink* VideoFrameWidget::Sink() {
  if (!sink_) {
    sink_ = new QVideoSink(this);
    QObject::connect(sink_, &QVideoSink::videoFrameChanged, this,
                     [this](const QVideoFrame& frame) { FrameArrived(frame); });
  }
  return sink_;
}

void VideoFrameWidget::Clear() {
  frame_ = QImage();
  update();
}

void VideoFrameWidget::FrameArrived(const QVideoFrame& frame) {
  // An empty frame ends a clip: its last picture stays until the next clip starts.
  QImage image = ImageFromVideoFrame(frame);
  if (image.isNull()) return;
  frame_ = std::move(image);
  update();
}

void VideoFrameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (frame_.isNull()) return;
  // The clip keeps its proportions, as large as the area allows.
  QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
  QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, frame_);
}

}  // namespace platform::linux_backend
