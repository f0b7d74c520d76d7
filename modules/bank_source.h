// The committed form of a module's bank: strings.txt with one "id<TAB>text" per line, and the
// bitmaps as files named by their id.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace modules {

struct BankSource {
  std::string Module;                  // the folder's name, "23"
  std::map<int, std::string> Strings;  // by id
  std::map<int, std::string> Bitmaps;  // by id: the file's path
};

// Reads the lines of a strings.txt: blank lines and lines starting with "//" are skipped; every
// other line is a decimal id, one TAB, and the text to the end of the line (CR removed). Adds
// one message per bad line ("strings.txt:12: ...") to errors.
std::map<int, std::string> ParseStrings(const std::string& content, const std::string& fileName,
                                        std::vector<std::string>& errors);

// Bitmap files of a folder, "<id>.png" or "<id>.bmp"; a file of another name is an error.
std::map<int, std::string> ListBitmaps(const std::string& folder, std::vector<std::string>& errors);

// The module folder (strings.txt, bitmaps/) with the shared bitmaps of the common folder.
BankSource ReadBankSource(const std::string& moduleFolder, const std::string& commonBitmaps,
                          std::vector<std::string>& errors);

}  // namespace modules
