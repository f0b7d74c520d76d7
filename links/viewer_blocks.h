// The viewer's four blocks and its small writers into them.
#pragma once

#include <cstdint>
#include <string>

#include "links/named_block.h"

namespace links {

struct ViewerBlocks {
  NamedBlock BKwav, QuollPrev, QuollEnd, QuollName;

  ViewerBlocks() = default;
  ViewerBlocks(const ViewerBlocks&) = delete;
  ViewerBlocks& operator=(const ViewerBlocks&) = delete;
  ~ViewerBlocks() { Release(); }

  // OpenSharedBlocks: BKwav, QuollPrev, QuollEnd, QuollName in this order; a failure of one
  // (with its boxes, titled appTitle) does not stop the others.
  void Open(const std::string& appTitle);
  // Unmaps and closes BKwav, QuollPrev, QuollEnd, QuollName in this order.
  void Release();
};

// Writes EndFlag: the value as 4 bytes little-endian into QuollEnd, flushed.
void WriteEndFlag(NamedBlock& quollEnd, std::int32_t value);

// EndValue becomes 1 and is written into QuollEnd: the outside programs are to close.
void ShutOffBK(ViewerBlocks& blocks, std::int32_t& endValue);

// Clears QuollName with 255 zero bytes: no file waits any more.
void ShutOffWithfile(ViewerBlocks& blocks);

}  // namespace links
