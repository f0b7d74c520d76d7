#include "platform/linux/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace platform::linux_backend {
namespace {

// stat's answer as the three-way existence: a missing path is No, any other failure Error.
Existence Classify(const std::string& path, bool wantFolder) {
  if (path.empty()) return Existence::No;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? Existence::No : Existence::Error;
  }
  return S_ISDIR(st.st_mode) == wantFolder ? Existence::Yes : Existence::No;
}

// Opens path only when it is a regular file. O_NONBLOCK keeps the open itself from waiting on
// a pipe; what it opened is then tested, so a pipe or a device is closed again unread.
int OpenRegular(const std::string& path, int flags, mode_t mode = 0) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  // Written before the user's data was private: it is now.
  if ((flags & O_CREAT) && (st.st_mode & 077) && st.st_uid == geteuid()) fchmod(fd, mode);
  return fd;
}

}  // namespace

Existence PosixFiles::FileExists(const std::string& path) {
  if (!path.empty() && path.back() == '/') return Existence::No;
  return Classify(path, false);
}

Existence PosixFiles::FolderExists(const std::string& path) { return Classify(path, true); }

bool PosixFiles::CreateFolders(const std::string& path) {
  if (path.empty()) return false;
  // Each missing folder on the way is made the user's alone; folders that exist stay as they are.
  for (auto slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    mkdir(path.substr(0, slash).c_str(), 0700);
  }
  mkdir(path.c_str(), 0700);
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool PosixFiles::Append(const std::string& path, const std::string& text) {
  int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  const char* p = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return close(fd) == 0 && ok;
}

std::optional<std::string> PosixFiles::ReadAll(const std::string& path, Links links) {
  // Tested on what was opened, so a file that vanished or became a folder since an earlier test
  // reads as unreadable; a failing read is unreadable too, never an exception.
  int fd = OpenRegular(path, O_RDONLY | (links == Links::Refuse ? O_NOFOLLOW : 0));
  if (fd < 0) return std::nullopt;
  std::string data;
  bool ok = true;
  char buffer[65536];
  while (ok && data.size() < kReadLimit) {
    ssize_t n = read(fd, buffer, std::min(sizeof buffer, kReadLimit - data.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (!ok) return std::nullopt;
  return data;
}

bool PosixFiles::Delete(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace platform::linux_backend
