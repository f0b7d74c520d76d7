#include "platform/linux/run_program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/linux/qt_platform.h"

namespace platform::linux_backend {
namespace {

void PrepareEnvironment() {
  // The FFmpeg backend crashes on machines without an audio device.
  setenv("QT_MEDIA_BACKEND", "gstreamer", 0);
  // Windows are found and activated through Xlib, so they must be X windows (also under a
  // Wayland session, through its X server).
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  // Mesa's shader cache writes from a thread of the lowest priority, and the process cannot end
  // before that thread has run again: on a busy machine the end of a program took seconds.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

}  // namespace

int RunProgram(int argc, char** argv, std::function<void()> start) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  PrepareEnvironment();
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("program"), nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
  QtPlatform backend(std::move(args));
  int failed = 0;
  QTimer::singleShot(0, &app, [&] {
    try {
      start();
      backend.renderer().SyncNow();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "the program could not start: %s\n", e.what());
      failed = 1;
      app.exit(1);
    }
  });
  int code = app.exec();
  std::fflush(nullptr);
  return failed ? failed : code;
}

}  // namespace platform::linux_backend
