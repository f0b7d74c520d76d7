#include "platform/linux/web/qt_browser.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QWebEngineHistory>
#include <QWebEnginePage>

#include "platform/linux/pdf_print_job.h"
#include "platform/linux/print_dialog.h"
#include "platform/linux/qt_fonts.h"
#include "platform/linux/qt_loop.h"
#include "platform/linux/web/course_page.h"

namespace platform::linux_backend {
namespace {

const char kReadLinks[] =
    "Array.prototype.map.call(document.links, function (a) { return a.href; })";

QString JsString(const std::string& text) {
  // A JSON array of one string is a JavaScript literal; strip the brackets.
  QByteArray json = QJsonDocument(QJsonArray{ToQString(text)}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(json.mid(1, json.size() - 2));
}

}  // namespace

QtBrowser::QtBrowser() : view_(new QWebEngineView) {
  view_->setPage(new CoursePage(view_));
  view_->hide();
  QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_,
                   [this](const QWebEngineLoadingInfo& load) { LoadingChanged(load); });
}

QtBrowser::~QtBrowser() { delete view_.data(); }

void QtBrowser::LoadingChanged(const QWebEngineLoadingInfo& load) {
  switch (load.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
      ++loadSerial_;
      loadedBefore_ = loaded_;
      loaded_ = false;
      break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
      // Nothing was loaded: a link of a scheme the page may not open, or a load overtaken by the
      // next. The shown document stands, with its links, and completes no second time; a link
      // read of it still running counts unless a newer load has started since.
      if (loaded_) break;
      loaded_ = loadedBefore_;
      --loadSerial_;
      break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      Finished(true);
      break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      Finished(false);
      break;
  }
}

void QtBrowser::Finished(bool ok) {
  unsigned serial = loadSerial_;
  auto complete = [this, serial](const QVariant& result) {
    if (serial != loadSerial_) return;
    links_.clear();
    for (const QString& href : result.toStringList()) links_.push_back(FromQString(href));
    loaded_ = true;
    if (DocumentComplete) RunGuarded([this] { DocumentComplete(LocationURL()); });
  };
  if (!ok) {
    // An error page still completes, with no links of the course's.
    complete(QVariant(QStringList{}));
    return;
  }
  view_->page()->runJavaScript(kReadLinks, complete);
}

void QtBrowser::Navigate(const std::string& url) { view_->load(QUrl(ToQString(url))); }

bool QtBrowser::GoBack() {
  if (!view_->history()->canGoBack()) return false;
  view_->back();
  return true;
}

std::string QtBrowser::LocationURL() { return FromQString(view_->url().toString()); }

int QtBrowser::LinkCount() { return static_cast<int>(links_.size()); }

std::optional<std::string> QtBrowser::Link(int n) {
  if (n < 0 || n >= LinkCount()) return std::nullopt;
  return links_[static_cast<std::size_t>(n)];
}

bool QtBrowser::SetLink(int n, const std::string& href) {
  if (n < 0 || n >= LinkCount()) return false;
  view_->page()->runJavaScript(QString("(function () { var a = document.links[%1]; "
                                       "if (a) a.href = %2; })()")
                                   .arg(n)
                                   .arg(JsString(href)));
  links_[static_cast<std::size_t>(n)] = href;
  return true;
}

std::optional<std::uint32_t> QtBrowser::QueryPrintStatus(std::string& /*error*/) {
  constexpr std::uint32_t kSupported = 1, kEnabled = 2;
  return loaded_ ? kSupported | kEnabled : kSupported;
}

bool QtBrowser::Print(std::string& error) {
  if (!loaded_) {
    error = "No page is loaded.";
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  PrintDialog dialog(&printer, view_->window());
  if (dialog.exec() != QDialog::Accepted) return true;  // the user cancelled: not a failure
  // The page as the engine lays it out for paper, text as text; the view's own printing would
  // send every page as one picture.
  QByteArray pdf;
  QEventLoop wait;
  view_->page()->printToPdf(
      [&](const QByteArray& result) {
        pdf = result;
        wait.quit();
      },
      printer.pageLayout(), printer.pageRanges());
  wait.exec();
  if (pdf.isEmpty()) {
    error = "The page could not be laid out for printing.";
    return false;
  }
  return PrintPdfDocument(printer, pdf, view_->title(), error);
}

}  // namespace platform::linux_backend
