// Windows-1252, the 8-bit code page of the course's text files, against the UTF-8 of the forms.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

namespace code_page_detail {
constexpr std::array<unsigned char, 256> UpperTable() {
  std::array<unsigned char, 256> upper{};
  for (int b = 0; b < 256; ++b) upper[b] = static_cast<unsigned char>(b);
  for (int b = 'a'; b <= 'z'; ++b) upper[b] = static_cast<unsigned char>(b - 0x20);
  for (int b = 0xE0; b <= 0xFE; ++b) {
    if (b != 0xF7) upper[b] = static_cast<unsigned char>(b - 0x20);  // not the division sign
  }
  upper[0x9A] = 0x8A;  // s caron
  upper[0x9C] = 0x8C;  // oe
  upper[0x9E] = 0x8E;  // z caron
  upper[0xFF] = 0x9F;  // y diaeresis
  return upper;
}
inline constexpr std::array<unsigned char, 256> kUpper = UpperTable();
}  // namespace code_page_detail

// The upper case of a code-page character: a-z and the code page's own small letters (e acute
// to E acute, s caron to S caron, y diaeresis to Y diaeresis); every other byte, the micro sign
// and sharp s among them, unchanged.
inline char UpperCodePage(char c) {
  return static_cast<char>(code_page_detail::kUpper[static_cast<unsigned char>(c)]);
}

// Text of the forms in the code page: well-formed UTF-8 is converted character by character, a
// character the code page lacks becoming `missing`; text that is not well-formed UTF-8 is taken
// to be in the code page already and comes back unchanged.
std::string ToCodePage(std::string_view text, char missing);

// What a character the code page lacks becomes: in a file, a question mark; in a search, NUL,
// which no course text holds, so that it matches nothing.
inline constexpr char kMissingInFile = '?';
inline constexpr char kMissingInSearch = '\0';

// The characters of code-page text, in UTF-8 (the five bytes the code page leaves unassigned
// stand for the control characters of the same number).
std::string FromCodePage(std::string_view text);

// Is the text well-formed UTF-8 (plain ASCII included)?
bool IsUtf8(std::string_view text);

}  // namespace platform
