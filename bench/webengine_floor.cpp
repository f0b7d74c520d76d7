// The floor for the viewer's start: the least a Qt WebEngine program does to show a page
// maximized, in the same environment as the viewer's. Prints "loaded" when the page has finished
// loading and runs until it is ended.
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: webengine_floor URL\n");
    return 2;
  }
  // As the viewer: Chromium refuses its sandbox as root; X windows.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QWebEngineView view;
  QObject::connect(&view, &QWebEngineView::loadFinished, [](bool) {
    std::printf("loaded\n");
    std::fflush(stdout);
  });
  view.load(QUrl(QString::fromLocal8Bit(argv[1])));
  // The whole screen, as the viewer takes it: a window manager would maximize on request, but
  // without one (Xvfb) the window would stay small and draw far less than the viewer does.
  view.setGeometry(QApplication::primaryScreen()->availableGeometry());
  view.showMaximized();
  return app.exec();
}
