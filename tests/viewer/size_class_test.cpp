// Screen-size classes, their page names and the rewrite of the shown page after a resize.
#include "viewer/size_class.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(SizeClass, BoundsOfTheTable) {
  struct Case {
    int W, H, Class;
  };
  // Widths from 1930 take the class from height alone: 1200 gives 7, 1080 gives 6, 1050 gives 5,
  // 1024 gives 4, 800 gives 3, 768 gives 2, and anything lower gives 1. Widths 1700 to 1929 give 6
  // from height 1000, 1400 to 1699 give 5 from 900, and 920 to 1365 give 4 from 850. Below those
  // heights the 800 and 768 steps apply, so 1700 x 999 gives 3. Widths 1366 to 1399 give 2 from
  // 768, and widths under 920 always give 1.
  const Case cases[] = {{1930, 1200, 7},
                        {1929, 1200, 6},
                        {1920, 1080, 6},
                        {1920, 1200, 6},
                        {1700, 1000, 6},
                        {1700, 999, 3},
                        {1699, 900, 5},
                        {1400, 899, 3},
                        {1399, 1050, 2},
                        {1366, 768, 2},
                        {1366, 767, 1},
                        {1365, 850, 4},
                        {920, 849, 3},
                        {919, 2000, 1},
                        {1280, 1024, 4},
                        {1280, 800, 3},
                        {1024, 768, 2},
                        {1280, 720, 1},
                        {2560, 1440, 7},
                        {1930, 1079, 5},
                        // every row of the widest column
                        {1930, 1199, 6},
                        {1930, 1050, 5},
                        {1930, 1049, 4},
                        {1930, 1024, 4},
                        {1930, 1023, 3},
                        {1930, 800, 3},
                        {1930, 799, 2},
                        {1930, 768, 2},
                        {1930, 767, 1},
                        // the middle columns fall back to the height rule
                        {1700, 800, 3},
                        {1700, 768, 2},
                        {1700, 767, 1},
                        {1400, 900, 5},
                        {1400, 850, 3},
                        {1399, 2000, 2},
                        {1366, 1200, 2},
                        {920, 850, 4},
                        {920, 800, 3},
                        {920, 767, 1},
                        // out of the ordinary: zero and negative sizes
                        {0, 0, 1},
                        {-5, 2000, 1},
                        {32767, 32767, 7}};
  for (const Case& c : cases) {
    // The failure message names the size, so a wrong row in the table can be found.
    EXPECT_EQ(SizeClassOf(c.W, c.H), c.Class) << c.W << " x " << c.H;
  }
}

TEST(SizeClass, LettersAndContentsPages) {
  struct Case {
    int Class;
    const char* Letter;
    const char* Contents;
    const char* Companion;
  };
  // Classes 1 to 7 take letters a to g. Classes 0, 8 and -1 get no letter, but their contents and
  // companion pages still fall back to the a versions.
  const Case cases[] = {{0, "", "bka.bk", "bkcra.bk"},  {1, "a", "bka.bk", "bkcra.bk"},
                        {2, "b", "bkb.bk", "bkcrb.bk"}, {3, "c", "bkc.bk", "bkcrc.bk"},
                        {4, "d", "bkd.bk", "bkcrd.bk"}, {5, "e", "bke.bk", "bkcre.bk"},
                        {6, "f", "bkf.bk", "bkcrf.bk"}, {7, "g", "bkg.bk", "bkcrg.bk"},
                        {8, "", "bka.bk", "bkcra.bk"},  {-1, "", "bka.bk", "bkcra.bk"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClassLetter(c.Class), c.Letter) << c.Class;
    EXPECT_EQ(ContentsPage(c.Class), c.Contents) << c.Class;
    EXPECT_EQ(CompanionPage(c.Class), c.Companion) << c.Class;
  }
}

TEST(SizeClass, ResizeRewritesEachKindOfPage) {
  const std::string base = "http://course.example/bk_cbt/bk2/";
  struct Case {
    std::string Shown;
    int Class;
    std::string Loaded;
  };
  // Contents pages and the mod, obj, rev, bktech, bkprac, bksumm and bktvid pages end with the
  // class letter, and that letter is swapped for the new class. Pages without a letter, and an
  // empty address, come back as they are.
  const Case cases[] = {
      {base + "bkc.bk", 5, base + "bke.bk"},
      {base + "mod05c.bk", 2, base + "mod05b.bk"},
      {base + "obj23a.bk", 7, base + "obj23g.bk"},
      {base + "rev24f.bk", 1, base + "rev24a.bk"},
      {base + "bktechd.bk", 1, base + "bktecha.bk"},
      {base + "bkpracb.bk", 6, base + "bkpracf.bk"},
      {base + "bksumma.bk", 3, base + "bksummc.bk"},
      {base + "bktvidg.bk", 4, base + "bktvidd.bk"},
      // pages without variants are reloaded as they are
      {base + "bk050001.bk", 3, base + "bk050001.bk"},
      {base + "bkcrc.bk", 6, base + "bkcrc.bk"},
      {base + "bk050002.bk", 6, base + "bk050002.bk"},
      {"", 6, ""},
      // the searched texts are found anywhere in the address, case counting
      {"http://elsewhere.example/mod12x.htm", 4, base + "mod12d.bk"},
      {base + "MOD05c.bk", 2, base + "MOD05c.bk"},
      // a contents page under another class value: rules a-g change nothing, h gives "bka.bk"
      {base + "mod05c.bk", 0, base + "mod05c.bk"},
      {base + "bkd.bk", 0, base + "bka.bk"},
      // the first "mod" decides, and the module number is whatever two characters follow it
      {base + "mod5.bk", 3, base + "mod5.c.bk"},
      {base + "xmod", 3, base + "modc.bk"}};
  for (const Case& c : cases) {
    EXPECT_EQ(RewriteForClass(c.Shown, base, c.Class), c.Loaded) << c.Shown << " class " << c.Class;
  }
}

TEST(SizeClass, RewrittenNamesNeverMatchALaterRule) {
  const std::string base = "http://course.example/bk_cbt/bk2/";
  // The 28 pages, four stems times classes 1 to 7, each already carry their class letter and must
  // be rewritten to themselves.
  for (int cls = 1; cls <= 7; ++cls) {
    for (const char* stem : {"bkprac", "bksumm", "bktech", "bktvid"}) {
      const std::string page = base + stem + ClassLetter(cls) + ".bk";
      EXPECT_EQ(RewriteForClass(page, base, cls), page);
    }
  }
}

}  // namespace
}  // namespace viewer
