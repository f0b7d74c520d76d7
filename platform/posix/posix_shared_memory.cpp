#include "platform/posix/posix_shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/posix/user_folders.h"

namespace platform::posix {
namespace {

// Lock bytes of the object (advisory, so they do not touch its contents).
constexpr off_t kGateByte = 0;    // exclusive, briefly, around the decision to zero or remove
constexpr off_t kHolderByte = 1;  // shared by every holder for as long as it holds the block
constexpr off_t kAccessByte = 2;  // around each copy in or out of the block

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

// The block's bytes are copied with pread and pwrite, never through a mapping: memory of a
// mapping past the object's end faults (SIGBUS) when touched, and another process of the user
// may cut the object short between any check and the touch. A read of a cut object comes back
// short instead.
bool ReadAt(int fd, std::uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = pread(fd, bytes + done, count - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAt(int fd, std::size_t offset, const std::uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = pwrite(fd, bytes + done, count - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// The access byte, held for the few microseconds of one copy: shared by readers, exclusive for
// a writer, so a reader never sees half a write and a compare-and-clear is one step.
class AccessLock {
 public:
  AccessLock(int fd, short type) : fd_(fd), held_(LockWithin(fd, type, kAccessByte)) {}
  AccessLock(const AccessLock&) = delete;
  AccessLock& operator=(const AccessLock&) = delete;
  ~AccessLock() {
    if (held_) TryLock(fd_, F_UNLCK, kAccessByte);
  }
  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_;
};

class PosixSharedBlock : public SharedBlock {
 public:
  PosixSharedBlock(int fd, BlockPlace place, std::size_t size)
      : fd_(fd), place_(std::move(place)), size_(size) {}
  PosixSharedBlock(const PosixSharedBlock&) = delete;
  PosixSharedBlock& operator=(const PosixSharedBlock&) = delete;
  ~PosixSharedBlock() override { Leave(fd_, place_); }

  std::size_t Size() const override { return size_; }

  bool Read(std::vector<std::uint8_t>& bytes) override {
    bytes.assign(size_, 0);
    const AccessLock lock(fd_, F_RDLCK);
    return lock.Held() && ReadAt(fd_, bytes.data(), size_);
  }

  bool Write(std::size_t offset, std::span<const std::uint8_t> bytes) override {
    const std::size_t count = offset < size_ ? std::min(bytes.size(), size_ - offset) : 0;
    const AccessLock lock(fd_, F_WRLCK);
    // A write into an object cut to nothing lengthens it only as far as the bytes written.
    return lock.Held() && WriteAt(fd_, offset, bytes.data(), count) && Intact();
  }

  bool ClearFirstIfHolds(std::span<const std::uint8_t> expected) override {
    std::vector<std::uint8_t> now(size_);
    const AccessLock lock(fd_, F_WRLCK);
    if (!lock.Held() || !ReadAt(fd_, now.data(), size_)) return false;
    if (expected.size() != size_ || !std::equal(now.begin(), now.end(), expected.begin()))
      return false;
    const std::uint8_t zero = 0;
    return WriteAt(fd_, 0, &zero, 1);
  }

  bool Intact() override {
    struct stat st {};
    return fstat(fd_, &st) == 0 && st.st_size >= static_cast<off_t>(size_);
  }

 private:
  int fd_;
  BlockPlace place_;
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
  TryLock(fd, F_UNLCK, kGateByte);
  result.View = std::make_unique<PosixSharedBlock>(fd, std::move(place), size);
  return result;
}

}  // namespace platform::posix
