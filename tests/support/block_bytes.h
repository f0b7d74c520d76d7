// A shared block's bytes as the tests and their stand-in programs read and change them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/services/services.h"

namespace test_support {

// The whole block; zeros when it cannot be read.
inline std::vector<std::uint8_t> BytesOf(platform::SharedBlock& block) {
  std::vector<std::uint8_t> bytes;
  if (!block.Read(bytes)) bytes.assign(block.Size(), 0);
  return bytes;
}

// The bytes from offset on put into the block, the rest of it kept.
inline void PutBytes(platform::SharedBlock& block, std::size_t offset,
                     std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> all = BytesOf(block);
  const std::size_t end = std::min(all.size(), offset + bytes.size());
  if (offset >= end) return;
  std::copy_n(bytes.begin(), end - offset, all.begin() + static_cast<std::ptrdiff_t>(offset));
  block.Write(std::span(all).first(end));
}

// The text up to the first zero byte.
inline std::string TextOf(platform::SharedBlock& block) {
  const std::vector<std::uint8_t> bytes = BytesOf(block);
  return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
}

}  // namespace test_support
