// HandoffPath: the path of the handed-over file, one byte a character.
#include <gtest/gtest.h>

#include <string>

#include "links/handoff.h"

namespace {

using links::EncodeHandoffPath;
using links::PathBytes;

// Copies each character of the string as one byte and stops at the field's end, so the rest of the
// field stays zero; this suits only strings whose characters are each one byte.
PathBytes Bytes(const std::string& latin1) {
  PathBytes bytes{};
  for (std::size_t i = 0; i < latin1.size() && i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(latin1[i]);
  }
  return bytes;
}

// Each case expects one byte per character. A code point up to 0xFF is stored as its own value. A
// code point above it, even one that takes four bytes in UTF-8, becomes a single '?'. So does a
// byte that is not valid UTF-8. The empty path leaves the field all zero.
TEST(HandoffPath, EncodingTable) {
  const std::string dir = "/home/ann/.local/share/Morvane/Quollsim/BK_CKTS/";
  struct Case {
    std::string path;
    PathBytes bytes;
  } cases[] = {
      {dir + "amp1.ckt", Bytes(dir + "amp1.ckt")},
      {"", PathBytes{}},
      {"/d/caf\u00e9.cir", Bytes("/d/caf\xe9.cir")},  // Latin-1: its own code
      {"/d/\u20ac\u4e2d.prb", Bytes("/d/??.prb")},    // beyond Latin-1: '?'
      {"/d/\U0001F600.prb", Bytes("/d/?.prb")},       // one character, one '?'
      {"/d/\xff.prb", Bytes("/d/?.prb")},             // not UTF-8: '?'
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeHandoffPath(c.path), c.bytes) << c.path;
  }
}

// At 254 characters, byte 254 stays 0. At 255 and at 300, byte 254 holds 'p': the field is filled
// with no terminator, and characters past 255 are dropped.
TEST(HandoffPath, LongPathFillsTheFieldWithoutTerminator) {
  for (std::size_t length : {254u, 255u, 300u}) {
    std::string path(length, 'p');
    path[0] = '/';
    const PathBytes bytes = EncodeHandoffPath(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(length, 255)),
              path.substr(0, 255));
    EXPECT_EQ(bytes[254], length >= 255 ? 'p' : 0) << length;
  }
}

// 254 'a's, then two 'é's of two UTF-8 bytes each. Cutting by characters puts the first 'é' at
// byte 254 as 0xE9; a cut by byte count would stop partway through it.
TEST(HandoffPath, LongPathIsCutByCharactersNotBytes) {
  std::string path(254, 'a');
  path += "\u00e9\u00e9";  // 256 characters, 258 bytes
  const PathBytes bytes = EncodeHandoffPath(path);
  EXPECT_EQ(bytes[253], 'a');
  EXPECT_EQ(bytes[254], 0xE9);
}

}  // namespace
