// What the fuzz targets share: the input cut into text fields, and a failed expectation that
// the fuzzer reports like a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input's fields, separated by NUL bytes; fields beyond the input are empty, so every input
// gives `count` fields. A seed stays readable: the fields written one after the other with a
// NUL between them.
inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size,
                                       std::size_t count) {
  std::vector<std::string> fields(count);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (std::size_t i = 0; i < count && !rest.empty(); ++i) {
    const std::size_t nul = i + 1 < count ? rest.find('\0') : std::string_view::npos;
    fields[i] = rest.substr(0, nul);
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  }
  return fields;
}

// A property of the code under test that the input broke.
inline void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz expectation failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
