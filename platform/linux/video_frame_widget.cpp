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
  const QRect target = PictureRect(frame_.size(), size());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, frame_);
}

QRect PictureRect(const QSize& frame, const QSize& area) {
  // The video is not stretched to fill the player.
  QSize size = frame;
  if (size.width() > area.width() || size.height() > area.height())
    size = size.scaled(area, Qt::KeepAspectRatio);
  return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
               size);
}

}  // namespace platform::linux_backend
