/*
 * Maps a screen's width and height to a size class from 1 to 7 and turns the class into a page
 * letter from 'a' to 'g'. RewriteForClass uses the letter to redirect module, section and contents
 * addresses to their sized variants.
 */
#include "viewer/size_class.h"

#include <array>

namespace viewer {

namespace {

// The rule shared by the narrow and the too-short-for-their-width screens.
int ByHeightOnly(int h) {
  if (h >= 800) return 3;
  if (h >= 768) return 2;
  return 1;
}

}  // namespace

// 1920x1080 falls in the 1700 band and gives 6; 1280x1024 reaches the last line and gives 4;
// 800x600 gives 1.
int SizeClassOf(int w, int h) {
  if (w >= 1930) {
    if (h >= 1200) return 7;
    if (h >= 1080) return 6;
    if (h >= 1050) return 5;
    if (h >= 1024) return 4;
    return ByHeightOnly(h);
  }
  if (w >= 1700) return h >= 1000 ? 6 : ByHeightOnly(h);
  if (w >= 1400) return h >= 900 ? 5 : ByHeightOnly(h);
  // This width band never gives class 3.
  if (w >= 1366) return h >= 768 ? 2 : 1;
  if (w < 920) return 1;
  return h >= 850 ? 4 : ByHeightOnly(h);
}

std::string ClassLetter(int sizeClass) {
  if (sizeClass < 1 || sizeClass > 7) return "";
  return std::string(1, static_cast<char>('a' + sizeClass - 1));
}

std::string ContentsPage(int sizeClass) {
  // Class 1 and any out-of-range class both give the letter "a".
  const std::string letter = sizeClass >= 2 && sizeClass <= 7 ? ClassLetter(sizeClass) : "a";
  return "bk" + letter + ".bk";
}

std::string CompanionPage(int sizeClass) {
  const std::string letter = sizeClass >= 2 && sizeClass <= 7 ? ClassLetter(sizeClass) : "a";
  return "bkcr" + letter + ".bk";
}

std::string RewriteForClass(std::string address, const std::string& fileLocn, int sizeClass) {
  const std::string letter = ClassLetter(sizeClass);
  if (!letter.empty()) {
    // Module variants keep the two characters of the module number after their stem.
    for (const char* stem : {"mod", "obj", "rev"}) {
      const auto at = address.find(stem);
      if (at == std::string::npos) continue;
      const std::string module = address.substr(at + 3, 2);
      // Each matching stem replaces the whole address, and later stems are searched in the
      // rewritten address.
      address = fileLocn + stem + module + letter + ".bk";
    }
    for (const char* stem : {"bkprac", "bksumm", "bktech", "bktvid"}) {
      if (address.find(stem) != std::string::npos) address = fileLocn + stem + letter + ".bk";
    }
  }
  // Runs even without a letter, so an out-of-range class still sends a contents page to "bka.bk".
  static const std::array<const char*, 7> contents = {"bka.bk", "bkb.bk", "bkc.bk", "bkd.bk",
                                                      "bke.bk", "bkf.bk", "bkg.bk"};
  for (const char* page : contents) {
    if (address.find(page) != std::string::npos) {
      address = fileLocn + ContentsPage(sizeClass);
      break;
    }
  }
  return address;
}

}  // namespace viewer
