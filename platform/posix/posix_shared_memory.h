// Named blocks as POSIX shared memory, one object per block and user.
//
// Every holder keeps a shared lock on the object's holder byte for as long as it holds the
// block. Opening and leaving decide under the exclusive gate byte: an opener that finds no other
// holder zeroes the block, a leaver that finds no other holder removes its name. So a block
// starts zeroed and lives exactly as long as some process holds it, also when a holder dies.
#pragma once

#include <cstddef>
#include <string>

#include "platform/services/services.h"

namespace platform::posix {

// The object name of a block for this user: "/" + block name + "." + uid.
std::string SharedMemoryName(const std::string& blockName);

class PosixSharedMemory : public SharedMemory {
 public:
  SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) override;
};

}  // namespace platform::posix
