/*
 * Looks up an embedded string table and bitmap list by binary search over spans sorted by id, and
 * returns copies of what it finds. An id that is not there yields nullopt. ImageSize reads the
 * width and height from the header of PNG or BMP bytes without decoding the image.
 */
#include "modules/embedded_resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace modules {
namespace {

// Reads four bytes at `at` as a big-endian unsigned value, so bytes 00 00 01 00 give 256. The
// caller must make sure that at + 3 is in range.
std::uint32_t BigEndian32(const std::string& b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) |
         (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// Reads four bytes at `at` as little-endian and takes the result as signed, so FF FF FF F6 gives
// -10.
std::int32_t LittleEndian32(const std::string& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t(std::uint8_t(b[at])) |
                                   (std::uint32_t(std::uint8_t(b[at + 1])) << 8) |
                                   (std::uint32_t(std::uint8_t(b[at + 2])) << 16) |
                                   (std::uint32_t(std::uint8_t(b[at + 3])) << 24));
}

}  // namespace

std::optional<std::string> EmbeddedResources::String(int id) {
  // lower_bound finds the first entry whose Id is not below id, which only works if the span is in
  // ascending id order.
  const auto found = std::lower_bound(strings_.begin(), strings_.end(), id,
                                      [](const EmbeddedString& s, int i) { return s.Id < i; });
  // The Id check tells an exact hit apart from the point where an absent id would be inserted.
  if (found == strings_.end() || found->Id != id) return std::nullopt;
  return std::string(found->Text);
}

std::optional<ui::Picture> EmbeddedResources::Bitmap(int id) {
  const auto found = std::lower_bound(bitmaps_.begin(), bitmaps_.end(), id,
                                      [](const EmbeddedBitmap& b, int i) { return b.Id < i; });
  if (found == bitmaps_.end() || found->Id != id) return std::nullopt;
  ui::Picture picture;
  picture.Data.assign(found->Data, found->Data + found->Size);
  picture.Width = found->Width;
  picture.Height = found->Height;
  return picture;
}

std::optional<std::pair<int, int>> ImageSize(const std::string& bytes) {
  static const std::string kPngSignature = "\x89PNG\r\n\x1a\n";
  // A PNG has an 8-byte signature, then a 4-byte chunk length and the IHDR type at offset 12, with
  // the width at 16 and the height at 20, so at least 24 bytes are needed.
  if (bytes.size() >= 24 && bytes.compare(0, 8, kPngSignature) == 0 &&
      bytes.compare(12, 4, "IHDR") == 0)
    return std::pair<int, int>(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
  // A BMP holds the width at 18 and the height at 22, which needs 26 bytes. A negative height
  // marks top-down rows, so abs gives the row count.
  if (bytes.size() >= 26 && bytes.compare(0, 2, "BM") == 0)
    return std::pair<int, int>(LittleEndian32(bytes, 18), std::abs(LittleEndian32(bytes, 22)));
  return std::nullopt;
}

}  // namespace modules
