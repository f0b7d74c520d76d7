// Plain value types shared by the form model and the services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

constexpr int kTwipsPerPixel = 15;

// Colours as the forms give them: 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color kWhite = 0x00FFFFFF;
constexpr Color kBlack = 0x00000000;
constexpr Color kButtonFace = 0x00C0C0C0;

struct Font {
  std::string Name = "MS Sans Serif";
  double Size = 8.25;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const Font&) const = default;
};

struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const Rect&) const = default;
};

// An encoded image (PNG, JPEG or BMP bytes) with its size in pixels.
struct Picture {
  std::vector<std::uint8_t> Data;
  int Width = 0;
  int Height = 0;
  bool Empty() const { return Data.empty(); }
};

// Windows virtual-key codes and the shift mask, as the handlers compare them.
namespace key {
constexpr int Back = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Delete = 46, F4 = 115, Comma = 188, Period = 190;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
}  // namespace key

namespace mouse {
constexpr int Left = 1, Right = 2, Middle = 4;
}

// Message box flags and results with the Windows values.
namespace mb {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, SetForeground = 0x10000;
constexpr int ButtonsMask = 0x0F, IconMask = 0xF0;
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

enum class Align { Left = 0, Right = 1, Center = 2 };

}  // namespace ui
