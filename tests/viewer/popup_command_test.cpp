/*
 * Tests how a /POPJPG command line becomes a picture name and pixel size, and how that size and
 * the pointer position become a popup rectangle in twips on a 1920 x 1080 screen. The parser finds
 * its fields from the /W and /H markers at fixed offsets. The placement adds a frame allowance,
 * moves the window back inside the screen and limits it to the screen's size.
 */
#include "viewer/popup_command.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

struct ParseCase {
  std::string CommandLine;
  std::string PopFile;
  int Width, Height;
};

class PopupParse : public testing::TestWithParam<ParseCase> {};

// The name runs from after /POPJPG= to one character before /W, the width from three characters
// after /W to one before /H, and the height from three after /H to the end; a field that is empty,
// of negative length or not wholly a number gives 0, as 3x does.
TEST_P(PopupParse, ReadsPartsByPosition) {
  const auto& c = GetParam();
  const auto r = ParsePopupCommand(c.CommandLine);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->PopFile, c.PopFile);
  EXPECT_EQ(r->WidthPx, c.Width);
  EXPECT_EQ(r->HeightPx, c.Height);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, PopupParse,
    testing::Values(ParseCase{"/POPJPG=pics/amp.jpg /W=400 /H=300", "pics/amp.jpg", 400, 300},
                    // Separators and the blanks are skipped by position, whatever they are.
                    ParseCase{"/POPJPG=a.bk_/W:12x/H#7", "a.bk", 12, 7},
                    ParseCase{"/POPJPG=a.bk /W=wide /H=300", "a.bk", 0, 300},
                    ParseCase{"/POPJPG=a.bk /W= /H=", "a.bk", 0, 0},
                    ParseCase{"/POPJPG=a.bk /W=40 /H=3x", "a.bk", 40, 0},
                    // "/H" before "/W": the width's length is negative and stays 0.
                    ParseCase{"/POPJPG=a.bk /H=30 /W=40", "a.bk /H=30", 0, 0},
                    // No room for a name before "/W".
                    ParseCase{"/POPJPG=/W=40 /H=30", "", 40, 30}));

// Both markers must be present and in upper case, or there is no result.
TEST(PopupParse, MissingMarkerEndsTheInstance) {
  EXPECT_FALSE(ParsePopupCommand("/POPJPG=a.bk /W=40").has_value());
  EXPECT_FALSE(ParsePopupCommand("/POPJPG=a.bk /H=40").has_value());
  EXPECT_FALSE(ParsePopupCommand("/POPJPG=a.bk /w=40 /h=30").has_value());
}

struct PlaceCase {
  const char* What;
  int W, H;
  ui::Point Cursor;
  ui::Rect Expected;
};

class PopupPlace : public testing::TestWithParam<PlaceCase> {};

// Each pixel is 15 twips, plus 700 by 300 twips for the frame: 400 x 300 px at the pointer (100,
// 50) gives left 1500, top 750, size 6700 x 4800. A window that passes an edge moves to end 200
// twips inside it, and one that ends exactly on the edge stays. The size is held between 0 and the
// screen's size, and left and top never go below 0: at 1872 px wide, 75 + 28780 passes the edge,
// 28800 - 28780 - 200 is negative, so left is 0.
TEST_P(PopupPlace, SizeAndEdges) {
  const auto& c = GetParam();
  PopupRequest r{"p", c.W, c.H};
  EXPECT_EQ(PopupPlacement(r, c.Cursor, 1920, 1080), c.Expected) << c.What;
}

// Screen 1920 x 1080 px = 28800 x 16200 twips.
INSTANTIATE_TEST_SUITE_P(
    Geometry, PopupPlace,
    testing::Values(
        PlaceCase{"at the pointer", 400, 300, {100, 50}, {1500, 750, 6700, 4800}},
        PlaceCase{
            "near the right edge", 400, 300, {1800, 50}, {28800 - 6700 - 200, 750, 6700, 4800}},
        PlaceCase{
            "near the bottom edge", 400, 300, {100, 1000}, {1500, 16200 - 4800 - 200, 6700, 4800}},
        PlaceCase{"ending exactly at the bottom edge stays",
                  400,
                  300,
                  {100, 760},
                  {1500, 11400, 6700, 4800}},
        PlaceCase{"no number: frame allowance only", 0, 0, {10, 10}, {150, 150, 700, 300}},
        // A size from the command line never exceeds the screen, however large or negative.
        PlaceCase{"larger than the screen fills it", 2000, 1200, {0, 0}, {0, 0, 28800, 16200}},
        PlaceCase{"nearly the screen's size keeps to its corner",
                  1872,
                  1060,
                  {5, 5},
                  {0, 0, 28780, 16200}},
        PlaceCase{"as large as a number goes",
                  2147483647,
                  2147483647,
                  {1919, 1079},
                  {0, 0, 28800, 16200}},
        PlaceCase{
            "negative beyond the frame allowance", -100, -2147483647, {10, 10}, {150, 150, 0, 0}}));

}  // namespace
}  // namespace viewer
