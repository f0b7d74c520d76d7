#include "platform/linux/qt_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::linux_backend {

bool QtPrinter::PrintPicture(const ui::Picture& picture, std::string& error) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    error = "No default printer is set up on this computer.";
    return false;
  }
  QImage image;
  if (!image.loadFromData(picture.Data.data(), static_cast<int>(picture.Data.size()))) {
    error = "The picture could not be read.";
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "The printer \"" + info.printerName().toStdString() + "\" could not be started.";
    return false;
  }
  // The picture's own size: its pixels at the screen's 96 dots per inch.
  double scale = printer.resolution() / 96.0;
  painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
  if (!painter.end()) {
    error = "The print job could not be finished.";
    return false;
  }
  return true;
}

}  // namespace platform::linux_backend
