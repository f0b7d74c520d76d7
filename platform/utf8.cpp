/*
 * Decodes and encodes UTF-8 by hand. NextUtf8 reads one checked sequence, DecodeUtf8 loops over it
 * and turns each bad byte into '?', and AppendUtf8 writes a code point as one to four bytes.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

// Length of the sequence a lead byte starts; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, so two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  // Leads above 0xF4 could only encode values past U+10FFFF.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at) {
  // The caller must pass at < text.size().
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = SequenceLength(lead);
  // A sequence cut short by the end of the text fails before any byte past the end is read.
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // This keeps the payload bits of the lead byte. For a three-byte lead, 0x7F >> 3 = 0x0F keeps
  // the low four bits.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // The smallest value each length may encode; anything below is overlong. For example, E0 80 80
  // decodes to 0, which is less than 0x800, so it is rejected.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += static_cast<std::size_t>(length);
  return c;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    if (const auto c = NextUtf8(text, at)) {
      out.push_back(*c);
    } else {
      out.push_back(U'?');
      // Only one byte is skipped, so the byte after it may still start a good sequence.
      ++at;
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace platform
