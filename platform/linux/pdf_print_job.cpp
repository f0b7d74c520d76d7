#include "platform/linux/pdf_print_job.h"

#include <cups/cups.h>

#include <QFile>

#include "platform/linux/replace_file.h"

namespace platform::linux_backend {
namespace {

bool WriteFile(const QString& path, const QByteArray& pdf, std::string& error) {
  // The name as the dialog gave it: a link planted there is replaced, not written through.
  std::string reason;
  if (ReplaceFile(QFile::encodeName(path).toStdString(), pdf.constData(),
                  static_cast<std::size_t>(pdf.size()), reason))
    return true;
  error = "The file \"" + path.toStdString() + "\" could not be written: " + reason;
  return false;
}

const char* Sides(const QPrinter& printer) {
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      return "one-sided";
    case QPrinter::DuplexLongSide:
      return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
      return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
      break;
  }
  // Turned over along the long edge of the page as it is read.
  return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                     : "two-sided-short-edge";
}

// The printer's own options (those of its instance, when one is chosen), then the dialog's.
class JobOptions {
 public:
  JobOptions(const QPrinter& printer, const cups_dest_t& dest) {
    for (int i = 0; i < dest.num_options; ++i) Add(dest.options[i].name, dest.options[i].value);
    Add("copies", std::to_string(printer.copyCount()));
    Add("collate", printer.collateCopies() ? "true" : "false");
    Add("sides", Sides(printer));
    Add("print-color-mode", printer.colorMode() == QPrinter::Color ? "color" : "monochrome");
    // The paper of the document's pages, so that they are not fitted onto another.
    const QPageSize size = printer.pageLayout().pageSize();
    if (size.id() != QPageSize::Custom) Add("media", size.key().toStdString());
  }
  ~JobOptions() { cupsFreeOptions(count_, options_); }
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  int Count() const { return count_; }
  cups_option_t* Options() const { return options_; }

 private:
  void Add(const std::string& name, const std::string& value) {
    count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
  }

  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

bool SendToPrinter(const QPrinter& printer, const QByteArray& pdf, const std::string& title,
                   std::string& error) {
  const std::string name = printer.printerName().section('/', 0, 0).toStdString();
  const std::string instance = printer.printerName().section('/', 1).toStdString();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                       instance.empty() ? nullptr : instance.c_str());
  if (!dest) {
    error = "The printer \"" + printer.printerName().toStdString() +
            "\" is not there: " + cupsLastErrorString();
    return false;
  }
  const int job = [&] {
    JobOptions options(printer, *dest);
    return cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title.c_str(), options.Count(),
                         options.Options());
  }();
  cupsFreeDests(1, dest);
  if (job == 0) {
    error = cupsLastErrorString();
    return false;
  }
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, title.c_str(),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Ended after a failed write as well, which leaves the connection clean for the next job.
    sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str()) <= IPP_STATUS_OK_CONFLICTING && sent;
  }
  if (sent) return true;
  error = cupsLastErrorString();
  cupsCancelJob(name.c_str(), job);
  return false;
}

}  // namespace

bool PrintPdfDocument(const QPrinter& printer, const QByteArray& pdf, const QString& title,
                      std::string& error) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return WriteFile(printer.outputFileName(), pdf, error);
  return SendToPrinter(printer, pdf, title.toStdString(), error);
}

}  // namespace platform::linux_backend
