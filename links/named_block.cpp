#include "links/named_block.h"

#include <algorithm>

namespace links {

void NamedBlock::Open(const BlockSpec& block, const std::string& appTitle) {
  Release();
  platform::Platform& p = platform::Current();
  platform::SharedBlockOpen opened = p.sharedMemory().OpenOrCreate(block.Name, block.Size);
  auto box = [&](const char* text) {
    p.dialogs().MsgBox({text, ui::mb::OKOnly, appTitle, nullptr, {}});
  };
  if (!opened.Mapped) box("Can't create file map");
  if (!opened.View) box("Can't create map view");
  mapped_ = opened.Mapped;
  view_ = std::move(opened.View);
}

void NamedBlock::Write(std::span<const std::uint8_t> bytes) {
  if (!view_) return;
  // A block someone else made smaller than our field: what fits is written, nothing beyond.
  const std::size_t count = std::min(bytes.size(), view_->Size());
  if (count == 0) return;
  std::copy_n(bytes.begin(), count, view_->Data());
  view_->Flush(count);
}

std::vector<std::uint8_t> NamedBlock::Read() const {
  if (!view_) return {};
  return {view_->Data(), view_->Data() + view_->Size()};
}

void NamedBlock::Release() {
  view_.reset();
  mapped_ = false;
}

}  // namespace links
