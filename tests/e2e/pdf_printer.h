// A printer of the tests' own: a CUPS scheduler started for them, with its files, its socket
// and its one printer (a PDF printer, the default) in a temporary folder, and stopped with all
// it printed when they end. Programs reach it through CUPS_SERVER; the machine's own printers
// stay untouched. The PDF printer takes its settings from the system's CUPS folder only: one file
// of its own there, removed at the end, sends what it prints into the temporary folder.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "child_process.h"
#include "temp_folder.h"

namespace e2e {

class PdfPrinter {
 public:
  PdfPrinter();
  ~PdfPrinter();
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  // Why this machine cannot have the printer (not root, CUPS or its PDF back end missing);
  // empty when it can.
  const std::string& Unavailable() const { return unavailable_; }
  // Why the printer did not come up where it can; empty when it runs.
  const std::string& Failed() const { return failed_; }
  // The value of CUPS_SERVER for the programs that print on it.
  std::string Server() const { return folder_.Path() + "/cups.sock"; }
  // A PDF printed since the last call, complete; empty when none comes within the time.
  std::filesystem::path NextPdf(int timeoutMs);
  // The document a program sent for the job that came out as pdf, as the scheduler received it;
  // empty when there is none. The printer turns documents into PostScript and back, which
  // keeps their look but not always their text.
  std::filesystem::path SentDocument(const std::filesystem::path& pdf) const;
  // The attributes the scheduler keeps for that job (its control file, IPP-encoded: names and
  // values stand in it as text); empty when there is none.
  std::string JobAttributes(const std::filesystem::path& pdf) const;

 private:
  std::set<std::filesystem::path> Pdfs() const;

  TempFolder folder_;
  std::filesystem::path settings_;
  std::set<std::filesystem::path> seen_;
  std::unique_ptr<ChildProcess> scheduler_;
  std::string unavailable_;
  std::string failed_;
};

}  // namespace e2e
