// The string table and bitmaps of one module build, compiled into the program and looked up
// by id.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/services.h"

namespace modules {

struct EmbeddedString {
  int Id;
  const char* Text;
};

struct EmbeddedBitmap {
  int Id;
  const unsigned char* Data;
  std::size_t Size;
  int Width, Height;  // pixels
};

class EmbeddedResources : public platform::Resources {
 public:
  EmbeddedResources(std::span<const EmbeddedString> strings,
                    std::span<const EmbeddedBitmap> bitmaps)
      : strings_(strings), bitmaps_(bitmaps) {}
  std::optional<std::string> String(int id) override;
  std::optional<ui::Picture> Bitmap(int id) override;

 private:
  std::span<const EmbeddedString> strings_;  // ascending ids
  std::span<const EmbeddedBitmap> bitmaps_;  // ascending ids
};

// The resources of the module build NN (20 to 24); nullptr when this build has no such bank.
platform::Resources* BankResources(int module);
// The modules whose banks are built, ascending.
std::vector<int> BuiltModules();

// Width and height in pixels of PNG or BMP bytes; nullopt for anything else.
std::optional<std::pair<int, int>> ImageSize(const std::string& bytes);

}  // namespace modules
