#include "pdf_printer.h"

#include <signal.h>
#include <unistd.h>

#include <fstream>

#include "polling.h"

namespace e2e {

namespace fs = std::filesystem;

PdfPrinter::PdfPrinter() {
  // The PDF printer's back end runs only for a scheduler that runs as root.
  if (geteuid() != 0) {
    unavailable_ = "the PDF printer needs a CUPS scheduler running as root";
    return;
  }
  if (Shell("command -v cupsd >/dev/null && test -x /usr/lib/cups/backend/cups-pdf") != 0) {
    unavailable_ = "cupsd or the cups-pdf back end is not installed";
    return;
  }
  const fs::path root = folder_.Path();
  // No temporary folder of ours: the scheduler makes its own in the spool folder, writable by
  // the filters, which run as another user than root (a folder made here is not, and every
  // job then comes out as a blank page).
  for (const char* dir : {"conf", "spool", "cache", "state", "log", "out"})
    fs::create_directories(root / dir);
  // Where this printer's PDFs go, each named after its job so none overwrites another.
  const std::string instance = "test" + std::to_string(getpid());
  settings_ = "/etc/cups/cups-pdf-" + instance + ".conf";
  std::ofstream(settings_) << "Out " << (root / "out").string() << "\nLabel 1\n";
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  std::ofstream(root / "conf/cupsd.conf") << "Listen " << Server() << "\n"
                                          << "LogLevel warn\n"
                                             // A job's attributes are on disk at once.
                                             "DirtyCleanInterval 0\n"
                                             // The documents that programs send stay for the
                                             // tests to read.
                                             "PreserveJobFiles Yes\n"
                                             "WebInterface No\n"
                                             "Browsing Off\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n"
                                             "</Location>\n";
  std::ofstream(root / "conf/cups-files.conf")
      << "ServerRoot " << (root / "conf").string() << "\nRequestRoot " << (root / "spool").string()
      << "\nCacheDir " << (root / "cache").string() << "\nStateDir " << (root / "state").string()
      << "\nErrorLog " << (root / "log/error_log").string() << "\nAccessLog "
      << (root / "log/access_log").string() << "\nPageLog " << (root / "log/page_log").string()
      << "\nPrintcap " << (root / "printcap").string()
      << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n";
  scheduler_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"cupsd", "-f", "-c", (root / "conf/cupsd.conf").string(), "-s",
                               (root / "conf/cups-files.conf").string()});
  const std::string env = "CUPS_SERVER=" + Server() + " ";
  // lpstat ends well either way; only its words tell.
  const auto running = [&] { return Output(env + "lpstat -r 2>&1") == "scheduler is running\n"; };
  if (!WaitUntil(running, 30000)) {
    failed_ = "cupsd did not start: " + ReadFile(root / "log/error_log");
    return;
  }
  if (Shell(env + "lpadmin -p TestPdf -E -v cups-pdf:/" + instance +
            " -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd "
            ">/dev/null 2>&1 && " +
            env + "lpadmin -d TestPdf >/dev/null 2>&1") != 0) {
    failed_ = "the PDF printer could not be added";
  }
}

PdfPrinter::~PdfPrinter() {
  if (scheduler_) {
    kill(scheduler_->Pid(), SIGTERM);
    scheduler_->WaitExit(5000);
    scheduler_.reset();
  }
  std::error_code ec;
  if (!settings_.empty()) fs::remove(settings_, ec);
}

std::set<fs::path> PdfPrinter::Pdfs() const {
  std::set<fs::path> pdfs;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(folder_.Path()) / "out", ec))
    if (entry.path().extension() == ".pdf") pdfs.insert(entry.path());
  return pdfs;
}

fs::path PdfPrinter::SentDocument(const fs::path& pdf) const {
  // The PDFs are named job_<job number>-<title>.pdf, the kept documents d<5-digit job>-001.
  const std::string name = pdf.filename().string();
  const std::size_t digits = name.find_first_not_of("0123456789", 4);
  if (name.rfind("job_", 0) != 0 || digits == 4 || digits == std::string::npos) return {};
  std::string job = name.substr(4, digits - 4);
  job.insert(0, job.size() < 5 ? 5 - job.size() : 0, '0');
  const fs::path document = fs::path(folder_.Path()) / "spool" / ("d" + job + "-001");
  return fs::exists(document) ? document : fs::path();
}

std::string PdfPrinter::JobAttributes(const fs::path& pdf) const {
  const std::string document = SentDocument(pdf).filename().string();  // d<job>-001
  if (document.size() < 2) return "";
  return ReadFile(fs::path(folder_.Path()) / "spool" /
                  ("c" + document.substr(1, document.find('-') - 1)));
}

fs::path PdfPrinter::NextPdf(int timeoutMs) {
  fs::path found;
  WaitUntil(
      [&] {
        for (const fs::path& pdf : Pdfs()) {
          // Complete once the file ends with the PDF trailer.
          const std::string text = ReadFile(pdf);
          if (!seen_.count(pdf) && text.find("%%EOF") != std::string::npos) found = pdf;
        }
        return !found.empty();
      },
      timeoutMs);
  if (!found.empty()) seen_.insert(found);
  return found;
}

}  // namespace e2e
