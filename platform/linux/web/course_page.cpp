#include "platform/linux/web/course_page.h"

#include <QWebEngineSettings>

namespace platform::linux_backend {

CoursePage::CoursePage(QObject* parent) : QWebEnginePage(parent) {
  // Otherwise the engine hands an unknown scheme to the desktop's opener, with arguments that
  // the page chooses.
  settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

bool CoursePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  switch (type) {
    case NavigationTypeTyped:  // the program's own load
    case NavigationTypeBackForward:
    case NavigationTypeReload:
      return true;
    default:
      break;
  }
  // A frame inside a page may hold an empty or inline document of its own; what it could hand to
  // another program the engine refuses above.
  if (!isMainFrame) return true;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace platform::linux_backend
