/*
 * Converts between UTF-8 and Windows-1252. Bytes 0x80 to 0x9F go through kHigh, and every other
 * byte maps to the code point of the same number. ToCodePage passes text that is not UTF-8 through
 * unchanged, and FromCodePage always converts.
 */
#include "platform/code_page.h"

#include <optional>

#include "platform/utf8.h"

namespace platform {

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page equals Unicode.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// For example, 0x80 becomes U+20AC, while 0xE9 stays U+00E9.
char32_t CharacterOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : byte;
}

// Looks up the character with a linear scan of the 32 entries. For example, U+20AC gives 0x80 and
// U+0081 gives 0x81, while U+0080 appears nowhere in kHigh and gives nullopt.
std::optional<unsigned char> ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

// Relies on NextUtf8 moving `at` past each sequence it decodes and returning empty for a malformed
// one.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!NextUtf8(text, at)) return false;
  }
  return true;
}

std::string ToCodePage(std::string_view text, char missing) {
  // Checking the whole text first keeps text that is already in the code page from being converted
  // a second time.
  if (!IsUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // The dereference relies on IsUtf8 having accepted the whole text.
    out += static_cast<char>(
        ByteOf(*NextUtf8(text, at)).value_or(static_cast<unsigned char>(missing)));
  }
  return out;
}

std::string FromCodePage(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char byte : text) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
  return out;
}

}  // namespace platform
