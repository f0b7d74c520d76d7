// The little UTF-8 the program needs of its own: our texts are UTF-8, the blocks and the course
// tables are not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The character of text that starts at `at`, moving `at` past it; nullopt, with `at` unmoved,
// where no well-formed sequence starts (overlong forms, surrogates and values past U+10FFFF
// included).
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at);

// The characters of text; each byte that does not start a well-formed sequence becomes '?'.
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t character);

}  // namespace platform
