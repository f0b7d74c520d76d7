// What the course window reads from a page name: caption, module redirect, media clip.
#include "viewer/page_names.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// A name comes only from an address holding the lower-case bk2 marker; the name is everything
// after its first occurrence and the slash that follows, so a later bk2 stays in the name, a bare
// marker gives an empty name rather than none, and BK2 gives none.
TEST(PageNames, CoursePageNameIsTheTextAfterTheFirstBk2) {
  struct Case {
    std::string Address;
    std::optional<std::string> Name;
  };
  const Case cases[] = {
      {"http://h/bk_cbt/bk2/bka.bk", "bka.bk"},
      {"http://h/bk_cbt/bk2/sub/bk2/x.bk", "sub/bk2/x.bk"},
      {"http://h/bk_cbt/bk2/", ""},
      {"", std::nullopt},
      {"http:///", std::nullopt},
      {"FILE:///", std::nullopt},
      {"file:///", std::nullopt},
      {"http://elsewhere.example/page.html", std::nullopt},
      {"http://h/BK2/bka.bk", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CoursePageName(c.Address), c.Name) << c.Address;
}

// A module caption needs one of the lower-case prefixes bk, mod, obj or rev followed by two
// characters read as the number: bk050001 reads 05 and shows 5, and bk 7zz reads a blank and 7 as
// 7; letters there, a name too short, or a capital B give the bare title.
TEST(PageNames, Captions) {
  struct Case {
    const char* Page;
    const char* Caption;
  };
  const Case cases[] = {
      {"bk050001.bk", "Vandor - Module 5"},
      {"bk230326.bk", "Vandor - Module 23"},
      {"mod05c.bk", "Vandor - Module 5"},
      {"obj24g.bk", "Vandor - Module 24"},
      {"rev01a.bk", "Vandor - Module 1"},
      {"bkcra.bk", "Vandor"},
      {"bka.bk", "Vandor"},
      {"search.bk", "Vandor"},
      {"title.bk", "Vandor"},
      {"bk", "Vandor"},
      {"modxx.bk", "Vandor"},
      {"bk1", "Vandor"},
      {"Bk050001.bk", "Vandor"},
      {"bk 7zz.bk", "Vandor - Module 7"},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionFor(c.Page), c.Caption) << c.Page;
}

// Only listed pages redirect, each to mod, obj or rev plus the two-digit module: page 0001 of a
// module gives mod, while the obj and rev pages differ by module, such as 0114 and 0115 in module
// 5 against 0325 and 0326 in module 23. Modules 00 and 25, and upper-case prefixes or extensions,
// find nothing.
TEST(PageNames, ModuleTableRedirects) {
  struct Case {
    const char* Page;
    std::optional<std::string> Stem;
  };
  const Case cases[] = {
      {"bk010001.bk", "mod01"},
      {"bk010196.bk", "obj01"},
      {"bk010197.bk", "rev01"},
      {"bk020216.bk", "obj02"},
      {"bk030098.bk", "rev03"},
      {"bk050001.bk", "mod05"},
      {"bk050114.bk", "obj05"},
      {"bk050115.bk", "rev05"},
      {"bk120070.bk", "obj12"},
      {"bk190189.bk", "rev19"},
      {"bk230325.bk", "obj23"},
      {"bk230326.bk", "rev23"},
      {"bk240001.bk", "mod24"},
      {"bk240025.bk", "obj24"},
      {"bk240326.bk", "rev24"},
      // pages that are not in the table
      {"bk240325.bk", std::nullopt},
      {"bk050002.bk", std::nullopt},
      {"bk250001.bk", std::nullopt},
      {"BK050001.bk", std::nullopt},
      {"bk050001.BK", std::nullopt},
      {"bk000001.bk", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ModuleStem(c.Page), c.Stem) << c.Page;
}

TEST(PageNames, EveryModuleEntryPageRedirects) {
  for (int m = 1; m <= 24; ++m) {
    // Pads to two digits, so m = 7 asks for bk070001.bk and expects mod07.
    const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
    EXPECT_EQ(ModuleStem("bk" + mm + "0001.bk"), "mod" + mm);
  }
}

// Both checks match the whole name exactly and case-sensitively: bk, one letter and .bk for
// contents pages, bkcr, one letter and .bk for companion pages; the cases accept a and g and
// reject h.
TEST(PageNames, ContentsAndCompanionPages) {
  for (const char* p : {"bka.bk", "bkd.bk", "bkg.bk"}) EXPECT_TRUE(IsContentsPage(p)) << p;
  for (const char* p : {"bkh.bk", "bkA.bk", "bka.bkx", "xbka.bk", "bkcra.bk"})
    EXPECT_FALSE(IsContentsPage(p)) << p;
  for (const char* p : {"bkcra.bk", "bkcrg.bk"}) EXPECT_TRUE(IsCompanionPage(p)) << p;
  for (const char* p : {"bkcrh.bk", "bkCra.bk", "bkcra.bk2"}) EXPECT_FALSE(IsCompanionPage(p)) << p;
}

// The clip folder comes from fixed positions in the name: the two characters after fig, or the two
// after v, so vx.bk takes x. as its folder; ttv pages drop the v and use the techtips folder, and
// the stem is cut at the first .bk. Among title names only lower-case title.bk is a video.
TEST(PageNames, MediaClipAddresses) {
  const std::string base = "http://h/bk_cbt/bk2/";
  struct Case {
    std::string Page;
    Media Kind;
    std::optional<std::string> Clip;
  };
  const Case cases[] = {
      {"title.bk", Media::Video, base + "/bk/title.avi"},
      {"ttv12.bk", Media::Video, base + "/techtips/tt12.avi"},
      {"ttv3x.bk", Media::Video, base + "/techtips/tt3x.avi"},
      {"fig05a.bk", Media::Video, base + "c05/fig05a.avi"},
      {"fig05a.bk.bk", Media::Video, base + "c05/fig05a.avi"},
      {"v2316.bk", Media::Narration, base + "c23/v2316.wav"},
      {"v0502.bk", Media::Narration, base + "c05/v0502.wav"},
      // no ".bk" to cut the stem at: nothing to play
      {"fig05a.htm", Media::Video, std::nullopt},
      {"v2316", Media::Narration, std::nullopt},
      {"title.bkx", Media::None, std::nullopt},
      {"Title.bk", Media::None, std::nullopt},
      {"bk050001.bk", Media::None, std::nullopt},
      {"vx.bk", Media::Narration, base + "cx./vx.wav"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MediaOf(c.Page), c.Kind) << c.Page;
    // ClipAddress is checked only for names recognised as media; such a name without .bk still
    // yields no address.
    if (c.Kind != Media::None) {
      EXPECT_EQ(ClipAddress(base, c.Page), c.Clip) << c.Page;
    }
  }
}

}  // namespace
}  // namespace viewer
