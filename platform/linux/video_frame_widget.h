// The player's picture: a plain widget that paints the clip's latest frame centred on black, at
// its own size, or scaled down in proportion when it is larger than the player. Painting frames
// ourselves keeps the video out of a native window of its own, which would need a GPU path and
// would fight the browser's native windows for the top of the stack; a frame here is drawn with the
// rest of the window.
#pragma once

#include <QImage>
#include <QVideoSink>
#include <QWidget>

namespace platform::linux_backend {

// Where a frame of the given size stands in an area: centred, never enlarged, and a frame
// larger than the area scaled down to fit, keeping its proportions.
QRect PictureRect(const QSize& frame, const QSize& area);

class VideoFrameWidget : public QWidget {
 public:
  VideoFrameWidget();

  // Made on first use: a sink starts the media framework.
  QVideoSink* Sink();
  // Forgets the last frame: a new clip starts on black, not on the end of the one before.
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FrameArrived(const QVideoFrame& frame);

  QVideoSink* sink_ = nullptr;  // a child of this widget
  QImage frame_;
};

}  // namespace platform::linux_backend
