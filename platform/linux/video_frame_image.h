// A decoded video frame as a picture, converted on the processor. Qt's own conversion goes
// through the GPU and can stall the player's pipeline when the window system's GL is slow.
#pragma once

#include <QImage>
#include <QVideoFrame>

namespace platform::linux_backend {

// The frame in RGB; a null image for a frame that cannot be read or a layout not handled.
QImage ImageFromVideoFrame(QVideoFrame frame);

}  // namespace platform::linux_backend
