// The X screen as a test sees it: pixels, and the name of the window that has the focus.
#pragma once

#include <string>

namespace e2e {

struct Rgb {
  int R = 0, G = 0, B = 0;
};

// The colour of the screen pixel at (x, y).
Rgb PixelAt(int x, int y);
// How many pixels of the rectangle are darker than the threshold (sum of components).
int DarkPixels(int x, int y, int width, int height, int threshold = 200);
// The pixels of the rectangle, row by row, three bytes each: for telling two looks apart.
std::string PixelBytes(int x, int y, int width, int height);
// True when the pixel is within tolerance of the colour 0x00BBGGRR.
bool Near(const Rgb& pixel, unsigned bgr, int tolerance = 8);

}  // namespace e2e
