// The print dialog of Qt's printing, with its check of the file to print into made safe: a name
// that stands in the folder already, as a file or as a link (one that points nowhere included),
// is replaced only after the question, and the dialog itself opens nothing through the name.
// For a file it offers no setting that the file would not keep: the page as laid out is written
// as it is, once, in colour.
#pragma once

#include <QPrintDialog>

namespace platform::linux_backend {

class PrintDialog : public QPrintDialog {
 public:
  PrintDialog(QPrinter* printer, QWidget* parent);
  // Qt's dialog fills in its printers and the file entry as it is shown.
  void setVisible(bool visible) override;

 private:
  void Confirm();
  void OfferWhatIsKept();
};

}  // namespace platform::linux_backend
