#include "platform/linux/web/use_web_engine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <cstdlib>
#include <memory>

#include "platform/linux/qt_platform.h"
#include "platform/linux/user_environment.h"
#include "platform/linux/web/qt_browser.h"

namespace platform::linux_backend {

void UseWebEngine() {
  // Chromium refuses to run its sandbox as root; everyone else keeps it.
  if (geteuid() == 0) SetEnvForThisProcess(kSandboxSwitch, "1");
  // The web engine reports its set-up (the sandbox, its OpenGL and its switches) at every start;
  // none of it asks anything of the user. QT_LOGGING_RULES still brings it back.
  QLoggingCategory::setFilterRules(
      QStringLiteral("default.info=false\n"
                     "qt.webenginecontext.info=false"));
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  SetBrowserFactory([] {
    auto browser = std::make_unique<QtBrowser>();
    // The engine reads the sandbox switch once, as its first profile is made; after that the
    // switch goes, so that no program started from this process, by it or by the engine (an
    // outside handler of a link), runs with its sandbox off.
    QWebEngineProfile::defaultProfile();
    DropSandboxSwitch();
    return browser;
  });
}

}  // namespace platform::linux_backend
