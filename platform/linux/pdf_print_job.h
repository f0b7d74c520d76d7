// Prints a ready PDF document with the settings chosen in a print dialog: on the chosen CUPS
// printer as the document itself (its text stays text), or into the file of "Print to file".
#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <string>

namespace platform::linux_backend {

// False with error set when the job could not be handed over or the file not written. A job
// goes to the printer from a thread of its own while the caller's events are served; the
// result comes back on the caller's thread.
bool PrintPdfDocument(const QPrinter& printer, const QByteArray& pdf, const QString& title,
                      std::string& error);

}  // namespace platform::linux_backend
