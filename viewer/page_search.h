// The searches of the finding windows on the course tables: pages by one or two words, index
// words by a prefix, and the titles of the history entries. Pure: tables in, the rows to list
// out, in listing order; each window makes its items from them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "viewer/course_tables.h"

namespace viewer {

// For each row of a files table, a number that its page file shares with every row holding the
// same page file (exact comparison) and with no other: the first such row; 0 for an empty page
// file. Made once per reading, so that a search tells pages apart without comparing text.
std::vector<int> NumberPages(const TableColumn& pageFile);

// The course tables as the search window keeps them, row n at index n.
struct SearchTables {
  const TableColumn& PageFile;
  const TableColumn& PageTitle;
  const TableColumn& IndexWord;
  const TableColumn& WordPages;
  const std::vector<int>& PageNumber;  // NumberPages(PageFile)
};

// Does an index word begin with the search word (given in upper case)? The index word counts
// without its surrounding blanks and must not be blank; case does not matter. Both are in the
// tables' code page.
bool WordMatches(std::string_view indexWord, std::string_view upperSearchWord);

// The search of the search window on its text: nullopt when the text is blank (nothing
// happens); otherwise the files-table rows of the pages found, each page once (the window lists
// a blank and the row's title). The text is the forms' (UTF-8, or already in the tables' code
// page, as the index window hands its words on) and is compared in the code page. One word lists
// the pages of every matching row in table and posting order; two words list the first word's
// pages, in that order, that the second word reaches too. A third word and later ones are ignored.
std::optional<std::vector<int>> SearchPages(const SearchTables& tables, std::string_view text);

// The index window's list for its text: the rows of every non-empty word whose beginning equals
// the text without its surrounding blanks, case aside; the word itself is compared as stored.
// The text is taken as in SearchPages. The window lists a blank and the word.
std::vector<int> FilterWords(const TableColumn& indexWord, std::string_view text);

// The history window's titles: for each non-blank history entry in order, every files-table
// row (up to the first row without a page file) whose page file, case aside and without
// surrounding blanks, occurs in the entry from its second character on. The window lists the
// row's title, paired with its page file.
std::vector<int> MatchHistory(const TableColumn& entries, const TableColumn& pageFile);

}  // namespace viewer
