#include "platform/linux/run_program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/linux/qt_platform.h"
#include "platform/linux/user_environment.h"

namespace platform::linux_backend {
namespace {

void PrepareEnvironment() {
  // The FFmpeg backend crashes on machines without an audio device.
  SetEnvForThisProcess("QT_MEDIA_BACKEND", "gstreamer");
  // Mesa's shader cache writes from a thread of the lowest priority, and the process cannot end
  // before that thread has run again: on a busy machine the end of a program took seconds.
  SetEnvForThisProcess("MESA_SHADER_CACHE_DISABLE", "true");
  // Where no sound server answers, GStreamer's automatic audio output tries JACK next, and a
  // JACK client waits without end on the lock that a client killed while starting leaves in
  // /dev/shm: the window froze at the first clip. Whoever plays through JACK sets the ranks.
  SetEnvForThisProcess("GST_PLUGIN_FEATURE_RANK", "jackaudiosink:NONE");
}

}  // namespace

int RunProgram(int argc, char** argv, std::function<void()> start) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  PrepareEnvironment();
  // Windows are found and activated through Xlib, so they must be X windows (also under a
  // Wayland session, through its X server), unless the user chose a platform. Asked for by
  // argument: a variable would pass on to every program started from here.
  std::vector<char*> qtArgv = {argc > 0 ? argv[0] : const_cast<char*>("program")};
  if (!std::getenv("QT_QPA_PLATFORM"))
    qtArgv.insert(qtArgv.end(), {const_cast<char*>("-platform"), const_cast<char*>("xcb")});
  int qtArgc = static_cast<int>(qtArgv.size());
  qtArgv.push_back(nullptr);
  QApplication app(qtArgc, qtArgv.data());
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
