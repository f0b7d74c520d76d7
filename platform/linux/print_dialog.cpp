#include "platform/linux/print_dialog.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

namespace platform::linux_backend {

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
  // Qt's own check opens the file named for appending, which follows a link planted there and
  // makes the file it points to, and asks nothing when that file is not there yet.
  if (auto* buttons = findChild<QDialogButtonBox*>()) {
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
  }
  if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers"))) {
    QObject::connect(printers, &QComboBox::currentIndexChanged, this,
                     [this] { OfferWhatIsKept(); });
  }
}

void PrintDialog::setVisible(bool visible) {
  QPrintDialog::setVisible(visible);
  if (visible) OfferWhatIsKept();
}

void PrintDialog::OfferWhatIsKept() {
  const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
  const bool toFile = file && file->isEnabled();
  // Copies, their order and collation and grey go to a printer with the job; a file
  // holds the document once, as the browser laid it out.
  if (toFile) {
    if (auto* copies = findChild<QSpinBox*>(QStringLiteral("copies"))) copies->setValue(1);
    if (auto* reverse = findChild<QCheckBox*>(QStringLiteral("reverse")))
      reverse->setChecked(false);
    if (auto* color = findChild<QRadioButton*>(QStringLiteral("color"))) color->setChecked(true);
  }
  for (const char* name : {"copies", "collate", "reverse", "colorMode"}) {
    if (auto* widget = findChild<QWidget*>(QLatin1String(name))) widget->setEnabled(!toFile);
  }
}

void PrintDialog::Confirm() {
  // The file box is enabled when "Print to file" is chosen.
  QLineEdit* file = findChild<QLineEdit*>(QStringLiteral("filename"));
  const bool toFile = file && file->isEnabled();
  if (toFile) {
    QString path = file->text();
    if (QDir::isRelativePath(path)) path = QDir::homePath() + QLatin1Char('/') + path;
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) {
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1 is a directory.\nPlease choose a different file name.").arg(path));
        return;
      }
      if (QMessageBox::question(
              this, windowTitle(), tr("%1 already exists.\nDo you want to overwrite it?").arg(path),
              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    }
    // Qt's remaining checks (options that cannot go together) without its check of the file.
    file->setEnabled(false);
  }
  if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
  if (toFile && file) file->setEnabled(true);
}

}  // namespace platform::linux_backend
