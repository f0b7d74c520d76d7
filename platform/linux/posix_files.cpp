#include "platform/linux/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

Existence PosixFiles::FileExists(const std::string& path) {
  if (!path.empty() && path.back() == '/') return Existence::No;
  return Classify(path, false);
}

Existence PosixFiles::FolderExists(const std::string& path) { return Classify(path, true); }

bool PosixFiles::CreateFolders(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

bool PosixFiles::Append(const std::string& path, const std::string& text) {
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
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

std::optional<std::string> PosixFiles::ReadAll(const std::string& path) {
  // Tested on what was opened, so a file that vanished or became a folder since an earlier test
  // reads as unreadable; a failing read is unreadable too, never an exception.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string data;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  char buffer[65536];
  while (ok) {
    ssize_t n = read(fd, buffer, sizeof buffer);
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
