// The print dialog of Qt's printing, with its check of the file to print into made safe: a name
// that stands in the folder already, as a file or as a link (one that points nowhere included),
// is replaced only after the question, and the dialog itself opens nothing through the name.
#pragma once

#include <QPrintDialog>

namespace platform::linux_backend {

class PrintDialog : public QPrintDialog {
 public:
  PrintDialog(QPrinter* printer, QWidget* parent);

 private:
  void Confirm();
};

}  // namespace platform::linux_backend
