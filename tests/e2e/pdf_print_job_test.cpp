// A ready PDF goes to the printer chosen in the print dialog as that very document, or into the
// file of "Print to file"; when neither can be done, the error says why.
#include "platform/linux/pdf_print_job.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cstdlib>
#include <memory>
#include <string>

#include "child_process.h"
#include "pdf_printer.h"
#include "polling.h"
#include "temp_folder.h"

namespace e2e {
namespace {

using platform::linux_backend::PrintPdfDocument;

// A one-page PDF with one line of text.
QByteArray Document() {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(200, 200), "Printed as sent");
  }
  return bytes;
}

class PdfPrintJob : public ::testing::Test {
 protected:
  // Qt's printing needs its application; each test runs in a process of its own.
  void StartQt() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pdf_print_job_test";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }

  std::unique_ptr<QGuiApplication> app;
  TempFolder work;
};

TEST_F(PdfPrintJob, PrintToFileWritesTheDocumentOrSaysWhichFileFailed) {
  StartQt();
  const QByteArray pdf = Document();
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  struct Case {
    std::string file;
    bool written;
  } cases[] = {{work.Path() + "/page.pdf", true}, {work.Path() + "/no-folder/page.pdf", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    QPrinter printer;
    printer.setOutputFileName(QString::fromStdString(c.file));
    std::string error;
    EXPECT_EQ(PrintPdfDocument(printer, pdf, "Page", error), c.written);
    if (c.written) {
      EXPECT_EQ(ReadFile(c.file), pdf.toStdString());
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.file), std::string::npos) << error;
    }
  }
}

TEST_F(PdfPrintJob, APrinterGetsTheDocumentItselfAndOneThatIsGoneIsNamed) {
  PdfPrinter printer;
  if (!printer.Unavailable().empty()) GTEST_SKIP() << printer.Unavailable();
  ASSERT_EQ(printer.Failed(), "");
  setenv("CUPS_SERVER", printer.Server().c_str(), 1);
  StartQt();
  const QByteArray pdf = Document();
  QPrinter chosen;
  chosen.setPrinterName("TestPdf");
  ASSERT_EQ(chosen.outputFormat(), QPrinter::NativeFormat);
  std::string error;
  ASSERT_TRUE(PrintPdfDocument(chosen, pdf, "Page", error)) << error;
  const std::filesystem::path out = printer.NextPdf(30000);
  ASSERT_FALSE(out.empty()) << "a PDF from the printer";
  EXPECT_EQ(ReadFile(printer.SentDocument(out)), pdf.toStdString());

  // The printer is taken away between the dialog and the printing.
  ASSERT_EQ(Shell("CUPS_SERVER=" + printer.Server() + " lpadmin -x TestPdf"), 0);
  EXPECT_FALSE(PrintPdfDocument(chosen, pdf, "Page", error));
  EXPECT_NE(error.find("\"TestPdf\" is not there"), std::string::npos) << error;
}

}  // namespace
}  // namespace e2e
