#include "links/named_block.h"

#include <algorithm>
#include <atomic>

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

bool NamedBlock::Viewable() {
  // A block cut short by another process is given up: touching the view past the object's end
  // would kill the program. The next start opens the block afresh.
  if (view_ && !view_->Intact()) view_.reset();
  return view_ != nullptr;
}

void NamedBlock::Write(std::span<const std::uint8_t> bytes) {
  if (!Viewable()) return;
  const std::size_t count = std::min(bytes.size(), view_->Size());
  if (count == 0) return;
  std::copy_n(bytes.begin(), count, view_->Data());
  view_->Flush(count);
}

std::vector<std::uint8_t> NamedBlock::Read() {
  if (!Viewable()) return {};
  return {view_->Data(), view_->Data() + view_->Size()};
}

bool NamedBlock::ClearMarkIfUnchanged(std::span<const std::uint8_t> copy) {
  if (!Viewable()) return false;
  std::uint8_t* data = view_->Data();
  const std::size_t size = std::min(view_->Size(), copy.size());
  if (size == 0) return false;
  // The other program writes at any moment and nothing locks the block: byte 0 is swapped, not
  // read then written, so a mark set in between is never lost.
  std::atomic_ref<std::uint8_t> first(data[0]);
  const std::uint8_t was = first.exchange(0);
  view_->Flush(1);
  if (was == copy[0] && std::equal(data + 1, data + size, copy.begin() + 1)) return true;
  std::uint8_t cleared = 0;
  if (was != 0 && first.compare_exchange_strong(cleared, was)) view_->Flush(1);
  return false;
}

void NamedBlock::Release() {
  view_.reset();
  mapped_ = false;
}

}  // namespace links
