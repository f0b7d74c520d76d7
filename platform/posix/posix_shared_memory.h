// Named blocks as POSIX shared memory, one object per block, user and display.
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

// The object name of a block for this user in this session: "/" + block name + "." + uid, then,
// when the program runs on an X display, "." + the display without its screen number (":0.0"
// gives ":0"). Named objects are per logon session, and the session is the display: programs of
// the same user on another display (another desktop, or a test's own X server) keep apart.
std::string SharedMemoryName(const std::string& blockName, const char* display);
// The same for the display this program runs on (DISPLAY).
std::string SharedMemoryName(const std::string& blockName);

class PosixSharedMemory : public SharedMemory {
 public:
  SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) override;
};

}  // namespace platform::posix
