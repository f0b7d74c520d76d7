#include "platform/posix/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform::posix {
namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* entry = getpwuid(geteuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// Every folder on the way must be private too: whoever may write a parent can put a folder of
// their own in place of ours.
std::string CacheFolder(const std::string& home) {
  if (!IsPrivateFolder(home)) return "";
  const std::string cache = home + "/.cache";
  mkdir(cache.c_str(), 0700);
  if (!IsPrivateFolder(cache)) return "";
  const std::string folder = cache + "/vandor";
  mkdir(folder.c_str(), 0700);
  return IsPrivateFolder(folder) ? folder : "";
}

// The system's temporary folder is sticky: another user may take our name first (and then
// there is no folder), but cannot remove, rename or replace a folder we made there.
std::string TemporaryFolder(const std::string& temporary) {
  const std::string folder = temporary + "/vandor-" + std::to_string(geteuid());
  mkdir(folder.c_str(), 0700);
  struct stat tmp {};
  struct stat own {};
  const bool sticky = stat(temporary.c_str(), &tmp) == 0 && S_ISDIR(tmp.st_mode) &&
                      ((tmp.st_mode & S_ISVTX) || (tmp.st_mode & (S_IWGRP | S_IWOTH)) == 0);
  const bool ours = lstat(folder.c_str(), &own) == 0 && S_ISDIR(own.st_mode) &&
                    own.st_uid == geteuid() && (own.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  return sticky && ours ? folder : "";
}

std::string SharedTemporaryFolder() {
  const char* named = std::getenv("TMPDIR");
  return named && *named == '/' ? named : "/tmp";
}

}  // namespace

bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && path.front() == '/' && stat(path.c_str(), &st) == 0 &&
         S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && IsPrivateFolder(runtime) ? runtime : "";
}

std::string PrivateFolder() {
  if (std::string runtime = RuntimeFolder(); !runtime.empty()) return runtime;
  return PrivateFolderBeside(HomeFolder(), SharedTemporaryFolder());
}

std::string PrivateFolderBeside(const std::string& home, const std::string& temporary) {
  if (std::string cached = CacheFolder(home); !cached.empty()) return cached;
  return TemporaryFolder(temporary);
}

}  // namespace platform::posix
