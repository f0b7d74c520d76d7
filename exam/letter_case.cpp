#include "exam/letter_case.h"

#include "platform/utf8.h"

namespace exam {

char32_t UpperCaseOf(char32_t c) {
  // Blocks where the capital stands a fixed distance below the small letter.
  struct Shift {
    char32_t First, Last, Exception;
    char32_t Distance;
  };
  static constexpr Shift kShifts[] = {
      {U'a', U'z', 0, 0x20},       {0xE0, 0xFE, 0xF7, 0x20},  // ASCII, Latin-1 (not ÷)
      {0x3B1, 0x3C9, 0x3C2, 0x20}, {0x3AD, 0x3AF, 0, 0x25},   // Greek α-ω, έ-ί
      {0x3CD, 0x3CE, 0, 0x3F},     {0x430, 0x44F, 0, 0x20},   // Greek ύ ώ, Cyrillic а-я
      {0x450, 0x45F, 0, 0x50},                                // Cyrillic ѐ-џ
  };
  for (const Shift& s : kShifts) {
    if (c >= s.First && c <= s.Last && c != s.Exception) return c - s.Distance;
  }
  switch (c) {
    case 0xB5:       // micro sign
      return 0x39C;  // capital mu
    case 0xFF:
      return 0x178;
    case 0x3C2:  // final sigma
      return 0x3A3;
    case 0x3AC:
      return 0x386;
    case 0x3CC:
      return 0x38C;
    default:
      break;
  }
  // Latin Extended-A pairs its capitals and small letters side by side.
  const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenCapitals && c % 2 == 1 && c != 0x131) || (oddCapitals && c % 2 == 0)) return c - 1;
  return c;
}

std::u32string UpperChars(std::string_view text) {
  std::u32string chars = platform::DecodeUtf8(text);
  for (char32_t& c : chars) c = UpperCaseOf(c);
  return chars;
}

}  // namespace exam
