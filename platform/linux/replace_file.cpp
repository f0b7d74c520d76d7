/*
 * Replaces a file's contents in one step. The data is written to a freshly created hidden file in
 * the same folder and flushed to disk, then that file is renamed over the target, so readers see
 * either the old file or the whole new one. On any failure after the temporary file exists, it is
 * removed and the errno text is returned.
 */
#include "platform/linux/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace platform::linux_backend {
namespace {

// Owns a descriptor and closes it when it leaves scope. Close releases it early and reports the
// result of close.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now, with the result of the close: a write can fail only there.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// Loops over short writes. EINTR retries, and a write of zero bytes counts as a failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A name beside the file that no one else has taken: created here, so it is ours.
int CreateTemporary(int folder, const std::string& name, std::string& temporary) {
  std::random_device random;
  // O_EXCL makes taking a name atomic. Only a clash retries, with a new random number, up to 100
  // times; any other error returns -1 at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = "." + name + "." + std::to_string(random()) + ".tmp";
    const int fd = openat(folder, temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool ReplaceFile(const std::string& path, const char* data, std::size_t size, std::string& error) {
  // Example: "/a/b.txt" gives folder "/a" and name "b.txt"; "/b" gives folder "/"; "b" gives
  // folder ".". A path ending in a slash leaves an empty name and is refused.
  const auto slash = path.rfind('/');
  const std::string folderPath =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") {
    error = std::strerror(EISDIR);
    return false;
  }
  // The folder is opened once and every later step is relative to it, so the temporary file and
  // the rename stay in one directory.
  Descriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::string temporary;
  Descriptor file(CreateTemporary(folder.Get(), name, temporary));
  if (file.Get() < 0) {
    error = std::strerror(errno);
    return false;
  }
  // fsync runs before the rename, so the rename never exposes data not yet on disk. errno is saved
  // at once.
  bool written = WriteAll(file.Get(), data, size) && fsync(file.Get()) == 0;
  int failure = written ? 0 : errno;
  // close can report a delayed write error. It sets the failure only when nothing failed earlier.
  if (!file.Close() && written) {
    written = false;
    failure = errno;
  }
  // renameat replaces the target in a single step.
  if (written && renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) == 0)
    return true;
  if (written) failure = errno;
  unlinkat(folder.Get(), temporary.c_str(), 0);
  // EIO is used when no errno was recorded.
  error = std::strerror(failure != 0 ? failure : EIO);
  return false;
}

}  // namespace platform::linux_backend
