#include "platform/posix/posix_shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/posix/user_folders.h"

namespace platform::posix {
namespace {

// Lock bytes of the object (advisory, so they do not touch its contents).
constexpr off_t kGateByte = 0;    // exclusive, briefly, around the decision to zero or remove
constexpr off_t kHolderByte = 1;  // shared by every holder for as long as it holds the block

// A name removed between our open and our turn at the gate makes us open again; a handful of
// attempts is plenty unless something outside keeps removing it.
constexpr int kOpenAttempts = 100;

bool TryLock(int fd, short type, off_t byte) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  while (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Our own holders keep a lock for microseconds; one held longer is stuck or hostile, and the
// block is then given up rather than the program.
bool LockWithin(int fd, short type, off_t byte) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(PosixSharedMemory::kLockWaitMs);
  while (!TryLock(fd, type, byte)) {
    if (errno != EAGAIN && errno != EACCES) return false;
    if (Clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// True when no other holder has the block: the holder byte can be taken exclusively.
bool Alone(int fd) { return TryLock(fd, F_WRLCK, kHolderByte); }

int OpenObject(const BlockPlace& place, int flags) {
  // A file is never opened through a link, nor waited on when the name holds a pipe.
  return place.IsFile ? open(place.Path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600)
                      : shm_open(place.Path.c_str(), flags, 0600);
}

void RemoveName(const BlockPlace& place) {
  if (place.IsFile) {
    unlink(place.Path.c_str());
  } else {
    shm_unlink(place.Path.c_str());
  }
}

// This user's regular object, and not anything someone else made under our name.
bool OwnedByUs(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

// Does the name still lead to the object that fd has open?
bool NameLeadsTo(const BlockPlace& place, int fd) {
  struct stat mine {};
  if (fstat(fd, &mine) != 0) return false;
  // A second open file description: closing it leaves the locks of fd's description alone.
  const int other = OpenObject(place, O_RDONLY);
  if (other < 0) return false;
  struct stat theirs {};
  const bool same =
      fstat(other, &theirs) == 0 && theirs.st_dev == mine.st_dev && theirs.st_ino == mine.st_ino;
  close(other);
  return same;
}

// Leaves the block while holding the gate: the last holder removes the name.
void LeaveAtGate(int fd, const BlockPlace& place) {
  if (Alone(fd) && NameLeadsTo(place, fd)) RemoveName(place);
  close(fd);  // drops every lock of this holder
}

void Leave(int fd, const BlockPlace& place) {
  if (LockWithin(fd, F_WRLCK, kGateByte)) {
    LeaveAtGate(fd, place);
  } else {
    close(fd);  // the name stays for whoever holds the gate to decide
  }
}

class PosixSharedBlock : public SharedBlock {
 public:
  PosixSharedBlock(int fd, BlockPlace place, std::uint8_t* data, std::size_t size)
      : fd_(fd), place_(std::move(place)), data_(data), size_(size) {}
  PosixSharedBlock(const PosixSharedBlock&) = delete;
  PosixSharedBlock& operator=(const PosixSharedBlock&) = delete;
  ~PosixSharedBlock() override {
    munmap(data_, size_);
    Leave(fd_, place_);
  }

  std::uint8_t* Data() override { return data_; }
  std::size_t Size() const override { return size_; }
  void Flush(std::size_t bytes) override {
    if (bytes > size_) bytes = size_;
    // Every holder maps the same pages, so a write is seen at once; the flush only hands the
    // bytes to the system, without waiting on a disk where the runtime folder has one.
    if (bytes > 0) msync(data_, bytes, MS_ASYNC);
  }
  // Memory of the mapping past the object's end faults (SIGBUS) when touched.
  bool Intact() override {
    struct stat st {};
    return fstat(fd_, &st) == 0 && st.st_size >= static_cast<off_t>(size_);
  }

 private:
  int fd_;
  BlockPlace place_;
  std::uint8_t* data_;
  std::size_t size_;
};

// Opens this user's object and takes the gate; -1 when it cannot be opened, is not ours or the
// gate stays held. Opens again when a last holder removed the name before we reached the gate,
// so we never join a dying object.
int OpenAtGate(const BlockPlace& place) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    const int fd = OpenObject(place, O_RDWR | O_CREAT);
    if (fd < 0) return -1;
    if (!OwnedByUs(fd) || !LockWithin(fd, F_WRLCK, kGateByte)) {
      close(fd);
      return -1;
    }
    if (NameLeadsTo(place, fd)) return fd;
    close(fd);
  }
  return -1;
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
  return LockWithin(fd, F_RDLCK, kHolderByte);
}

}  // namespace

BlockPlace PlaceOfBlock(const std::string& runtimeFolder, const std::string& blockName) {
  if (!runtimeFolder.empty()) return {true, runtimeFolder + "/" + blockName};
  return {false, "/" + blockName + "." + std::to_string(geteuid())};
}

PosixSharedMemory::PosixSharedMemory() : runtimeFolder_(RuntimeFolder()) {}

PosixSharedMemory::PosixSharedMemory(std::string runtimeFolder)
    : runtimeFolder_(std::move(runtimeFolder)) {}

SharedBlockOpen PosixSharedMemory::OpenOrCreate(const std::string& name, std::size_t size) {
  SharedBlockOpen result;
  if (size == 0 || name.find('/') != std::string::npos) return result;
  BlockPlace place = PlaceOfBlock(runtimeFolder_, name);
  const int fd = OpenAtGate(place);
  if (fd < 0) return result;
  if (!JoinAtGate(fd, size)) {
    LeaveAtGate(fd, place);
    return result;
  }
  result.Mapped = true;
  void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) {
    LeaveAtGate(fd, place);
    return result;
  }
  TryLock(fd, F_UNLCK, kGateByte);
  result.View = std::make_unique<PosixSharedBlock>(fd, std::move(place),
                                                   static_cast<std::uint8_t*>(data), size);
  return result;
}

}  // namespace platform::posix
