#include "platform/posix/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::posix {
namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* entry = getpwuid(geteuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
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
  const std::string home = HomeFolder();
  if (!IsPrivateFolder(home)) return "";
  const std::string cache = home + "/.cache";
  mkdir(cache.c_str(), 0700);
  const std::string folder = cache + "/vandor";
  mkdir(folder.c_str(), 0700);
  return IsPrivateFolder(folder) ? folder : "";
}

}  // namespace platform::posix
