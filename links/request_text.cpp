/*
 * Converts a request to and from the 255-byte BKwav form. Encoding turns UTF-8 characters into
 * UTF-16 units, lays each unit out low byte first and pads with blanks. Decoding joins surrogate
 * pairs again, trims blanks at both ends and writes the result back as UTF-8.
 */
#include "links/request_text.h"

#include <vector>

#include "platform/utf8.h"

namespace links {

RequestBytes EncodeRequestText(const std::string& request) {
  std::vector<char16_t> units;
  for (char32_t c : platform::DecodeUtf8(request)) {
    if (c < 0x10000) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      // A character past U+FFFF becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
      // 0xD83D then 0xDE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  RequestBytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t unit = i / 2;
    const char16_t u = unit < units.size() ? units[unit] : u' ';
    // Byte i is half of unit i/2, so byte 254 is the low half of unit 127; a request longer than
    // 127 units loses its tail.
    bytes[i] = static_cast<std::uint8_t>(i % 2 == 0 ? u & 0xFF : u >> 8);
  }
  return bytes;
}

std::string DecodeRequestText(std::span<const std::uint8_t> bytes) {
  std::u32string text;
  const std::size_t count = bytes.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t u = bytes[2 * i] | (bytes[2 * i + 1] << 8);
    // A high surrogate is paired only when another whole unit follows, which keeps bytes 2i+2 and
    // 2i+3 inside the copy.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      const char32_t low = bytes[2 * i + 2] | (bytes[2 * i + 3] << 8);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        text.push_back(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    // A lone high or low surrogate becomes '?' rather than an invalid code point.
    text.push_back(u >= 0xD800 && u <= 0xDFFF ? U'?' : u);
  }
  const std::size_t first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) return "";
  const std::size_t last = text.find_last_not_of(U' ');
  std::string out;
  for (std::size_t i = first; i <= last; ++i) platform::AppendUtf8(out, text[i]);
  return out;
}

}  // namespace links
