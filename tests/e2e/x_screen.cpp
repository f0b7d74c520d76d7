/*
 * Reads the root window's pixels through one Xlib connection, and drives the pointer, text reading
 * and screenshots through shell commands. Connection opens the display on first use, and every
 * later call shares that connection. WithImage grabs a rectangle of the root window, hands it to a
 * callback and frees it. When the display or the grab fails it does nothing, so PixelAt keeps its
 * -1 components and DarkPixels and PixelBytes return 0 and "".
 */
#include "x_screen.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>

#include "child_process.h"

namespace e2e {
namespace {

Display* Connection() {
  // A static local is opened once and never closed; if the first open fails, every later call gets
  // null too.
  static Display* dpy = XOpenDisplay(nullptr);
  return dpy;
}

template <typename Fn>
void WithImage(int x, int y, int w, int h, Fn fn) {
  Display* dpy = Connection();
  if (!dpy) return;
  XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, static_cast<unsigned>(w),
                          static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!img) return;
  fn(img);
  XDestroyImage(img);
}

// Takes red, green and blue at fixed shifts of 16, 8 and 0; with masks 0xFF0000, 0xFF00 and 0xFF,
// pixel 0x00FF8040 gives R 255, G 128, B 64.
Rgb Decode(XImage* img, int x, int y) {
  unsigned long p = XGetPixel(img, x, y);
  return {static_cast<int>((p & img->red_mask) >> 16), static_cast<int>((p & img->green_mask) >> 8),
          static_cast<int>(p & img->blue_mask)};
}

}  // namespace

Rgb PixelAt(int x, int y) {
  Rgb out{-1, -1, -1};
  WithImage(x, y, 1, 1, [&](XImage* img) { out = Decode(img, 0, 0); });
  return out;
}

int DarkPixels(int x, int y, int width, int height, int threshold) {
  int dark = 0;
  WithImage(x, y, width, height, [&](XImage* img) {
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        Rgb c = Decode(img, i, j);
        if (c.R + c.G + c.B < threshold) ++dark;
      }
    }
  });
  return dark;
}

std::string PixelBytes(int x, int y, int width, int height) {
  std::string bytes;
  WithImage(x, y, width, height, [&](XImage* img) {
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        Rgb c = Decode(img, i, j);
        // Each component is cast to a char, so one pixel is three bytes and a row of width w is
        // 3*w bytes.
        bytes += {static_cast<char>(c.R), static_cast<char>(c.G), static_cast<char>(c.B)};
      }
    }
  });
  return bytes;
}

bool Near(const Rgb& pixel, unsigned bgr, int tolerance) {
  // The low byte is red, so 0x00336699 gives r 153, g 102, b 51.
  int r = static_cast<int>(bgr & 0xFF), g = static_cast<int>((bgr >> 8) & 0xFF),
      b = static_cast<int>((bgr >> 16) & 0xFF);
  return std::abs(pixel.R - r) <= tolerance && std::abs(pixel.G - g) <= tolerance &&
         std::abs(pixel.B - b) <= tolerance;
}

void Click(int x, int y, int times) {
  // --sync waits until the pointer has arrived, and the pause lets the window react to the move
  // before the clicks, which come 120 ms apart.
  Shell("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) +
        " sleep 0.2 click --repeat " + std::to_string(times) + " --delay 120 1");
}

std::string KeysHeldDown() {
  Display* dpy = Connection();
  if (!dpy) return "";
  char keys[32] = {};
  XQueryKeymap(dpy, keys);
  std::string held;
  // X keycodes run from 8 to 255, one bit each in the 32-byte map; code 38 is bit 6 of byte 4.
  for (int code = 8; code < 256; ++code) {
    if (!(keys[code / 8] & (1 << (code % 8)))) continue;
    const char* name = XKeysymToString(XkbKeycodeToKeysym(dpy, static_cast<KeyCode>(code), 0, 0));
    if (!held.empty()) held += ' ';
    // A keycode with no keysym name is written as its number.
    held += name ? name : std::to_string(code);
  }
  return held;
}

std::string WindowText(const std::string& window) {
  // Enlarged three times in grey, the toolkit's small type reads reliably; one thread is quick
  // enough for a box and leaves the processors to the programs under test.
  return Output("import -window " + window +
                " png:- 2>/dev/null | convert png:- -colorspace gray -resize 300% png:- | "
                "OMP_THREAD_LIMIT=1 tesseract stdin - --psm 6 2>/dev/null");
}

void Shot(const std::string& name) {
  // E2E_OUT_DIR must be defined when this file is compiled.
  Shell("import -window root " + std::string(E2E_OUT_DIR) + "/" + name + ".png");
}

}  // namespace e2e
