// What a course page's name tells the course window: its module for the caption, the size
// variant a module page redirects to, and the clip a media trigger page plays.
#pragma once

#include <optional>
#include <string>

namespace viewer {

// The page name of a course address: the text after the first "bk2/"; nullopt for an address
// that is not a course page (empty, "http:///", "file:///", or without "bk2/").
std::optional<std::string> CoursePageName(const std::string& address);

// Is the address one the toolbar may open: an "http:" or "https:" address (scheme in any case)?
// A page's links can name "file:" or "javascript:" targets, which the web engine does not hold
// back when the program, not the page, navigates to them.
bool IsWebAddress(const std::string& address);

// The module number the caption shows for a page name, when it has one ("bk05..." gives 5,
// "mod23..." gives 23).
std::optional<int> CaptionModule(const std::string& page);

// The window caption for a page name: "Vandor - Module N" or "Vandor".
std::string CaptionFor(const std::string& page);

// The variant stem ("mod05", "obj23", "rev24") of a module's entry, objectives or review page;
// nullopt for any other page.
std::optional<std::string> ModuleStem(const std::string& page);

// Is the page one of the contents pages "bka.bk".."bkg.bk" (or with companion, "bkcra.bk"..)?
bool IsContentsPage(const std::string& page);
bool IsCompanionPage(const std::string& page);

// Is the page one of the special pages that bring up a finding window ("search.bk", "index.bk",
// "hist.bk")?
bool IsSpecialPage(const std::string& page);

enum class Media { None, Video, Narration };
// Which media branch a page name takes: video for "title.bk" and names beginning "fig" or "ttv",
// narration for names beginning "v".
Media MediaOf(const std::string& page);

// The clip a trigger page plays, under fileLocn; nullopt when the name has no ".bk" to cut the
// stem at (module videos and narration clips).
std::optional<std::string> ClipAddress(const std::string& fileLocn, const std::string& page);

}  // namespace viewer
