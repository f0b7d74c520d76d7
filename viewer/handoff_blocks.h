// What a hand-off writes into the blocks the outside programs read.
#pragma once

#include <string>

namespace viewer {

class frmBK;

// The lab file's path into QuollName: one byte per character, the first 255, zero-padded;
// all 255 bytes written and flushed.
void WriteHandoffPath(frmBK& bk, const std::string& path);
// PrevValue into QuollPrev, 1 byte, flushed.
void WriteHandoffKind(frmBK& bk);

}  // namespace viewer
