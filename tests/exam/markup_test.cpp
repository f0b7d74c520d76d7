/*
 * Checks how question and choice lines are scanned into glyphs, each tagged with a font role, how
 * symbol-font letters map to characters, and how DrawGlyphs places glyphs on a canvas. Scanning
 * takes a callback that returns a variable's text, and Marked makes that text "<d>" so the
 * expected glyphs show where references were found.
 */
#include "exam/markup.h"

#include <gtest/gtest.h>

#include "platform/test/test_platform.h"

namespace exam {
namespace {

using G = GlyphFont;

// Variable d draws as "<d>", so references show where they were found.
std::string Marked(int d) { return "<" + std::to_string(d) + ">"; }

// A source line and the glyphs it must scan to, with Marked as the variable callback.
struct ScanCase {
  const char* line;
  std::vector<Glyph> glyphs;
};

class QuestionMarkup : public ::testing::TestWithParam<ScanCase> {};

TEST_P(QuestionMarkup, ScansAsDrawn) {
  EXPECT_EQ(ScanQuestionLine(GetParam().line, Marked), GetParam().glyphs) << GetParam().line;
}

// As the cases show, "@" lowers the next character and "^" raises it, while "~" puts it in the
// symbol font. A "#" followed by a digit inserts the variable's text as one glyph, and a trailing
// "^" or "#" adds nothing. One leading "#", "|", "$" or "}" after blanks is dropped, so "||x"
// keeps its second bar.
INSTANTIATE_TEST_SUITE_P(
    Examples, QuestionMarkup,
    ::testing::Values(
        ScanCase{"V@C@C", {{G::Main, "V"}, {G::Sub, "C"}, {G::Sub, "C"}}},
        ScanCase{"R@B@1", {{G::Main, "R"}, {G::Sub, "B"}, {G::Sub, "1"}}},
        ScanCase{"2^3", {{G::Main, "2"}, {G::Sup, "3"}}},
        ScanCase{"2 k~W", {{G::Main, "2"}, {G::Main, " "}, {G::Main, "k"}, {G::Sym, "W"}}},
        ScanCase{"   #In",
                 {{G::Main, " "}, {G::Main, " "}, {G::Main, " "}, {G::Main, "I"}, {G::Main, "n"}}},
        ScanCase{"#2 V", {{G::Main, "<2>"}, {G::Main, " "}, {G::Main, "V"}}},
        ScanCase{"##3", {{G::Main, "<3>"}}}, ScanCase{"#x", {{G::Main, "x"}}},
        ScanCase{"a^", {{G::Main, "a"}}}, ScanCase{"a#", {{G::Main, "a"}}},
        ScanCase{" |Why", {{G::Main, " "}, {G::Main, "W"}, {G::Main, "h"}, {G::Main, "y"}}},
        ScanCase{"||x", {{G::Main, "|"}, {G::Main, "x"}}}, ScanCase{"$}", {{G::Main, "}"}}},
        ScanCase{"^#1x", {{G::Sup, "<1>"}, {G::Main, "x"}}}, ScanCase{"~|W", {{G::Sym, "W"}}},
        ScanCase{"^^a", {{G::Sup, "^"}, {G::Main, "a"}}},
        ScanCase{"#1#2#3#4#5",
                 {{G::Main, "<1>"},
                  {G::Main, "<2>"},
                  {G::Main, "<3>"},
                  {G::Main, "<4>"},
                  {G::Main, "<5>"}}},
        ScanCase{"~»", {{G::Sym, "»"}}}));

// The callback runs once for each reference, repeats included, so "#3 and #1, #3" asks for 3, 1
// and 3.
TEST(QuestionMarkup, VariablesAreAskedOncePerReferenceInOrder) {
  std::vector<int> asked;
  ScanQuestionLine("#3 and #1, #3", [&](int d) {
    asked.push_back(d);
    return std::string("v");
  });
  EXPECT_EQ(asked, (std::vector<int>{3, 1, 3}));
}

// In choice lines "|", "$", "}" and "#" stay literal, while "~" and a trailing "^" still act as
// markup.
TEST(ChoiceMarkup, OnlyFontMarkersAreMarkup) {
  EXPECT_EQ(ScanChoiceLine("|$}#1"),
            (std::vector<Glyph>{
                {G::Main, "|"}, {G::Main, "$"}, {G::Main, "}"}, {G::Main, "#"}, {G::Main, "1"}}));
  EXPECT_EQ(ScanChoiceLine("10 ~ms^"),
            (std::vector<Glyph>{
                {G::Main, "1"}, {G::Main, "0"}, {G::Main, " "}, {G::Sym, "m"}, {G::Main, "s"}}));
}

// A character that has no symbol, such as "5", comes back unchanged.
TEST(SymbolFont, LettersShowAsTheirSymbols) {
  EXPECT_EQ(SymbolCharacter("W"), "Ω");
  EXPECT_EQ(SymbolCharacter("m"), "μ");
  EXPECT_EQ(SymbolCharacter("b"), "β");
  EXPECT_EQ(SymbolCharacter("q"), "θ");
  EXPECT_EQ(SymbolCharacter("a"), "α");
  EXPECT_EQ(SymbolCharacter("h"), "η");
  EXPECT_EQ(SymbolCharacter("»"), "≈");
  EXPECT_EQ(SymbolCharacter("5"), "5");
}

TEST(DrawGlyphs, EachCharacterInItsFontRaisedAndLoweredSmallerAndShifted) {
  platform::test::TestPlatform platform;
  ui::Canvas canvas;
  // Main is 13-point bold Times New Roman, and Symbol is 13-point plain.
  const DrawingFonts fonts{{"Times New Roman", 13, true}, {"Symbol", 13, false}};
  canvas.CurrentX = 100;
  canvas.CurrentY = 300;
  DrawGlyphs(canvas,
             {{G::Main, "V"}, {G::Sup, "2"}, {G::Sub, "C"}, {G::Sym, "W"}, {G::Main, "<1>"}},
             fonts);
  const auto& ops = canvas.Drawing();
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[0].Text, "V");
  EXPECT_EQ(ops[0].TextFont, fonts.Main);
  EXPECT_EQ(ops[0].Y, 300);
  EXPECT_EQ(ops[1].TextFont.Name, "Times New Roman");
  EXPECT_LT(ops[1].TextFont.Size, 13);
  EXPECT_LT(ops[1].Y, 300);  // raised
  EXPECT_EQ(ops[2].TextFont, ops[1].TextFont);
  EXPECT_GT(ops[2].Y, 300);  // lowered
  // The symbol glyph is drawn already converted to "Ω", in the main font's face at full size and
  // not bold.
  EXPECT_EQ(ops[3].Text, "Ω");
  EXPECT_EQ(ops[3].TextFont.Name, "Times New Roman");
  EXPECT_EQ(ops[3].TextFont.Size, 13);
  EXPECT_FALSE(ops[3].TextFont.Bold);
  EXPECT_EQ(ops[3].Y, 300);
  EXPECT_EQ(ops[4].Text, "<1>");
  // Glyphs advance from left to right, each starting past the one before it.
  for (std::size_t i = 1; i < ops.size(); ++i) EXPECT_GT(ops[i].X, ops[i - 1].X);
  // The line ends with the main font chosen, on the line's top edge.
  EXPECT_EQ(canvas.DrawFont, fonts.Main);
  EXPECT_EQ(canvas.CurrentY, 300);
}

}  // namespace
}  // namespace exam
