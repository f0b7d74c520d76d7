// A block's object as the tests reach it without joining as a holder, wherever it lives.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/posix/posix_shared_memory.h"

namespace links_test {

inline int OpenPlace(const platform::posix::BlockPlace& place, int flags, mode_t mode = 0600) {
  return place.IsFile ? open(place.Path.c_str(), flags | O_CLOEXEC, mode)
                      : shm_open(place.Path.c_str(), flags, mode);
}

inline void RemovePlace(const platform::posix::BlockPlace& place) {
  if (place.IsFile) {
    unlink(place.Path.c_str());
  } else {
    shm_unlink(place.Path.c_str());
  }
}

}  // namespace links_test
