// The searches of the finding windows on the course tables: pages by one or two words, index
// words by a prefix, and the titles of the history entries. Pure: tables in, list out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// The course tables as the search window keeps them, row n at index n.
struct SearchTables {
  const std::vector<std::string>& PageFile;
  const std::vector<std::string>& PageTitle;
  const std::vector<std::string>& IndexWord;
  const std::vector<std::string>& WordPages;
};

// One listed page: its title as the list shows it and the page file it opens.
struct ListedPage {
  std::string Item;
  std::string File;
  bool operator==(const ListedPage&) const = default;
};

// Does an index word begin with the search word (given in upper case)? The index word counts
// without its surrounding blanks and must not be blank; case does not matter. Both are in the
// tables' code page.
bool WordMatches(std::string_view indexWord, std::string_view upperSearchWord);

// The search of the search window on its text: nullopt when the text is blank (nothing
// happens); otherwise the pages found, each once, items as listed (a blank, then the title).
// The text is the forms' (UTF-8, or already in the tables' code page, as the index window hands
// its words on) and is compared in the code page. One word lists the pages of every matching row in
// table and posting order; two words list the first word's pages, in that order, that the second
// word reaches too. A third word and later ones are ignored.
std::optional<std::vector<ListedPage>> SearchPages(const SearchTables& tables,
                                                   std::string_view text);

// The index window's list for its text: a blank and the word, for every non-empty word whose
// beginning equals the text without its surrounding blanks, case aside; the word itself is
// compared as stored. The text is taken as in SearchPages.
std::vector<std::string> FilterWords(const std::vector<std::string>& indexWord,
                                     std::string_view text);

// The history window's titles: for each non-blank history entry in order, the title of every
// files-table row (up to the first row without a page file) whose page file, case aside and
// without surrounding blanks, occurs in the entry from its second character on.
std::vector<ListedPage> MatchHistory(const std::vector<std::string>& entries,
                                     const std::vector<std::string>& pageFile,
                                     const std::vector<std::string>& pageTitle);

}  // namespace viewer
