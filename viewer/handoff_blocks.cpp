/*
 * Copies hand-off data into the course window's two shared blocks: the encoded lab-file path into
 * QuollName and the PrevValue byte into QuollPrev. Each write goes to the block's mapped view and
 * is then flushed.
 */
#include "viewer/handoff_blocks.h"

#include <cstdint>
#include <cstring>

#include "links/handoff.h"
#include "viewer/frmBK.h"

namespace viewer {

namespace {

void Write(platform::SharedBlockOpen& block, const std::uint8_t* bytes, std::size_t count) {
  // A block with no view, or with a view smaller than the data, is left untouched and nothing is
  // reported.
  if (!block.View || block.View->Size() < count) return;
  std::memcpy(block.View->Data(), bytes, count);
  block.View->Flush(count);
}

}  // namespace

void WriteHandoffPath(frmBK& bk, const std::string& path) {
  const links::PathBytes bytes = links::EncodeHandoffPath(path);
  Write(bk.QuollName, bytes.data(), bytes.size());
}

void WriteHandoffKind(frmBK& bk) { Write(bk.QuollPrev, &bk.PrevValue, 1); }

}  // namespace viewer
