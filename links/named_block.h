// One named shared-memory block as a program holds it, and the four blocks of the system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/services.h"

namespace links {

struct BlockSpec {
  const char* Name;
  std::size_t Size;
};

// Narration requests from an exam to the viewer.
inline constexpr BlockSpec kBKwav{"BKwav", 255};
// The kind of file handed to an outside program.
inline constexpr BlockSpec kQuollPrev{"QuollPrev", 1};
// The end flag: 1 tells the outside programs to close.
inline constexpr BlockSpec kQuollEnd{"QuollEnd", 4};
// The path of the file handed to an outside program.
inline constexpr BlockSpec kQuollName{"QuollName", 255};

// The mapping and its view, either absent after a failed open. Without a view, reads find
// nothing and writes do nothing. A block that another process has cut short is opened again,
// quietly, at its next use: joined whole again while the other program holds it, made afresh
// otherwise.
class NamedBlock {
 public:
  NamedBlock() = default;
  NamedBlock(NamedBlock&&) = default;
  NamedBlock& operator=(NamedBlock&&) = default;
  ~NamedBlock() { Release(); }

  // Opens the block or creates it zeroed, and maps it whole. A failure shows "Can't create file
  // map" and/or "Can't create map view" in boxes titled appTitle; the program goes on either way.
  void Open(const BlockSpec& block, const std::string& appTitle);

  bool HasMapping() const { return mapped_; }
  bool HasView() const { return view_ != nullptr; }

  // Copies bytes to the start of the block and flushes exactly those bytes.
  void Write(std::span<const std::uint8_t> bytes);
  // A copy of the whole block; empty without a view.
  std::vector<std::uint8_t> Read();
  // Clears byte 0 and flushes that 1 byte when the block still holds `copy`, in one step with
  // the check; true then. False when someone wrote in between (or without a view): nothing is
  // cleared, so the newer contents stay pending.
  bool ClearMarkIfUnchanged(std::span<const std::uint8_t> copy);

  // Unmaps the view, then closes the mapping.
  void Release();

 private:
  // The view, opened again first when its block was cut short; null without one. block_ is the
  // block once it opened with a view.
  platform::SharedBlock* View();
  platform::SharedBlock* Reopened();
  std::optional<BlockSpec> block_;
  bool mapped_ = false;
  std::unique_ptr<platform::SharedBlock> view_;
};

}  // namespace links
