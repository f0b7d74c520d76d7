#include "platform/linux/print_dialog.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

namespace platform::linux_backend {

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
  // Qt's own check opens the file named for appending, which follows a link planted there and
  // makes the file it points to, and asks nothing when that file is not there yet.
  if (auto* buttons = findChild<QDialogButtonBox*>()) {
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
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
