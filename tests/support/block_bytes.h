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

// The text up to the first zero byte.
inline std::string TextOf(platform::SharedBlock& block) {
  const std::vector<std::uint8_t> bytes = BytesOf(block);
  return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
}

}  // namespace test_support
