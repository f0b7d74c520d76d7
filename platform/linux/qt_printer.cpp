#include "platform/linux/qt_printer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/linux/pdf_print_job.h"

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
  // The page as a document on the printer's paper, handed over as the browser's pages are, so
  // that the window goes on while the printer answers.
  QPrinter printer(info, QPrinter::HighResolution);
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(
        QPageLayout(printer.pageLayout().pageSize(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(300);
    QPainter painter(&writer);
    // The picture's own size: its pixels at the screen's 96 dots per inch.
    const double scale = writer.resolution() / 96.0;
    painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
  }
  return PrintPdfDocument(printer, pdf, QGuiApplication::applicationDisplayName(), error);
}

}  // namespace platform::linux_backend
