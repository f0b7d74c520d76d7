// RequestText, the one field of BKwav: a narration request as UTF-16LE, blank-padded.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace links {

using RequestBytes = std::array<std::uint8_t, 255>;

// The request filled with blanks to 255 characters, as UTF-16LE, cut to the block's 255 bytes
// (so the last byte is the low half of a blank). A request too long for the block is cut.
RequestBytes EncodeRequestText(const std::string& request);

// The request in a copy of the block: its first 127 UTF-16LE units (the odd last byte is
// dropped), blanks trimmed from both ends. A unit that is half of no pair becomes '?'.
std::string DecodeRequestText(std::span<const std::uint8_t> bytes);

}  // namespace links
