#include "platform/linux/web/use_web_engine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstdlib>
#include <memory>

#include "platform/linux/posix_process.h"
#include "platform/linux/qt_platform.h"
#include "platform/linux/web/qt_browser.h"

namespace platform::linux_backend {

void UseWebEngine() {
  // Chromium refuses to run its sandbox as root; everyone else keeps it, and so do the programs
  // the viewer starts (the calculator, the lab programs), which would otherwise inherit the
  // switch.
  if (geteuid() == 0) SetEnvForThisProcess("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The web engine reports its set-up (the sandbox, its OpenGL and its switches) at every start;
  // none of it asks anything of the user. QT_LOGGING_RULES still brings it back.
  QLoggingCategory::setFilterRules(
      QStringLiteral("default.info=false\n"
                     "qt.webenginecontext.info=false"));
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  SetBrowserFactory([] { return std::make_unique<QtBrowser>(); });
}

}  // namespace platform::linux_backend
