// Taking a narration request out of BKwav. The exam writes the block whole at any moment and
// nothing locks it, so a request is taken only when the block still holds exactly what was
// copied at the moment byte 0 is cleared: a request that lands in between stays pending for
// the next poll instead of being wiped, and nothing is ever played twice.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/services.h"

namespace viewer {

using BlockCopy = std::vector<std::uint8_t>;

// All bytes of the block as they are now.
BlockCopy CopyBlock(platform::SharedBlock& block);

// Byte 0 not zero: a request is pending.
bool IsPending(const BlockCopy& copy);

// Clears byte 0 and flushes it. True when the block held the copy unchanged, so the copy is
// the request to act on. False when another request was written since the copy: byte 0 is put
// back so that request is taken by the next poll, and the copy is stale.
bool TakeRequest(platform::SharedBlock& block, const BlockCopy& copy);

}  // namespace viewer
