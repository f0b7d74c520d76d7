/*
 * Encodes a hand-off path as one byte per character in a fixed 255-byte field. It writes that
 * field and a one-byte kind into their named blocks, and reads byte 0 of the path block to tell
 * whether a hand-off is waiting.
 */
#include "links/handoff.h"

#include "platform/utf8.h"

namespace links {

PathBytes EncodeHandoffPath(const std::string& path) {
  PathBytes bytes{};
  std::size_t n = 0;
  for (char32_t c : platform::DecodeUtf8(path)) {
    // Characters past the 255th are dropped, and bytes after a shorter path stay zero from the
    // value-initialised array.
    if (n == bytes.size()) break;
    bytes[n++] = static_cast<std::uint8_t>(c <= 0xFF ? c : U'?');
  }
  return bytes;
}

void WriteHandoffPath(NamedBlock& quollName, const std::string& path) {
  quollName.Write(EncodeHandoffPath(path));
}

void WriteHandoffKind(NamedBlock& quollPrev, std::uint8_t prevValue) {
  const std::uint8_t bytes[1] = {prevValue};
  quollPrev.Write(bytes);
}

bool HandoffWaiting(NamedBlock& quollName) {
  const std::vector<std::uint8_t> copy = quollName.Read();
  return !copy.empty() && copy[0] != 0;
}

}  // namespace links
