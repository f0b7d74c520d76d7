// The hand-off of a lab file to an outside program: HandoffPath in QuollName, HandoffKind in
// QuollPrev.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "links/named_block.h"

namespace links {

// HandoffKind values.
inline constexpr std::uint8_t KindTrimselFile = 2;      // a ".cir" or ".prb" file for Trimsel
inline constexpr std::uint8_t KindQuollsimCircuit = 3;  // a ".ckt" file for Quollsim

using PathBytes = std::array<std::uint8_t, 255>;

// One byte per character (its Latin-1 code; '?' for a character outside Latin-1), zero bytes
// after the path; a path of 255 characters or more fills the field with its first 255.
PathBytes EncodeHandoffPath(const std::string& path);

// Writes HandoffPath: all 255 bytes, flushed.
void WriteHandoffPath(NamedBlock& quollName, const std::string& path);
// Writes HandoffKind: 1 byte, flushed.
void WriteHandoffKind(NamedBlock& quollPrev, std::uint8_t prevValue);
// Does a handed-over file wait (byte 0 of QuollName not zero)? False without a view.
bool HandoffWaiting(NamedBlock& quollName);

}  // namespace links
