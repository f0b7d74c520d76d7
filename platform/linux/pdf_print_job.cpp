#include "platform/linux/pdf_print_job.h"

#include <cups/cups.h>

#include <QEventLoop>
#include <QFile>
#include <QPrintEngine>
#include <QStringList>
#include <thread>
#include <utility>
#include <vector>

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

// What a job needs of the dialog's settings, taken on the window's thread so that the job can
// be sent from another.
struct JobRequest {
  std::string name, instance, title;
  std::vector<std::pair<std::string, std::string>> options;
};

// The options of Qt's print dialog that go to CUPS as they are (pages per sheet and their
// layout, odd or even pages, the job's hold, priority, billing and banners, the printer's own
// settings), kept as name and value in turn under Qt's key for them.
QStringList DialogCupsOptions(const QPrinter& printer) {
  constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
  return printer.printEngine()->property(kCupsOptions).toStringList();
}

JobRequest RequestFor(const QPrinter& printer, const QString& title) {
  JobRequest job;
  job.name = printer.printerName().section('/', 0, 0).toStdString();
  job.instance = printer.printerName().section('/', 1).toStdString();
  job.title = title.toStdString();
  auto add = [&](const std::string& name, const std::string& value) {
    job.options.emplace_back(name, value);
  };
  add("copies", std::to_string(printer.copyCount()));
  add("collate", printer.collateCopies() ? "true" : "false");
  add("sides", Sides(printer));
  add("print-color-mode", printer.colorMode() == QPrinter::Color ? "color" : "monochrome");
  // The paper of the document's pages, so that they are not fitted onto another.
  const QPageSize size = printer.pageLayout().pageSize();
  if (size.id() != QPageSize::Custom) add("media", size.key().toStdString());
  if (printer.pageOrder() == QPrinter::LastPageFirst) add("outputorder", "reverse");
  const QStringList cups = DialogCupsOptions(printer);
  for (qsizetype i = 0; i + 1 < cups.size(); i += 2)
    add(cups[i].toStdString(), cups[i + 1].toStdString());
  return job;
}

// The printer's own options (those of its instance, when one is chosen), then the dialog's.
class JobOptions {
 public:
  JobOptions(const JobRequest& job, const cups_dest_t& dest) {
    for (int i = 0; i < dest.num_options; ++i) Add(dest.options[i].name, dest.options[i].value);
    for (const auto& [name, value] : job.options) Add(name, value);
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

// Runs on a thread of its own: libcups keeps its connection per thread, and the scheduler may
// take its time to answer.
bool SendToPrinter(const JobRequest& request, const QByteArray& pdf, std::string& error) {
  const char* name = request.name.c_str();
  const std::string shownName =
      request.instance.empty() ? request.name : request.name + "/" + request.instance;
  cups_dest_t* dest = cupsGetNamedDest(
      CUPS_HTTP_DEFAULT, name, request.instance.empty() ? nullptr : request.instance.c_str());
  if (!dest) {
    error = "The printer \"" + shownName + "\" is not there: " + cupsLastErrorString();
    return false;
  }
  const int job = [&] {
    JobOptions options(request, *dest);
    return cupsCreateJob(CUPS_HTTP_DEFAULT, name, request.title.c_str(), options.Count(),
                         options.Options());
  }();
  cupsFreeDests(1, dest);
  if (job == 0) {
    error = cupsLastErrorString();
    return false;
  }
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name, job, request.title.c_str(),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Ended after a failed write as well, which leaves the connection clean for the next job.
    sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, name) <= IPP_STATUS_OK_CONFLICTING && sent;
  }
  if (sent) return true;
  error = cupsLastErrorString();
  cupsCancelJob(name, job);
  return false;
}

// Sends the job from a worker thread; the window's events are served meanwhile, and the result
// is read back here, on the window's thread, once the worker is done.
bool SendWhileServingEvents(const JobRequest& request, const QByteArray& pdf, std::string& error) {
  QEventLoop wait;
  bool sent = false;
  std::string reason;
  std::thread worker([&] {
    sent = SendToPrinter(request, pdf, reason);
    QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
  });
  wait.exec();
  worker.join();
  if (!sent) error = reason;
  return sent;
}

}  // namespace

bool PrintPdfDocument(const QPrinter& printer, const QByteArray& pdf, const QString& title,
                      std::string& error) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return WriteFile(printer.outputFileName(), pdf, error);
  return SendWhileServingEvents(RequestFor(printer, title), pdf, error);
}

}  // namespace platform::linux_backend
