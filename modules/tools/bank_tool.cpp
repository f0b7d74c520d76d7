// Checks a module's question bank and writes it as a C++ source that embeds its string table
// and bitmaps. Run by the build before each exam program is compiled; a broken bank fails the
// build with one message per broken convention.
//
//   bank_tool <module folder> <common bitmaps folder> <output .cpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "modules/bank_check.h"
#include "modules/bank_source.h"
#include "modules/embedded_resources.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A C string literal of the bytes: printable ASCII as it is, the rest as octal escapes.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
    } else {
      const char escape[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                             char('0' + (c & 7)), 0};
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bank_tool <module folder> <common bitmaps folder> <output .cpp>\n";
    return 2;
  }
  std::vector<std::string> errors;
  const modules::BankSource bank = modules::ReadBankSource(argv[1], argv[2], errors);
  std::map<int, std::string> images;
  std::map<int, std::pair<int, int>> sizes;
  for (const auto& [id, path] : bank.Bitmaps) {
    images[id] = ReadFile(path);
    const auto size = modules::ImageSize(images[id]);
    if (!size)
      errors.push_back(path + ": not a PNG or BMP image");
    else
      sizes[id] = *size;
  }
  if (errors.empty()) errors = modules::CheckBank(bank);
  if (!errors.empty()) {
    std::cerr << "The question bank of module " << bank.Module << " is broken:\n";
    for (const auto& e : errors) std::cerr << "  " << e << "\n";
    return 1;
  }

  std::ostringstream out;
  out << "// Written by bank_tool from modules/" << bank.Module << ": do not edit.\n"
      << "#include \"modules/embedded_resources.h\"\n\nnamespace modules {\nnamespace {\n\n"
      << "const EmbeddedString kStrings[] = {\n";
  for (const auto& [id, text] : bank.Strings)
    out << "    {" << id << ", " << Literal(text) << "},\n";
  out << "};\n\n";
  for (const auto& [id, bytes] : images) {
    out << "const unsigned char kBitmap" << id << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
      out << (i % 24 == 0 ? "\n    " : "") << int(static_cast<unsigned char>(bytes[i])) << ",";
    out << "\n};\n";
  }
  out << "\nconst EmbeddedBitmap kBitmaps[] = {\n";
  for (const auto& [id, bytes] : images)
    out << "    {" << id << ", kBitmap" << id << ", sizeof kBitmap" << id << ", " << sizes[id].first
        << ", " << sizes[id].second << "},\n";
  out << "};\n\n}  // namespace\n\n"
      << "platform::Resources& Bank" << bank.Module << "() {\n"
      << "  static EmbeddedResources resources(kStrings, kBitmaps);\n  return resources;\n}\n\n"
      << "}  // namespace modules\n";

  const std::string output = argv[3];
  if (ReadFile(output) != out.str()) {
    std::ofstream file(output, std::ios::binary);
    file << out.str();
    if (!file) {
      std::cerr << output << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
