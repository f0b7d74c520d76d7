// The floor for a finding window's list refill (scripts/bench-lists.sh): a Qt window laid out as
// the index window, whose list (a plain list view over a string list model, which draws only
// the rows in sight) is given all words of a "words.bk" in one call when its text box becomes
// empty and is emptied when the box holds text. The list is set up as the viewer's list boxes
// are (font, rows of one height, no horizontal scroll bar); the strings are made at start.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/linux/qt_fonts.h"
#include "platform/ui/types.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: list_floor WORDS_FILE\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  QApplication app(argc, argv);
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "list_floor: cannot read %s\n", argv[1]);
    return 1;
  }
  // As the index window lists an empty text: a blank and the word of every row with one.
  QStringList items;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype tab = line.indexOf('\t');
    if (tab > 0) items.append(" " + QString::fromLatin1(line.left(tab)));
  }

  QWidget window;
  window.setGeometry(QApplication::primaryScreen()->availableGeometry());
  const int w = window.width(), h = window.height(), tw = ui::kTwipsPerPixel;
  QLineEdit text(&window);
  text.setGeometry(360 / tw, 600 / tw, static_cast<int>(0.8 * w), 360 / tw);
  QStringListModel rows;
  QListView list(&window);
  list.setModel(&rows);
  list.setGeometry(360 / tw, 1680 / tw, static_cast<int>(0.95 * w), static_cast<int>(0.8 * h));
  list.setFont(platform::linux_backend::WidgetFont(ui::Font{}));
  list.setUniformItemSizes(true);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QObject::connect(&text, &QLineEdit::textEdited, [&](const QString& t) {
    rows.setStringList(t.trimmed().isEmpty() ? items : QStringList());
  });
  window.showMaximized();
  text.setFocus();
  return app.exec();
}
