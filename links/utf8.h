// The little UTF-8 the block encodings need: our texts are UTF-8, the blocks are not.
#pragma once

#include <string>
#include <string_view>

namespace links {

// The characters of text; each byte that does not start a well-formed sequence becomes '?'.
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t character);

}  // namespace links
