// The printer, text metrics and shared memory of the test backend.
#include <algorithm>
#include <cmath>

#include "platform/test/test_services.h"

namespace platform::test {
namespace {

// A view of the byte vector stored in Blocks under its name. size_ is fixed when the view is made,
// and a test that shrinks the vector below it makes the block not Intact.
class TestBlock : public SharedBlock {
 public:
  TestBlock(TestPlatform& p, std::string name, std::vector<std::uint8_t>& bytes)
      : p_(p), name_(std::move(name)), bytes_(bytes), size_(bytes.size()) {}
  std::size_t Size() const override { return size_; }
  bool Read(std::vector<std::uint8_t>& bytes) override {
    // The output is zero-filled to size_ first, so a failed read still yields size_ bytes.
    bytes.assign(size_, 0);
    if (!Intact()) return false;
    std::copy_n(bytes_.begin(), size_, bytes.begin());
    return true;
  }
  bool Write(std::size_t offset, std::span<const std::uint8_t> bytes) override {
    // Writes are clipped at size_. For example, with offset 6, 4 bytes and size 8, end is 8 and
    // two bytes are copied; an offset at or past size_ writes nothing.
    const std::size_t end = std::min(offset + bytes.size(), size_);
    if (offset >= end) return Intact();
    // The vector is only grown to end. A block cut shorter than that still reads as not Intact
    // after this write.
    if (bytes_.size() < end) bytes_.resize(end);
    std::copy_n(bytes.begin(), end - offset, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    // The recorded count is the end offset of the write, not the number of bytes written.
    p_.Flushes.emplace_back(name_, end);
    return Intact();
  }
  bool ClearFirstIfHolds(std::span<const std::uint8_t> expected) override {
    // Compare-and-clear: the whole block must equal expected, and only the first byte is zeroed.
    if (!Intact() || expected.size() != size_ ||
        !std::equal(expected.begin(), expected.end(), bytes_.begin()))
      return false;
    bytes_[0] = 0;
    p_.Flushes.emplace_back(name_, 1);
    return true;
  }
  bool Intact() override { return bytes_.size() >= size_; }

 private:
  TestPlatform& p_;
  std::string name_;
  std::vector<std::uint8_t>& bytes_;
  std::size_t size_;
};

int Characters(const std::string& text) {
  int n = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so "é" in two bytes counts as one character.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

bool TestPrinter::PrintPicture(const ui::Picture& picture, std::string& error) {
  // Printing fails with the scripted description and records nothing.
  if (p_.PrinterError) {
    error = *p_.PrinterError;
    return false;
  }
  p_.Printed.push_back(picture);
  return true;
}

int TestTextMetrics::TextWidth(const ui::Font& font, const std::string& text) {
  // For size 8.25, 8.25 x 8 = 66, so "abc" is 198 twips wide.
  return Characters(text) * static_cast<int>(std::lround(font.Size * 8));
}

int TestTextMetrics::TextHeight(const ui::Font& font) {
  return static_cast<int>(std::lround(font.Size * 20));
}

// A block keeps the size it was created with; every view of one name shares its bytes, and an
// open makes a block that was cut short whole again.
SharedBlockOpen TestSharedMemory::OpenOrCreate(const std::string& name, std::size_t size) {
  // A name in NoMapping gets the default, empty SharedBlockOpen and no block is made.
  if (p_.NoMapping.contains(name)) return {};
  auto [it, created] = p_.Blocks.try_emplace(name);
  // This creates a zero-filled block or pads a shorter one with zeros, but never shrinks a larger
  // one. The view's size is the vector's size, which can exceed the size asked for.
  if (created || it->second.size() < size) it->second.resize(size, 0);
  // The block is still made or padded even when no view is returned.
  if (p_.NoView.contains(name)) return {true, nullptr};
  return {true, std::make_unique<TestBlock>(p_, name, it->second)};
}

}  // namespace platform::test
