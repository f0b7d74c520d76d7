/*
 * Turns a bank line into glyphs, each a character tagged with one of four fonts, and draws them on
 * a canvas. Both scans cut the line into UTF-8 characters, and a marker (^ raised, @ lowered, ~
 * symbol) applies to the one character after it. The question scan also drops a |, $ or } and
 * replaces # or ## before a digit with the variable text from the callback. DrawGlyphs takes each
 * glyph's font from DrawnFont, its vertical offset from DrawnShift and, for symbol glyphs, the
 * Unicode from SymbolCharacter, then restores the canvas's position and font.
 */
#include "exam/markup.h"

#include <map>

#include "platform/services/services.h"

namespace exam {
namespace {

// The line cut into UTF-8 characters.
std::vector<std::string> Characters(std::string_view line) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    std::size_t length = 1;
    // The lead byte sets the length; continuation and other bytes count as one-byte characters.
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // A sequence cut off by the end of the line becomes a shorter last character.
    length = std::min(length, line.size() - i);
    out.emplace_back(line.substr(i, length));
    i += length;
  }
  return out;
}

// Step 1 of both scans: a font marker chooses the font of the next character and moves to it.
GlyphFont ChooseFont(const std::vector<std::string>& chars, std::size_t& i) {
  const std::string& c = chars[i];
  GlyphFont font = GlyphFont::Main;
  if (c == "^")
    font = GlyphFont::Sup;
  else if (c == "@")
    font = GlyphFont::Sub;
  else if (c == "~")
    font = GlyphFont::Sym;
  // The marker is consumed, so i may now be past the end, which both scans check.
  if (font != GlyphFont::Main) ++i;
  return font;
}

bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

constexpr double kSmallSize = 9;  // points: raised and lowered characters

}  // namespace

std::vector<Glyph> ScanQuestionLine(std::string_view line, const VariableText& variable) {
  const auto chars = Characters(line);
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const GlyphFont font = ChooseFont(chars, i);
    if (i >= chars.size()) break;
    // One of these is dropped. The next character is still checked for "#", but a marker after it
    // is drawn as plain text.
    if (chars[i] == "|" || chars[i] == "$" || chars[i] == "}") {
      if (++i >= chars.size()) break;
    }
    // "#3" and "##3" both become variable 3. A "#" not followed by a digit is dropped and the next
    // character is drawn: "#x" draws "x".
    if (chars[i] == "#") {
      if (++i < chars.size() && chars[i] == "#") ++i;
      if (i >= chars.size()) break;
      if (IsDigit(chars[i])) {
        // Only one digit is read: "#12" gives variable 1, then draws "2".
        glyphs.push_back({font, variable(chars[i][0] - '0')});
        continue;
      }
    }
    glyphs.push_back({font, chars[i]});
  }
  return glyphs;
}

std::vector<Glyph> ScanChoiceLine(std::string_view line) {
  const auto chars = Characters(line);
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const GlyphFont font = ChooseFont(chars, i);
    if (i >= chars.size()) break;
    glyphs.push_back({font, chars[i]});
  }
  return glyphs;
}

std::string SymbolCharacter(const std::string& c) {
  // The Latin letters and 8-bit positions of the "Symbol" face, as the Unicode they show.
  static const std::map<std::string, std::string> kSymbols = {
      {"A", "Α"}, {"B", "Β"}, {"C", "Χ"}, {"D", "Δ"}, {"E", "Ε"}, {"F", "Φ"}, {"G", "Γ"},
      {"H", "Η"}, {"I", "Ι"}, {"J", "ϑ"}, {"K", "Κ"}, {"L", "Λ"}, {"M", "Μ"}, {"N", "Ν"},
      {"O", "Ο"}, {"P", "Π"}, {"Q", "Θ"}, {"R", "Ρ"}, {"S", "Σ"}, {"T", "Τ"}, {"U", "Υ"},
      {"V", "ς"}, {"W", "Ω"}, {"X", "Ξ"}, {"Y", "Ψ"}, {"Z", "Ζ"}, {"a", "α"}, {"b", "β"},
      {"c", "χ"}, {"d", "δ"}, {"e", "ε"}, {"f", "φ"}, {"g", "γ"}, {"h", "η"}, {"i", "ι"},
      {"j", "ϕ"}, {"k", "κ"}, {"l", "λ"}, {"m", "μ"}, {"n", "ν"}, {"o", "ο"}, {"p", "π"},
      {"q", "θ"}, {"r", "ρ"}, {"s", "σ"}, {"t", "τ"}, {"u", "υ"}, {"v", "ϖ"}, {"w", "ω"},
      {"x", "ξ"}, {"y", "ψ"}, {"z", "ζ"}, {"»", "≈"}, {"°", "°"}, {"±", "±"}, {"³", "≥"},
      {"£", "≤"}, {"´", "×"}, {"¸", "÷"}, {"¹", "≠"}, {"Ö", "√"}, {"¥", "∞"}, {"®", "→"},
      {"¬", "←"}, {"*", "∗"}, {"-", "−"}};
  const auto found = kSymbols.find(c);
  return found == kSymbols.end() ? c : found->second;
}

// Raised and lowered glyphs use the main face at 9 points; symbol glyphs use the main face with
// the Sym font's size and boldness.
ui::Font DrawnFont(GlyphFont font, const DrawingFonts& fonts) {
  switch (font) {
    case GlyphFont::Sup:
    case GlyphFont::Sub: {
      ui::Font small = fonts.Main;
      small.Size = kSmallSize;
      return small;
    }
    case GlyphFont::Sym: {
      ui::Font symbol = fonts.Main;
      symbol.Size = fonts.Sym.Size;
      symbol.Bold = fonts.Sym.Bold;
      return symbol;
    }
    case GlyphFont::Main:
      break;
  }
  return fonts.Main;
}

int DrawnShift(GlyphFont font, int mainHeight, int smallHeight) {
  // Baselines sit at about four fifths of a line: a raised character's baseline lies a third of
  // the main line above the main baseline, a lowered one's a fifth below it.
  const int mainBase = mainHeight * 4 / 5;
  // Integer arithmetic: with mainHeight 300 and smallHeight 200, mainBase is 240 and smallBase
  // 160, so a raised glyph sits at 240-100-160 = -20 (above the top) and a lowered one at
  // 240+60-160 = 140.
  const int smallBase = smallHeight * 4 / 5;
  if (font == GlyphFont::Sup) return mainBase - mainHeight / 3 - smallBase;
  if (font == GlyphFont::Sub) return mainBase + mainHeight / 5 - smallBase;
  return 0;
}

void DrawGlyphs(ui::Canvas& canvas, const std::vector<Glyph>& glyphs, const DrawingFonts& fonts) {
  auto& metrics = platform::Current().text();
  // Every glyph is placed relative to the line's top, and afterwards the top and the main font are
  // restored, so the caller's NewLine moves by a main-font line.
  const int top = canvas.CurrentY;
  const int mainHeight = metrics.TextHeight(fonts.Main);
  for (const Glyph& glyph : glyphs) {
    canvas.DrawFont = DrawnFont(glyph.Font, fonts);
    canvas.CurrentY = top + DrawnShift(glyph.Font, mainHeight, metrics.TextHeight(canvas.DrawFont));
    canvas.Print(glyph.Font == GlyphFont::Sym ? SymbolCharacter(glyph.Text) : glyph.Text);
  }
  canvas.CurrentY = top;
  canvas.DrawFont = fonts.Main;
}

}  // namespace exam
