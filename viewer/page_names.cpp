/*
 * String rules over course page names. They pull the page name out of an address, read a module
 * number for the caption, and match a module's entry, objectives or review page against the
 * per-module table. They also classify contents, companion and special pages and build the address
 * of the clip a media page plays. Nothing is stored between calls, and comparisons are
 * case-sensitive except where Upper is applied.
 */
#include "viewer/page_names.h"

#include <cmath>

#include "platform/ascii.h"

namespace viewer {

namespace {

// rfind starting at 0 can only match at position 0, so this tests the prefix without scanning the
// whole string.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string Upper(std::string s) {
  for (char& c : s) c = platform::ascii::ToUpper(c);
  return s;
}

// Two characters read as a number the way the caption rule reads them: digits with an optional
// sign, decimal point or surrounding blanks (" 5", "5.", "+5"), rounded half to even.
std::optional<int> ReadsAsNumber(const std::string& text) {
  // Blank or empty text is not a number.
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  std::size_t e = text.find_last_not_of(' ');
  std::string t = text.substr(b, e - b + 1);
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.erase(0, 1);
  }
  double value = 0;
  double scale = 0;  // 0 before the decimal point
  bool digits = false;
  for (char c : t) {
    // A second decimal point is not a digit, so it falls to the last branch and the read fails.
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (platform::ascii::IsDigit(c)) {
      digits = true;
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        scale /= 10;
        value += scale * (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or point has no digits and fails.
  if (!digits) return std::nullopt;
  // ".5" gives 0 and "5." gives 5.
  const int n = static_cast<int>(std::nearbyint(value));
  return negative ? -n : n;
}

// Entry m-1 of kModules holds module m.
struct ModuleRow {
  const char* objectives;
  const char* review;
};

// Objectives and review page numbers of modules 01..24 (entry pages are all "0001").
constexpr ModuleRow kModules[24] = {
    {"0196", "0197"}, {"0216", "0217"}, {"0097", "0098"}, {"0146", "0147"}, {"0114", "0115"},
    {"0126", "0127"}, {"0119", "0120"}, {"0169", "0170"}, {"0109", "0110"}, {"0107", "0108"},
    {"0134", "0135"}, {"0070", "0071"}, {"0151", "0152"}, {"0133", "0134"}, {"0128", "0129"},
    {"0172", "0173"}, {"0103", "0104"}, {"0108", "0109"}, {"0188", "0189"}, {"0163", "0164"},
    {"0146", "0147"}, {"0129", "0130"}, {"0325", "0326"}, {"0025", "0326"}};

}  // namespace

bool IsWebAddress(const std::string& address) {
  // With no colon, find gives npos and npos + 1 wraps to 0, so the scheme is empty and the answer
  // is false.
  const std::string scheme = Upper(address.substr(0, address.find(':') + 1));
  return scheme == "HTTP:" || scheme == "HTTPS:";
}

std::optional<std::string> CoursePageName(const std::string& address) {
  const std::string upper = Upper(address);
  if (address.empty() || upper == "HTTP:///" || upper == "FILE:///") return std::nullopt;
  // The placeholder addresses are matched in any case, but "bk2/" only in lower case.
  const auto at = address.find("bk2/");
  if (at == std::string::npos) return std::nullopt;
  return address.substr(at + 4);
}

std::optional<int> CaptionModule(const std::string& page) {
  // "bk050001.bk" reads "05" as 5; "bka.bk" reads "a." and falls through to nullopt.
  if (StartsWith(page, "bk") && page.size() >= 4) {
    if (auto n = ReadsAsNumber(page.substr(2, 2))) return n;
  }
  if ((StartsWith(page, "mod") || StartsWith(page, "obj") || StartsWith(page, "rev")) &&
      page.size() >= 5) {
    if (auto n = ReadsAsNumber(page.substr(3, 2))) return n;
  }
  return std::nullopt;
}

std::string CaptionFor(const std::string& page) {
  if (auto n = CaptionModule(page)) return "Vandor - Module " + std::to_string(*n);
  return "Vandor";
}

std::optional<std::string> ModuleStem(const std::string& page) {
  for (int m = 1; m <= 24; ++m) {
    // Zero-padded, so module 5 maps "bk050001.bk" to "mod05" and "bk050114.bk" to "obj05".
    const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
    const std::string prefix = "bk" + mm;
    if (page == prefix + "0001.bk") return "mod" + mm;
    if (page == prefix + kModules[m - 1].objectives + ".bk") return "obj" + mm;
    if (page == prefix + kModules[m - 1].review + ".bk") return "rev" + mm;
  }
  return std::nullopt;
}

bool IsContentsPage(const std::string& page) {
  // Exactly six characters, such as "bkd.bk"; "bkh.bk" and "bkd.bkx" fail.
  return page.size() == 6 && StartsWith(page, "bk") && page[2] >= 'a' && page[2] <= 'g' &&
         page.compare(3, 3, ".bk") == 0;
}

bool IsCompanionPage(const std::string& page) {
  return page.size() == 8 && StartsWith(page, "bkcr") && page[4] >= 'a' && page[4] <= 'g' &&
         page.compare(5, 3, ".bk") == 0;
}

bool IsSpecialPage(const std::string& page) {
  return page == "search.bk" || page == "index.bk" || page == "hist.bk";
}

Media MediaOf(const std::string& page) {
  if (StartsWith(page, "fig") || page == "title.bk" || StartsWith(page, "ttv")) return Media::Video;
  if (StartsWith(page, "v")) return Media::Narration;
  return Media::None;
}

std::optional<std::string> ClipAddress(const std::string& fileLocn, const std::string& page) {
  // Characters i..j of the name, counted from 1; shorter when the name ends before.
  auto chars = [&](std::size_t from) {
    // A start at the last character yields one character, and a start past the end yields "".
    return from - 1 < page.size() ? page.substr(from - 1, 2) : "";
  };
  const auto dot = page.find(".bk");
  const std::optional<std::string> stem =
      dot == std::string::npos ? std::nullopt : std::optional(page.substr(0, dot));
  // The title and "ttv" clips are chosen before the stem check, so their names need no ".bk".
  if (page == "title.bk") return fileLocn + "/bk/title.avi";
  if (StartsWith(page, "ttv")) return fileLocn + "/techtips/tt" + chars(4) + ".avi";
  if (!stem) return std::nullopt;
  // "fig0512.bk" gives fileLocn + "c05/fig0512.avi"; "v03ab.bk" gives fileLocn + "c03/v03ab.wav".
  if (StartsWith(page, "fig")) return fileLocn + "c" + chars(4) + "/" + *stem + ".avi";
  if (StartsWith(page, "v")) return fileLocn + "c" + chars(2) + "/" + *stem + ".wav";
  return std::nullopt;
}

}  // namespace viewer
