#include <algorithm>

#include "platform/ui/control.h"

namespace ui {
namespace {

// Byte length of the first n characters of UTF-8 text (all of it when shorter).
std::size_t PrefixBytes(const std::string& text, int n) {
  std::size_t i = 0;
  for (int chars = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == n) break;
  }
  return i;
}

}  // namespace

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, Kind::TextBox, std::move(name), index) {}

void TextBox::SetText(const std::string& text) {
  std::string kept = MaxLength > 0 ? text.substr(0, PrefixBytes(text, MaxLength)) : text;
  if (kept == text_) return;
  text_ = std::move(kept);
  SelStart = std::min(SelStart, static_cast<int>(text_.size()));
  SelLength = 0;
  if (Change) Change();
}

}  // namespace ui
