/*
 * A text box that stores its text as UTF-8 but counts its length, MaxLength and selection in
 * characters rather than bytes. Store trims the text to MaxLength and reports whether it changed.
 * SetText and Edit both call Store, then set the selection, and raise Change only when the text
 * really changed.
 */
#include <algorithm>

#include "platform/ui/control.h"

namespace ui {
namespace {

// A byte starts a character unless it is a continuation byte of the form 10xxxxxx.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte length of the first n characters of UTF-8 text (all of it when shorter).
std::size_t PrefixBytes(const std::string& text, int n) {
  std::size_t i = 0;
  for (int chars = 0; i < text.size(); ++i) {
    // The loop stops at the lead byte of character n+1. For "aéb" (bytes 61 C3 A9 62) with n = 2,
    // it counts 'a' and C3, passes over A9, and breaks at 62, so 3 bytes are kept.
    if (StartsCharacter(text[i]) && chars++ == n) break;
  }
  return i;
}

}  // namespace

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, Kind::TextBox, std::move(name), index) {}

int TextBox::TextLength() const {
  return static_cast<int>(std::count_if(text_.begin(), text_.end(), StartsCharacter));
}

bool TextBox::Store(const std::string& text) {
  // A MaxLength of 0 or below means no limit.
  std::string kept = MaxLength > 0 ? text.substr(0, PrefixBytes(text, MaxLength)) : text;
  if (kept == text_) return false;
  text_ = std::move(kept);
  return true;
}

void TextBox::Select(int start, int length) {
  const int n = TextLength();
  SelStart = std::clamp(start, 0, n);
  // The length may not run past the end of the text. With 5 characters, start 3 and length 10, the
  // length becomes 2.
  SelLength = std::clamp(length, 0, n - SelStart);
}

void TextBox::SetText(const std::string& text) {
  if (!Store(text)) return;
  // After the text is set from code, the caret goes to the end with nothing selected.
  Select(TextLength(), 0);
  if (Change) Change();
}

void TextBox::Edit(const std::string& text, int selStart, int selLength) {
  const bool changed = Store(text);
  // The selection is applied even when the text itself did not change.
  Select(selStart, selLength);
  if (changed && Change) Change();
}

void TextBox::SelectAll() { Select(0, TextLength()); }

}  // namespace ui
