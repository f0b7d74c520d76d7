/*
 * Turns the forms' fonts and their UTF-8 or 8-bit text into Qt fonts and strings, then draws and
 * measures text with them. MapFont builds a DrawFace from a ui::Font: the Windows name picks a
 * Liberation family, the point size becomes 96-dpi pixels, a Symbol face marks its characters for
 * mapping, and a scriva face gets a smaller drawing font and a raised or lowered baseline.
 * FaceText applies the Symbol mapping. The draw and measure functions use Font for the glyphs and
 * LineFont for the baseline and the line height.
 */
#include "platform/linux/qt_fonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ascii.h"
#include "platform/code_page.h"

namespace platform::linux_backend {
namespace {

constexpr double kSmallScale = 0.65;  // raised and lowered characters against the main face

// Only ASCII letters are lowered, so face names compare without regard to ASCII case.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), platform::ascii::ToLower);
  return s;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// The Liberation face standing in for a Windows face name.
QString Family(const std::string& windowsName) {
  // E.g. "Courier New" and "COURIER" both give Liberation Mono; any name not matched, an empty one
  // included, gives Liberation Sans.
  std::string n = Lower(windowsName);
  if (StartsWith(n, "courier") || n == "fixedsys" || n == "lucida console") {
    return "Liberation Mono";
  }
  if (StartsWith(n, "times") || n == "symbol" || StartsWith(n, "scriva") || n == "serif") {
    return "Liberation Serif";
  }
  return "Liberation Sans";
}

int PixelSize(double points) {
  // Windows draws at 96 dots per inch: a point is 4/3 pixel.
  return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont MakeFont(const ui::Font& f, int pixels) {
  QFont font(Family(f.Name));
  font.setPixelSize(pixels);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// The Symbol face's Latin letters and upper characters as Unicode.
char32_t SymbolChar(char32_t c) {
  static const std::u32string lower = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  static const std::u32string upper = U"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  // Each letter takes the entry at its own place in the alphabet, e.g. 'b' gives the second entry;
  // both strings hold 26 characters, one per letter.
  if (c >= U'a' && c <= U'z') return lower[c - U'a'];
  if (c >= U'A' && c <= U'Z') return upper[c - U'A'];
  static const std::map<char32_t, char32_t> other = {
      {U'"', U'∀'},  {U'$', U'∃'}, {U'\'', U'∋'}, {U'*', U'∗'}, {U'-', U'−'},  {U'@', U'≅'},
      {U'\\', U'∴'}, {U'^', U'⊥'}, {U'`', U'‾'},  {U'~', U'∼'}, {0xA1, U'ϒ'},  {0xA2, U'′'},
      {0xA3, U'≤'},  {0xA4, U'⁄'}, {0xA5, U'∞'},  {0xA6, U'ƒ'}, {0xA7, U'♣'},  {0xA8, U'♦'},
      {0xA9, U'♥'},  {0xAA, U'♠'}, {0xAB, U'↔'},  {0xAC, U'←'}, {0xAD, U'↑'},  {0xAE, U'→'},
      {0xAF, U'↓'},  {0xB0, U'°'}, {0xB1, U'±'},  {0xB2, U'″'}, {0xB3, U'≥'},  {0xB4, U'×'},
      {0xB5, U'∝'},  {0xB6, U'∂'}, {0xB7, U'•'},  {0xB8, U'÷'}, {0xB9, U'≠'},  {0xBA, U'≡'},
      {0xBB, U'≈'},  {0xBC, U'…'}, {0xC0, U'ℵ'},  {0xC1, U'ℑ'}, {0xC2, U'ℜ'},  {0xC3, U'℘'},
      {0xC4, U'⊗'},  {0xC5, U'⊕'}, {0xC6, U'∅'},  {0xC7, U'∩'}, {0xC8, U'∪'},  {0xC9, U'⊃'},
      {0xCA, U'⊇'},  {0xCB, U'⊄'}, {0xCC, U'⊂'},  {0xCD, U'⊆'}, {0xCE, U'∈'},  {0xCF, U'∉'},
      {0xD0, U'∠'},  {0xD1, U'∇'}, {0xD5, U'∏'},  {0xD6, U'√'}, {0xD7, U'⋅'},  {0xD8, U'¬'},
      {0xD9, U'∧'},  {0xDA, U'∨'}, {0xDB, U'⇔'},  {0xDC, U'⇐'}, {0xDD, U'⇑'},  {0xDE, U'⇒'},
      {0xDF, U'⇓'},  {0xE0, U'◊'}, {0xE1, U'〈'}, {0xE5, U'∑'}, {0xF1, U'〉'}, {0xF2, U'∫'}};
  // Characters in neither table, digits and most punctuation included, come back unchanged.
  auto it = other.find(c);
  return it == other.end() ? c : it->second;
}

}  // namespace

QString ToQString(const std::string& text) {
  // Well-formed UTF-8 is decoded as it is; anything else goes through the code-page conversion
  // first.
  if (platform::IsUtf8(text))
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Text read from the course's 8-bit files is in their code page.
  const std::string utf8 = platform::FromCodePage(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

DrawFace MapFont(const ui::Font& font) {
  DrawFace face;
  std::string n = Lower(font.Name);
  int pixels = PixelSize(font.Size);
  face.LineFont = MakeFont(font, pixels);
  face.Font = face.LineFont;
  // Only the name "Symbol", in any case, maps characters; scriva faces keep their characters as
  // they are.
  face.Symbol = n == "symbol";
  if (StartsWith(n, "scriva")) {
    // A scriva name that holds "sub" is lowered; every other scriva name is raised. E.g. 16 pixels
    // times 0.65 is 10.4, rounded to a 10-pixel drawing font.
    face.Where =
        n.find("sub") != std::string::npos ? DrawFace::Shift::Lowered : DrawFace::Shift::Raised;
    face.Font = MakeFont(font, std::max(1, static_cast<int>(std::lround(pixels * kSmallScale))));
  }
  return face;
}

QFont WidgetFont(const ui::Font& font) { return MapFont(font).LineFont; }

QString FaceText(const DrawFace& face, const std::string& text) {
  QString s = ToQString(text);
  if (!face.Symbol) return s;
  std::u32string mapped;
  // Decoded to code points first, so characters outside the 16-bit range are passed through whole.
  for (char32_t c : s.toStdU32String()) mapped += SymbolChar(c);
  return QString::fromStdU32String(mapped);
}

void DrawFaceText(QPainter& painter, double x, double y, const DrawFace& face,
                  const std::string& text) {
  QFontMetricsF line(face.LineFont);
  double baseline = y + line.ascent();
  double em = face.LineFont.pixelSize();
  // The shift is taken from the line font's pixel size, e.g. a 16-pixel line raises the baseline
  // by 5.6 pixels or lowers it by 3.2, while the glyphs use the smaller Font.
  if (face.Where == DrawFace::Shift::Raised) baseline -= em * 0.35;
  if (face.Where == DrawFace::Shift::Lowered) baseline += em * 0.2;
  painter.setFont(face.Font);
  painter.drawText(QPointF(x, baseline), FaceText(face, text));
}

double FaceTextWidth(const DrawFace& face, const std::string& text) {
  // Width comes from the drawing font, so a raised or lowered run measures narrower than the same
  // text in the line font.
  return QFontMetricsF(face.Font).horizontalAdvance(FaceText(face, text));
}

int FaceLineHeight(const DrawFace& face) {
  // Rounded up so stacked lines do not overlap; the height comes from the line font, so a raised
  // or lowered face keeps the height of its line.
  return static_cast<int>(std::ceil(QFontMetricsF(face.LineFont).height()));
}

}  // namespace platform::linux_backend
