/*
 * Opens and releases the viewer's four named blocks in a fixed order. It also writes the end flag
 * as four little-endian bytes, and zeroes the hand-off path.
 */
#include "links/viewer_blocks.h"

#include <array>

namespace links {

void ViewerBlocks::Open(const std::string& appTitle) {
  BKwav.Open(kBKwav, appTitle);
  QuollPrev.Open(kQuollPrev, appTitle);
  QuollEnd.Open(kQuollEnd, appTitle);
  QuollName.Open(kQuollName, appTitle);
}

void ViewerBlocks::Release() {
  BKwav.Release();
  QuollPrev.Release();
  QuollEnd.Release();
  QuollName.Release();
}

void WriteEndFlag(NamedBlock& quollEnd, std::int32_t value) {
  // Casting through uint32 keeps the bit pattern, so -1 writes FF FF FF FF; each shift takes one
  // byte, low first.
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint8_t bytes[4] = {
      static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
      static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  quollEnd.Write(bytes);
}

void ShutOffBK(ViewerBlocks& blocks, std::int32_t& endValue) {
  endValue = 1;
  WriteEndFlag(blocks.QuollEnd, endValue);
}

void ShutOffWithfile(ViewerBlocks& blocks) {
  // All 255 bytes are zeroed, so byte 0 reads as zero and HandoffWaiting reports nothing pending.
  const std::array<std::uint8_t, kQuollName.Size> zeros{};
  blocks.QuollName.Write(zeros);
}

}  // namespace links
