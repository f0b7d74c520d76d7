// The forms' fonts on Linux: the Windows face names mapped to the Liberation faces, "Symbol"
// characters as their Unicode symbols, and the raised and lowered faces drawn as the main face
// smaller and shifted.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <string>

#include "platform/ui/types.h"

namespace platform::linux_backend {

// The forms' text is UTF-8; text that is not well-formed UTF-8 is taken as the code page's 8-bit
// text.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// A ui::Font made drawable.
struct DrawFace {
  enum class Shift { None, Raised, Lowered };
  QFont Font;      // the font the glyphs are drawn in
  QFont LineFont;  // the font of the line: its ascent places the baseline, its height is the line's
  Shift Where = Shift::None;
  bool Symbol = false;  // characters are mapped to their Unicode symbols
};

DrawFace MapFont(const ui::Font& font);
// Font for a widget's own text (captions, lists): the mapped face at its size.
QFont WidgetFont(const ui::Font& font);
// The text as drawn in the face (Symbol characters mapped).
QString FaceText(const DrawFace& face, const std::string& text);
// Draws text whose top-left corner is at (x, y) in pixels.
void DrawFaceText(QPainter& painter, double x, double y, const DrawFace& face,
                  const std::string& text);
// Width and line height in pixels.
double FaceTextWidth(const DrawFace& face, const std::string& text);
int FaceLineHeight(const DrawFace& face);

}  // namespace platform::linux_backend
