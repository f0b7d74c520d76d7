// The player's picture: a plain widget that paints the clip's latest frame, in proportion and
// centred on black. Painting frames ourselves keeps the video out of a native window of its
// own, which would need a GPU path and would fight the browser's native windows for the top
// of the stack; a frame here is drawn with the rest of the window.
#pragma once

#include <QImage>
#include <QVideoSink>
#include <QWidget>

namespace platform::linux_backend {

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
