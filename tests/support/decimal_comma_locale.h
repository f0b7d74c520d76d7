// A German locale, whose numbers have a decimal comma, compiled with localedef into a folder of
// the test's own: the folder is the LOCPATH under which "de_DE.UTF-8" can be chosen.
#pragma once

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Compiles the locale into folder; true when it can be chosen there and writes a decimal comma.
inline bool MakeCommaLocale(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (folder / kCommaLocale).string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  // The C library reads LOCPATH when a locale is loaded.
  const char* before = std::getenv("LOCPATH");
  const std::string kept = before ? before : "";
  setenv("LOCPATH", folder.c_str(), 1);
  bool comma = false;
  if (locale_t german = newlocale(LC_NUMERIC_MASK, kCommaLocale, nullptr)) {
    comma = std::string(nl_langinfo_l(RADIXCHAR, german)) == ",";
    freelocale(german);
  }
  if (before) {
    setenv("LOCPATH", kept.c_str(), 1);
  } else {
    unsetenv("LOCPATH");
  }
  return comma;
}

}  // namespace testsupport
