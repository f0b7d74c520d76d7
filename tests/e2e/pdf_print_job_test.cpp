// A ready PDF goes to the printer chosen in the print dialog as that very document, or into the
// file of "Print to file"; when neither can be done, the error says why.
#include "platform/linux/pdf_print_job.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Another user plants out.pdf in a shared sticky folder as a link to a file of the printing
// user's elsewhere, or to where no file is yet. Printing to out.pdf replaces the name in the
// folder named: the link's target is neither written nor made, and nothing else is left there.
TEST_F(PdfPrintJob, PrintToFileReplacesALinkPlantedByAnotherUserAndNeverWritesThroughIt) {
  if (geteuid() != 0) GTEST_SKIP() << "planting a link as another user needs root";
  StartQt();
  namespace fs = std::filesystem;
  const QByteArray pdf = Document();
  const fs::path root = work.Path(), shared = root / "shared", own = root / "own";
  fs::permissions(root, fs::perms::owner_all | fs::perms::others_exec);
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  fs::create_directories(own);
  struct Case {
    const char* name;
    fs::path target;
    std::string before;  // the target's content before the printing; "" when there is none
  } cases[] = {{"a file of the user's", own / "notes.pdf", "the user's own notes"},
               {"no file yet", own / "made.pdf", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = shared / "out.pdf";
    fs::remove(out);
    if (!c.before.empty()) std::ofstream(c.target) << c.before;
    ASSERT_EQ(Shell("setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s '" +
                    c.target.string() + "' '" + out.string() + "'"),
              0);
    ASSERT_TRUE(fs::is_symlink(out));
    QPrinter printer;
    printer.setOutputFileName(QString::fromStdString(out.string()));
    std::string error;
    EXPECT_TRUE(PrintPdfDocument(printer, pdf, "Page", error)) << error;
    EXPECT_FALSE(fs::is_symlink(out));
    EXPECT_EQ(ReadFile(out), pdf.toStdString());
    EXPECT_EQ(fs::exists(c.target), !c.before.empty());
    if (!c.before.empty()) {
      EXPECT_EQ(ReadFile(c.target), c.before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1)
        << "nothing but out.pdf in the folder";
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
  // A window's event that is due while the job is sent is served then, not after.
  bool served = false;
  QTimer::singleShot(0, [&] { served = true; });
  ASSERT_TRUE(PrintPdfDocument(chosen, pdf, "Page", error)) << error;
  EXPECT_TRUE(served) << "events are served while the job is sent";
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
