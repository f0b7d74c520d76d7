// The print dialog's "Print to file" asks before it lets a name that stands in the folder be
// replaced, a link that points nowhere included, and makes nothing through such a link itself.
#include "platform/linux/print_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

TEST(PrintDialog, ALinkThatPointsNowhereIsAskedAboutAndNothingIsMadeThroughIt) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "print_dialog_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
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

}  // namespace
}  // namespace e2e
