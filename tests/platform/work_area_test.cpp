// Windows the program places are moved in just enough to lie inside the work area.
#include "platform/ui/work_area.h"

#include <gtest/gtest.h>

#include <climits>

namespace ui {
namespace {

// A Rect is left, top, width, height. The panels leave 30 to 738. Trace: a window 1229 wide at 300
// overflows 1366, so its left becomes 137. Its bottom of 800 passes 768, so its top becomes 68. A
// window below the panel has its top moved to 738 - 300 = 438. The int-range case ends at 966 and
// 468 with no overflow.
TEST(KeptInside, MovesInJustEnoughAndShrinksOnlyWhatCannotFit) {
  const Rect screen{0, 0, 1366, 768};
  const Rect panels{0, 30, 1366, 708};  // a panel above and one below
  struct Case {
    const char* what;
    Rect outer, area, kept;
  };
  const Case cases[] = {
      {"inside: unchanged", {100, 100, 400, 300}, screen, {100, 100, 400, 300}},
      {"a course window at a search window's place",
       {300, 100, 1229, 700},
       screen,
       {137, 68, 1229, 700}},
      {"a finding window's designed size", {100, 100, 968, 771}, screen, {100, 0, 968, 768}},
      {"above and left of the area", {-50, 10, 400, 300}, panels, {0, 30, 400, 300}},
      {"below a bottom panel", {500, 600, 400, 300}, panels, {500, 438, 400, 300}},
      {"wider and taller than the area", {-400, -400, 5000, 4000}, panels, {0, 30, 1366, 708}},
      {"at the edge of the int range",
       {INT_MAX - 10, INT_MAX - 10, 400, 300},
       screen,
       {966, 468, 400, 300}},
      {"no area known: unchanged", {-50, -50, 400, 300}, {0, 0, 0, 0}, {-50, -50, 400, 300}},
  };
  // An area of all zeros means no known work area, and the window is returned unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(KeptInside(c.outer, c.area), c.kept) << c.what;
  }
}

}  // namespace
}  // namespace ui
