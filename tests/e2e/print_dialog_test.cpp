// The print dialog: its "Print to file" asks before it lets a name that stands in the folder be
// replaced, a link that points nowhere included, and makes nothing through such a link itself;
// what it offers for a printer reaches the printer with the job.
#include "platform/linux/print_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pdf_printer.h"
#include "platform/linux/pdf_print_job.h"
#include "polling.h"
#include "temp_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Qt's widgets on no screen; each test runs in a process of its own.
std::unique_ptr<QApplication> StartQt() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "print_dialog_test";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

TEST(PrintDialog, ALinkThatPointsNowhereIsAskedAboutAndNothingIsMadeThroughIt) {
  const auto app = StartQt();
  TempFolder work;
  const fs::path target = fs::path(work.Path()) / "elsewhere.pdf";
  const fs::path link = fs::path(work.Path()) / "out.pdf";
  fs::create_symlink(target, link);

  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(link.string()));
  platform::linux_backend::PrintDialog dialog(&printer, nullptr);

  // The user presses Print, answers No to the first question and Yes to the second. Each press
  // is queued: a timer does not fire again while its own handler still runs.
  std::vector<std::string> questions;
  const auto press = [](QAbstractButton* button) {
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
  };
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QWidget* top = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
      if (box->property("answered").toBool()) return;
      box->setProperty("answered", true);
      questions.push_back(box->text().toStdString());
      press(box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes));
    } else if (top == &dialog && questions.size() < 2 &&
               dialog.property("pressed") != int(questions.size())) {
      dialog.setProperty("pressed", int(questions.size()));
      press(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    }
  });
  user.start(100);
  // Never waits for ever: whatever is still open after the deadline is closed.
  QTimer deadline;
  QObject::connect(&deadline, &QTimer::timeout, [] {
    if (auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget())) top->reject();
  });
  deadline.start(30000);

  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  ASSERT_EQ(questions.size(), 2u);
  for (const std::string& question : questions)
    EXPECT_NE(question.find(link.string() + " already exists."), std::string::npos) << question;
  EXPECT_FALSE(fs::exists(target)) << "nothing made through the link";
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays until the document replaces it";
  EXPECT_EQ(printer.outputFileName().toStdString(), link.string());
}

// Printing into a file writes the page once as it was laid out: the dialog offers no copies,
// order or grey for it, and offers them again for a printer.
TEST(PrintDialog, AFileIsOfferedOnlyWhatItKeeps) {
  setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);  // no printer of the machine's
  const auto app = StartQt();
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setCopyCount(3);
  printer.setPageOrder(QPrinter::LastPageFirst);
  platform::linux_backend::PrintDialog dialog(&printer, nullptr);
  dialog.show();
  for (const char* name : {"copies", "collate", "reverse", "colorMode"}) {
    SCOPED_TRACE(name);
    auto* widget = dialog.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isEnabled());
  }
  EXPECT_EQ(dialog.findChild<QSpinBox*>("copies")->value(), 1);
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("reverse")->isChecked());
}

// A document of four pages, the first with the most ink and each next with less.
QByteArray FourPages() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  QPainter painter(&writer);
  for (int page = 1; page <= 4; ++page) {
    if (page > 1) writer.newPage();
    painter.fillRect(QRect(0, 0, 2000, 2000 * (5 - page)), Qt::black);
  }
  painter.end();
  return bytes;
}

// The dark share of one page of a PDF.
double Ink(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  return std::atof(Output("pdftoppm -r 20 -f " + n + " -l " + n + " -singlefile -gray '" +
                          pdf.string() + "' 2>/dev/null | convert pgm:- -threshold 50% -negate " +
                          "-format '%[fx:mean]' info:")
                       .c_str());
}

int Pages(const std::filesystem::path& pdf) {
  const std::string info = Output("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

TEST(PrintDialog, PageOrderPagesPerSheetAndOddOrEvenPagesReachThePrinter) {
  PdfPrinter printer;
  if (!printer.Unavailable().empty()) GTEST_SKIP() << printer.Unavailable();
  ASSERT_EQ(printer.Failed(), "");
  setenv("CUPS_SERVER", printer.Server().c_str(), 1);
  const auto app = StartQt();
  const QByteArray pdf = FourPages();
  struct Case {
    const char* name;
    bool reverse;
    int pageSet;        // in the dialog's list: all, odd, even
    int pagesPerSheet;  // in the dialog's list: 1, 2, 4, ...
    std::vector<std::string> attributes;
    int pages;
  } cases[] = {
      {"last page first", true, 0, 0, {"outputorder", "reverse"}, 4},
      {"odd pages", false, 1, 0, {"page-set", "odd"}, 2},
      {"two pages per sheet", false, 0, 1, {"number-up", "2"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPrinter chosen;
    chosen.setPrinterName("TestPdf");
    platform::linux_backend::PrintDialog dialog(&chosen, nullptr);
    // The user sets the options, pages per sheet in the printer's properties, and prints.
    // Presses are queued: a timer does not fire again while its own handler still runs.
    const auto press = [](QAbstractButton* button) {
      QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    };
    enum { kOptions, kProperties, kPrint, kDone } step = kOptions;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (step == kOptions && top == &dialog) {
        dialog.findChild<QCheckBox*>("reverse")->setChecked(c.reverse);
        dialog.findChild<QComboBox*>("pageSetCombo")->setCurrentIndex(c.pageSet);
        step = c.pagesPerSheet ? kProperties : kPrint;
        if (step == kProperties) press(dialog.findChild<QPushButton*>("properties"));
      } else if (step == kProperties && top && top != &dialog) {
        top->findChild<QComboBox*>("pagesPerSheetCombo")->setCurrentIndex(c.pagesPerSheet);
        press(top->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        step = kPrint;
      } else if (step == kPrint && top == &dialog) {
        press(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        step = kDone;
      }
    });
    user.start(100);
    QTimer::singleShot(30000, &dialog, &QDialog::reject);
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    std::string error;
    ASSERT_TRUE(platform::linux_backend::PrintPdfDocument(chosen, pdf, "Pages", error)) << error;
    const std::filesystem::path out = printer.NextPdf(60000);
    ASSERT_FALSE(out.empty()) << "a PDF from the printer";
    const std::string attributes = printer.JobAttributes(out);
    for (const std::string& a : c.attributes) EXPECT_NE(attributes.find(a), std::string::npos) << a;
    EXPECT_EQ(Pages(out), c.pages);
    if (c.reverse) {
      EXPECT_LT(Ink(out, 1), Ink(out, 4)) << "the last page, with the least ink, first";
    }
  }
}

}  // namespace
}  // namespace e2e
