/*
 * Reads a module's committed bank from disk. strings.txt is parsed line by line into an id-to-text
 * map. The bitmap files of the module's own folder and of a common folder are listed by id, and
 * the common ones are added only where the module has none. Each problem is appended to the
 * caller's list and reading continues, so one pass reports every bad line and file.
 */
#include "modules/bank_source.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exam/basic_text.h"

namespace modules {
namespace {

bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::map<int, std::string> ParseStrings(const std::string& content, const std::string& fileName,
                                        std::vector<std::string>& errors) {
  std::map<int, std::string> strings;
  std::istringstream in(content);
  std::string line;
  // number counts every line, including skipped ones, so each message gives the line's real
  // position in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    // Lines ending in CRLF lose their CR, so the text never ends in '\r'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    const std::string where = fileName + ":" + std::to_string(number) + ": ";
    const auto tab = line.find('\t');
    // The id is one to six digits right before the first tab: "12\tx" passes, and "\tx", "1a\tx"
    // and "1234567\tx" fail. The text after the tab may be empty.
    if (tab == std::string::npos || !AllDigits(line.substr(0, tab)) || tab > 6) {
      errors.push_back(where + "expected a decimal id, a TAB and the text");
      continue;
    }
    const int id = *exam::DigitsValue(line.substr(0, tab));
    // A duplicate id keeps its first text and reports the later line.
    if (!strings.emplace(id, line.substr(tab + 1)).second)
      errors.push_back(where + "id " + std::to_string(id) + " given twice");
  }
  return strings;
}

std::map<int, std::string> ListBitmaps(const std::string& folder,
                                       std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::map<int, std::string> bitmaps;
  std::error_code ec;
  // A missing folder yields no bitmaps and no message.
  if (!fs::is_directory(folder, ec)) return bitmaps;
  for (const auto& file : fs::directory_iterator(folder)) {
    const std::string stem = file.path().stem().string();
    const std::string ext = file.path().extension().string();
    // "1203.png" passes; "fig.png", "1203.gif", "1203.PNG" and a seven-digit stem are reported.
    if (!AllDigits(stem) || stem.size() > 6 || (ext != ".png" && ext != ".bmp")) {
      errors.push_back(file.path().string() + ": a bitmap is named <id>.png or <id>.bmp");
      continue;
    }
    // "12.png", "12.bmp" and "012.png" all map to id 12; whichever the listing reaches second is
    // reported.
    if (!bitmaps.emplace(*exam::DigitsValue(stem), file.path().string()).second)
      errors.push_back(file.path().string() + ": bitmap " + stem + " given twice");
  }
  return bitmaps;
}

BankSource ReadBankSource(const std::string& moduleFolder, const std::string& commonBitmaps,
                          std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  BankSource bank;
  // The module number is the last component of the folder path, such as "23" for "modules/23".
  bank.Module = fs::path(moduleFolder).filename().string();
  const fs::path stringsFile = fs::path(moduleFolder) / "strings.txt";
  // Binary mode leaves CR bytes in place, and ParseStrings removes them itself.
  std::ifstream in(stringsFile, std::ios::binary);
  if (!in) {
    errors.push_back(stringsFile.string() + ": cannot be read");
    // When the file cannot be read, no bitmaps are listed either, and the bank holds only the
    // module name.
    return bank;
  }
  std::stringstream content;
  content << in.rdbuf();
  bank.Strings = ParseStrings(content.str(), stringsFile.string(), errors);
  bank.Bitmaps = ListBitmaps((fs::path(moduleFolder) / "bitmaps").string(), errors);
  // Common bitmaps go in after the module's own, so when ids clash the module's file stays and the
  // common one is reported.
  for (const auto& [id, path] : ListBitmaps(commonBitmaps, errors))
    if (!bank.Bitmaps.emplace(id, path).second)
      errors.push_back(path + ": bitmap " + std::to_string(id) + " is also the module's own");
  return bank;
}

}  // namespace modules
