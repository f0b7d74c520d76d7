// Screen-size classes 1..7 and the page names that depend on them.
#pragma once

#include <string>

namespace viewer {

// The size class of a usable area of w x h pixels (every bound a lower bound).
int SizeClassOf(int w, int h);
// "a".."g" for classes 1..7; "" for any other value (no variant name is built then).
std::string ClassLetter(int sizeClass);
// "bkb.bk".."bkg.bk" for classes 2..7, "bka.bk" for any other value.
std::string ContentsPage(int sizeClass);
// "bkcrb.bk".."bkcrg.bk" for classes 2..7, "bkcra.bk" for any other value.
std::string CompanionPage(int sizeClass);

// The address to reload after a resize into sizeClass: the variant of the new class where the
// shown page has variants, else the address unchanged.
std::string RewriteForClass(std::string address, const std::string& fileLocn, int sizeClass);

}  // namespace viewer
