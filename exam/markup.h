// The bank's mark-up: "^", "@" and "~" put the next character in the raised, lowered or symbol
// font; in question lines "|", "$" and "}" are dropped once and "#" with a digit stands for a
// variable's value. Scanning yields glyphs; drawing prints them on a canvas.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace exam {

enum class GlyphFont { Main, Sup, Sub, Sym };

// One drawn unit: a character of the line, or the drawn value of a variable.
struct Glyph {
  GlyphFont Font = GlyphFont::Main;
  std::string Text;
  bool operator==(const Glyph&) const = default;
};

// The drawn text of variable d (0 to 9), asked once per reference in drawing order.
using VariableText = std::function<std::string(int digit)>;

std::vector<Glyph> ScanQuestionLine(std::string_view line, const VariableText& variable);
std::vector<Glyph> ScanChoiceLine(std::string_view line);

// The character a "Symbol" font shows for c (one UTF-8 character), as Unicode: "W" is an omega,
// "m" a mu, "»" approximately equal. Characters without a symbol stay as they are.
std::string SymbolCharacter(const std::string& c);

// The fonts of the drawing: the main font and the symbol font as DoTest sets them.
struct DrawingFonts {
  ui::Font Main;
  ui::Font Sym;
};

// Prints the glyphs at the canvas's current position, each in its font, on one line whose top
// edge is the current position's. Raised and lowered characters are the main face, smaller and
// shifted; symbols are their Unicode characters in the main face at the symbol font's size.
// Leaves the main font chosen and the position after the last glyph.
void DrawGlyphs(ui::Canvas& canvas, const std::vector<Glyph>& glyphs, const DrawingFonts& fonts);

// The font a glyph of the given kind is drawn in, and its shift down from the line's top (twips;
// negative is up), given the main font's line height.
ui::Font DrawnFont(GlyphFont font, const DrawingFonts& fonts);
int DrawnShift(GlyphFont font, int mainHeight, int smallHeight);

}  // namespace exam
