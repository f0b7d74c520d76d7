// The page of a browser that shows course pages. What a page itself asks to open (a link
// clicked, an address set by its script, a redirect) opens only when it is a web address; the
// program's own loads and steps through its history are not the page's to choose and open as
// asked. A scheme the engine does not know never goes to another program.
#pragma once

#include <QWebEnginePage>

namespace platform::linux_backend {

class CoursePage : public QWebEnginePage {
 public:
  explicit CoursePage(QObject* parent);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace platform::linux_backend
