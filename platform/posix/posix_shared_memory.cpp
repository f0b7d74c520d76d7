#include "platform/posix/posix_shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace platform::posix {
namespace {

// Lock bytes of the object (advisory, so they do not touch its contents).
constexpr off_t kGateByte = 0;    // exclusive, briefly, around the decision to zero or remove
constexpr off_t kHolderByte = 1;  // shared by every holder for as long as it holds the block

// A name removed between our open and our turn at the gate makes us open again; a handful of
// attempts is plenty unless something outside keeps removing it.
constexpr int kOpenAttempts = 100;

bool SetLock(int fd, short type, off_t byte, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  while (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// True when no other holder has the block: the holder byte can be taken exclusively.
bool Alone(int fd) { return SetLock(fd, F_WRLCK, kHolderByte, false); }

// Does the name still lead to the object that fd has open?
bool NameLeadsTo(const std::string& objectName, int fd) {
  struct stat mine {};
  if (fstat(fd, &mine) != 0) return false;
  // A second open file description: closing it leaves the locks of fd's description alone.
  const int other = shm_open(objectName.c_str(), O_RDONLY, 0);
  if (other < 0) return false;
  struct stat theirs {};
  const bool same =
      fstat(other, &theirs) == 0 && theirs.st_dev == mine.st_dev && theirs.st_ino == mine.st_ino;
  close(other);
  return same;
}

// Leaves the block while holding the gate: the last holder removes the name.
void LeaveAtGate(int fd, const std::string& objectName) {
  if (Alone(fd) && NameLeadsTo(objectName, fd)) shm_unlink(objectName.c_str());
  close(fd);  // drops every lock of this holder
}

void Leave(int fd, const std::string& objectName) {
  SetLock(fd, F_WRLCK, kGateByte, true);
  LeaveAtGate(fd, objectName);
}

class PosixSharedBlock : public SharedBlock {
 public:
  PosixSharedBlock(int fd, std::string objectName, std::uint8_t* data, std::size_t size)
      : fd_(fd), objectName_(std::move(objectName)), data_(data), size_(size) {}
  PosixSharedBlock(const PosixSharedBlock&) = delete;
  PosixSharedBlock& operator=(const PosixSharedBlock&) = delete;
  ~PosixSharedBlock() override {
    munmap(data_, size_);
    Leave(fd_, objectName_);
  }

  std::uint8_t* Data() override { return data_; }
  std::size_t Size() const override { return size_; }
  void Flush(std::size_t bytes) override {
    if (bytes > size_) bytes = size_;
    if (bytes > 0) msync(data_, bytes, MS_SYNC);
  }

 private:
  int fd_;
  std::string objectName_;
  std::uint8_t* data_;
  std::size_t size_;
};

// Opens the object and takes the gate; -1 when it cannot be opened. Opens again when a last
// holder removed the name before we reached the gate, so we never join a dying object.
int OpenAtGate(const std::string& objectName) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    const int fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0) return -1;
    if (!SetLock(fd, F_WRLCK, kGateByte, true)) {
      close(fd);
      return -1;
    }
    if (NameLeadsTo(objectName, fd)) return fd;
    close(fd);
  }
  return -1;
}

// Another user's object under our name is not ours to read, write or remove.
bool OwnedByUs(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && st.st_uid == geteuid();
}

// Joins as a holder (gate held): zeroes the block when no one else holds it, and makes sure it
// is at least size bytes long. False when it cannot be sized.
bool JoinAtGate(int fd, std::size_t size) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  const off_t length = static_cast<off_t>(size);
  if (Alone(fd)) {
    if (ftruncate(fd, 0) != 0 || ftruncate(fd, length) != 0) return false;
    fchmod(fd, 0600);
  } else if (st.st_size < length && ftruncate(fd, length) != 0) {
    return false;
  }
  // Shared from now on: a downgrade when alone, a wait only on other joiners otherwise.
  return SetLock(fd, F_RDLCK, kHolderByte, true);
}

}  // namespace

std::string SharedMemoryName(const std::string& blockName, const char* display) {
  std::string name = "/" + blockName + "." + std::to_string(getuid());
  if (display == nullptr || *display == '\0') return name;
  std::string session = display;
  // host:number.screen: every screen of a display belongs to its one session.
  const auto colon = session.rfind(':');
  const auto dot = session.find('.', colon == std::string::npos ? 0 : colon);
  if (colon != std::string::npos && dot != std::string::npos) session.erase(dot);
  std::replace(session.begin(), session.end(), '/', '_');  // one path component
  return name + "." + session;
}

std::string SharedMemoryName(const std::string& blockName) {
  return SharedMemoryName(blockName, std::getenv("DISPLAY"));
}

SharedBlockOpen PosixSharedMemory::OpenOrCreate(const std::string& name, std::size_t size) {
  SharedBlockOpen result;
  if (size == 0) return result;
  std::string objectName = SharedMemoryName(name);
  const int fd = OpenAtGate(objectName);
  if (fd < 0) return result;
  if (!OwnedByUs(fd)) {
    close(fd);
    return result;
  }
  if (!JoinAtGate(fd, size)) {
    LeaveAtGate(fd, objectName);
    return result;
  }
  result.Mapped = true;
  void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) {
    LeaveAtGate(fd, objectName);
    return result;
  }
  SetLock(fd, F_UNLCK, kGateByte, false);
  result.View = std::make_unique<PosixSharedBlock>(fd, std::move(objectName),
                                                   static_cast<std::uint8_t*>(data), size);
  return result;
}

}  // namespace platform::posix
