/*
 * Translates Qt key events, modifiers and mouse buttons into the numeric codes the forms' handlers
 * compare. Keys are checked against ranges first, then against fixed tables. Punctuation is found
 * by either character of its key, and anything unmatched gives 0.
 */
#include "platform/linux/key_codes.h"

#include <map>

#include "platform/ui/types.h"

namespace platform::linux_backend {

int VirtualKey(const QKeyEvent& event) {
  int k = event.key();
  bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Keypad digits move to 96 onward, so keypad 5 gives 96 + 5 = 101. A top-row 5 keeps Qt's code,
  // which is the character '5'.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // Qt's letters are the upper-case codes
  // F1 gives 112, and F12 gives 112 + 11 = 123.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  static const std::map<int, int> keys = {
      {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},
      {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
      {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
      {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
      {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
      {Qt::Key_End, 35},        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},
      {Qt::Key_Up, 38},         {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
      {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
      {Qt::Key_Meta, 91},       {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
      {Qt::Key_ScrollLock, 145}};
  // Backtab and Enter share their codes with Tab and Return.
  if (auto it = keys.find(k); it != keys.end()) return it->second;
  // Checked before the punctuation table, because the same Qt keys appear in both. Keypad plus
  // gives 107, while the main plus gives 187.
  if (keypad) {
    static const std::map<int, int> pad = {{Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
                                           {Qt::Key_Minus, 109},    {Qt::Key_Period, 110},
                                           {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111}};
    if (auto it = pad.find(k); it != pad.end()) return it->second;
  }
  // The punctuation keys of a US layout, by either of their two characters.
  static const std::map<int, int> oem = {
      {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
      {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
      {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
      {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
      {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
      {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
      {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
      {Qt::Key_QuoteDbl, 222},     {Qt::Key_Exclam, 49},      {Qt::Key_At, 50},
      {Qt::Key_NumberSign, 51},    {Qt::Key_Dollar, 52},      {Qt::Key_Percent, 53},
      {Qt::Key_AsciiCircum, 54},   {Qt::Key_Ampersand, 55},   {Qt::Key_Asterisk, 56},
      {Qt::Key_ParenLeft, 57},     {Qt::Key_ParenRight, 48}};
  // Shifted digits map to their digit's code, so '!' gives the same 49 as Qt::Key_1.
  if (auto it = oem.find(k); it != oem.end()) return it->second;
  // Any key not matched above, whatever its modifiers.
  return 0;
}

// Built bit by bit. Meta and keypad modifiers add nothing.
int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= ui::key::ShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= ui::key::CtrlMask;
  if (modifiers & Qt::AltModifier) mask |= ui::key::AltMask;
  return mask;
}

int MouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return ui::mouse::Left;
    case Qt::RightButton:
      return ui::mouse::Right;
    case Qt::MiddleButton:
      return ui::mouse::Middle;
    // Back, forward and any other button give 0.
    default:
      return 0;
  }
}

}  // namespace platform::linux_backend
