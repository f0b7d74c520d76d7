// The course window's four named blocks: opened at every start, released at the end.
#include <cstring>

#include "platform/services/services.h"
#include "viewer/frmBK.h"

namespace viewer {

namespace {

// Opens or creates a named block of size bytes. Each failed step shows its own box titled
// "Vandor", and the block is returned either way.
platform::SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) {
  auto& p = platform::Current();
  auto box = [&](const char* text) {
    p.dialogs().MsgBox({text, ui::mb::OKOnly, "Vandor", nullptr, {}});
  };
  platform::SharedBlockOpen block = p.sharedMemory().OpenOrCreate(name, size);
  if (!block.Mapped) box("Can't create file map");
  if (!block.View) box("Can't create map view");
  return block;
}

void Write(platform::SharedBlockOpen& block, const void* bytes, std::size_t count) {
  // The write is skipped when there is no view or the view is smaller than count. Only count bytes
  // are flushed.
  if (!block.View || block.View->Size() < count) return;
  std::memcpy(block.View->Data(), bytes, count);
  block.View->Flush(count);
}

}  // namespace

void frmBK::OpenSharedBlocks() {
  BKwav = OpenOrCreate("BKwav", 255);
  QuollPrev = OpenOrCreate("QuollPrev", 1);
  QuollEnd = OpenOrCreate("QuollEnd", 4);
  QuollName = OpenOrCreate("QuollName", 255);
}

void frmBK::WriteEndFlag(std::int32_t value) {
  EndValue = value;
  // The bytes are stored low first, so 1 is written as {1, 0, 0, 0} and 0x01020304 as {4, 3, 2,
  // 1}.
  const unsigned char bytes[4] = {static_cast<unsigned char>(value & 0xFF),
                                  static_cast<unsigned char>((value >> 8) & 0xFF),
                                  static_cast<unsigned char>((value >> 16) & 0xFF),
                                  static_cast<unsigned char>((value >> 24) & 0xFF)};
  Write(QuollEnd, bytes, sizeof bytes);
}

void frmBK::ShutOffBK() { WriteEndFlag(1); }

void frmBK::ShutOffWithfile() {
  // The zeros cover all 255 bytes of the block.
  const unsigned char zeros[255] = {};
  Write(QuollName, zeros, sizeof zeros);
}

void frmBK::ReleaseBlocks() {
  for (platform::SharedBlockOpen* block : {&BKwav, &QuollPrev, &QuollEnd, &QuollName}) {
    // Once the view is dropped, later Write calls on this block do nothing.
    block->View.reset();
    block->Mapped = false;
  }
}

}  // namespace viewer
