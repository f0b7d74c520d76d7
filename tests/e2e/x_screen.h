// The X screen as a test sees it and points at it: pixels, clicks of the left button, the text
// in a window, and screenshots.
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
// Moves the pointer to (x, y), lets the window under it see the move, and clicks the left
// button `times` times (a double click for 2).
void Click(int x, int y, int times = 1);
// The text a window shows, as optical character recognition reads it from the screen ("" when
// it reads none): for checking a message that only the screen shows.
std::string WindowText(const std::string& window);
// The names of the keys held down on the display, blank-separated; "" when none is.
std::string KeysHeldDown();
// Saves the whole screen as <name>.png beside the tests, to look at after the run.
void Shot(const std::string& name);

}  // namespace e2e
