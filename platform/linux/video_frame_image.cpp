#include "platform/linux/video_frame_image.h"

#include <QVideoFrameFormat>
#include <algorithm>
#include <optional>

namespace platform::linux_backend {
namespace {

using Format = QVideoFrameFormat;

// Where one component of a pixel lies: its plane, the byte within a sample group and the bytes
// from one group to the next along a row. Two-byte samples are read by their high byte.
struct Component {
  int Plane = -1;  // -1: absent (grey frames have no colour)
  int Offset = 0;
  int Step = 1;
};

// A YUV layout: where Y, U and V are, and how much smaller the colour planes are (as shifts).
struct YuvLayout {
  Component Y, U, V;
  int ShiftX = 0, ShiftY = 0;
};

std::optional<YuvLayout> LayoutOf(Format::PixelFormat format) {
  switch (format) {
    case Format::Format_YUV420P:
      return YuvLayout{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, 1, 1};
    case Format::Format_YV12:
      return YuvLayout{{0, 0, 1}, {2, 0, 1}, {1, 0, 1}, 1, 1};
    case Format::Format_YUV422P:
      return YuvLayout{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, 1, 0};
    case Format::Format_NV12:
      return YuvLayout{{0, 0, 1}, {1, 0, 2}, {1, 1, 2}, 1, 1};
    case Format::Format_NV21:
      return YuvLayout{{0, 0, 1}, {1, 1, 2}, {1, 0, 2}, 1, 1};
    case Format::Format_YUYV:
      return YuvLayout{{0, 0, 2}, {0, 1, 4}, {0, 3, 4}, 1, 0};
    case Format::Format_UYVY:
      return YuvLayout{{0, 1, 2}, {0, 0, 4}, {0, 2, 4}, 1, 0};
    case Format::Format_AYUV:
    case Format::Format_AYUV_Premultiplied:
      return YuvLayout{{0, 1, 4}, {0, 2, 4}, {0, 3, 4}, 0, 0};
    case Format::Format_P010:
    case Format::Format_P016:
      return YuvLayout{{0, 1, 2}, {1, 1, 4}, {1, 3, 4}, 1, 1};
    case Format::Format_Y8:
      return YuvLayout{{0, 0, 1}, {}, {}, 0, 0};
    case Format::Format_Y16:
      return YuvLayout{{0, 1, 2}, {}, {}, 0, 0};
    default:
      return std::nullopt;
  }
}

// The red and blue weights of the frame's colour space (studio clips without a tag are BT.601).
void Weights(Format::ColorSpace space, double& kr, double& kb) {
  switch (space) {
    case Format::ColorSpace_BT709:
      kr = 0.2126, kb = 0.0722;
      break;
    case Format::ColorSpace_BT2020:
      kr = 0.2627, kb = 0.0593;
      break;
    default:
      kr = 0.299, kb = 0.114;
  }
}

int Clamp(double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); }

QImage FromYuv(const QVideoFrame& frame, const YuvLayout& layout) {
  const Format format = frame.surfaceFormat();
  double kr = 0, kb = 0;
  Weights(format.colorSpace(), kr, kb);
  const double kg = 1 - kr - kb;
  // Video range keeps luma in 16-235 and colour in 16-240; full range (JPEG) uses 0-255.
  const bool full = format.colorRange() == Format::ColorRange_Full;
  const double yScale = full ? 1.0 : 255.0 / 219, cScale = full ? 1.0 : 255.0 / 224;
  const int yBase = full ? 0 : 16;
  const int width = frame.width(), height = frame.height();
  // Looked up once a frame, not once a sample.
  const uchar* bits[3] = {};
  int stride[3] = {};
  for (int plane = 0; plane < std::min(frame.planeCount(), 3); ++plane) {
    bits[plane] = frame.bits(plane);
    stride[plane] = frame.bytesPerLine(plane);
  }
  auto sample = [&](const Component& c, int x, int y) -> int {
    if (c.Plane < 0) return 128;
    return bits[c.Plane][y * stride[c.Plane] + c.Offset + x * c.Step];
  };
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int cy = y >> layout.ShiftY;
    for (int x = 0; x < width; ++x) {
      const int cx = x >> layout.ShiftX;
      const double luma = (sample(layout.Y, x, y) - yBase) * yScale;
      const double u = (sample(layout.U, cx, cy) - 128) * cScale;
      const double v = (sample(layout.V, cx, cy) - 128) * cScale;
      const double r = luma + 2 * (1 - kr) * v;
      const double b = luma + 2 * (1 - kb) * u;
      const double g = (luma - kr * r - kb * b) / kg;
      line[x] = qRgb(Clamp(r), Clamp(g), Clamp(b));
    }
  }
  return image;
}

}  // namespace

QImage ImageFromVideoFrame(QVideoFrame frame) {
  if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly)) return {};
  QImage image;
  const QImage::Format rgb = Format::imageFormatFromPixelFormat(frame.pixelFormat());
  if (rgb != QImage::Format_Invalid) {
    image = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), rgb).copy();
  } else if (auto layout = LayoutOf(frame.pixelFormat())) {
    image = FromYuv(frame, *layout);
  }
  frame.unmap();
  return image;
}

}  // namespace platform::linux_backend
