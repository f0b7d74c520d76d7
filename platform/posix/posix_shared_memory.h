// Named blocks of this user: a file per block in the user's runtime folder; where there is no
// runtime folder of the user's own, a POSIX shared-memory object per block and user. The bytes
// are copied in and out with pread and pwrite under a lock, not mapped: another process of the
// user can cut the object short at any moment, and touching a mapping past its end would kill
// the program.
//
// Every holder keeps a shared lock on the object's holder byte for as long as it holds the
// block. Opening and leaving decide under the exclusive gate byte: an opener that finds no other
// holder zeroes the block, a leaver that finds no other holder removes its name. So a block
// starts zeroed and lives exactly as long as some process holds it, also when a holder dies.
//
// The POSIX names lie in a folder every user can write: an object there is joined only when it
// is this user's regular object, tested before any lock is waited on, and no lock is waited on
// for longer than kLockWaitMs, whoever holds it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/services/services.h"

namespace platform::posix {

// Where a block lives: a file path, or the name of a POSIX shared-memory object.
struct BlockPlace {
  bool IsFile = false;
  std::string Path;
};

// The place of a block in runtimeFolder ("" for none): runtimeFolder + "/" + block name, else
// the POSIX name "/" + block name + "." + uid.
BlockPlace PlaceOfBlock(const std::string& runtimeFolder, const std::string& blockName);

class PosixSharedMemory : public SharedMemory {
 public:
  static constexpr int kLockWaitMs = 2000;

  // Blocks in the runtime folder of this process's environment (RuntimeFolder()).
  PosixSharedMemory();
  // Blocks in the given runtime folder ("" for the POSIX names), as a program started with that
  // folder as its runtime folder finds them.
  explicit PosixSharedMemory(std::string runtimeFolder);

  SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) override;

 private:
  std::string runtimeFolder_;
};

}  // namespace platform::posix
