// The floor for the viewer's start: the least a Qt WebEngine program does to show a page
// maximized. Prints "loaded" when the page has finished loading and runs until it is ended.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: webengine_floor URL\n");
    return 2;
  }
  QWebEngineView view;
  QObject::connect(&view, &QWebEngineView::loadFinished, [](bool) {
    std::printf("loaded\n");
    std::fflush(stdout);
  });
  view.load(QUrl(QString::fromLocal8Bit(argv[1])));
  view.showMaximized();
  return app.exec();
}
