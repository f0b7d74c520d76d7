#include "links/named_block.h"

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
  if (view_) block_ = block;
}

platform::SharedBlock* NamedBlock::Reopened() {
  // Our hold is given up first: a block no one else holds is then made afresh, zeroed, and one
  // the other program holds is made whole again by our joining it.
  view_.reset();
  platform::SharedBlockOpen opened =
      platform::Current().sharedMemory().OpenOrCreate(block_->Name, block_->Size);
  mapped_ = opened.Mapped;
  view_ = std::move(opened.View);
  return view_.get();
}

platform::SharedBlock* NamedBlock::View() {
  // Only a block once opened is opened again (also when that failed last time); one that never
  // opened stays without a view, as its boxes said.
  if (block_ && (!view_ || !view_->Intact())) return Reopened();
  return view_.get();
}

void NamedBlock::Write(std::span<const std::uint8_t> bytes) {
  platform::SharedBlock* view = View();
  if (!view || bytes.empty()) return;
  // A cut between the check and the write: the block is opened again and written once more, so
  // an exam's request is not lost to it.
  if (!view->Write(0, bytes) && (view = Reopened())) view->Write(0, bytes);
}

std::vector<std::uint8_t> NamedBlock::Read() {
  platform::SharedBlock* view = View();
  std::vector<std::uint8_t> bytes;
  if (!view) return {};
  if (view->Read(bytes)) return bytes;
  if ((view = Reopened()) && view->Read(bytes)) return bytes;
  return {};
}

bool NamedBlock::ClearMarkIfUnchanged(std::span<const std::uint8_t> copy) {
  platform::SharedBlock* view = View();
  return view && view->ClearFirstIfHolds(copy);
}

void NamedBlock::Release() {
  view_.reset();
  mapped_ = false;
  block_.reset();
}

}  // namespace links
