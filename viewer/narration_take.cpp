/*
 * Copies the shared block, then takes a request by atomically clearing byte 0 and checking that
 * the block still matches the copy. When a newer request has slipped in, it puts the mark back.
 */
#include "viewer/narration_take.h"

#include <algorithm>
#include <atomic>

namespace viewer {

BlockCopy CopyBlock(platform::SharedBlock& block) {
  const std::uint8_t* data = block.Data();
  return BlockCopy(data, data + block.Size());
}

bool IsPending(const BlockCopy& copy) { return !copy.empty() && copy[0] != 0; }

bool TakeRequest(platform::SharedBlock& block, const BlockCopy& copy) {
  std::uint8_t* data = block.Data();
  const std::size_t size = std::min(block.Size(), copy.size());
  if (size == 0) return false;
  std::atomic_ref<std::uint8_t> first(data[0]);
  const std::uint8_t was = first.exchange(0);
  block.Flush(1);
  // Only bytes up to the shorter of the block and the copy are compared.
  if (was == copy[0] && std::equal(data + 1, data + size, copy.begin() + 1)) return true;
  // Put the newer request's mark back unless its writer already has.
  std::uint8_t cleared = 0;
  // The compare-exchange writes only while byte 0 is still 0, so a writer's fresh mark is never
  // overwritten.
  if (was != 0 && first.compare_exchange_strong(cleared, was)) block.Flush(1);
  return false;
}

}  // namespace viewer
