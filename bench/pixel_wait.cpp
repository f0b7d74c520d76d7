// Waits until a rectangle of the X screen shows a colour, for benchmarks that time what a user
// sees. Usage:
//   pixel_wait (--key KEYSYM | --since EPOCH_MS) --colour BBGGRR[,TOLERANCE]
//              (--at-least N | --at-most N) X Y WIDTH HEIGHT [TIMEOUT_MS]
// With --key the key is pressed and released first (to the window under the pointer); the time
// counts from the press. With --since it counts from that wall-clock time in milliseconds. The
// condition holds when at least (at most) N pixels of the rectangle lie within the tolerance of
// the colour, in every component. Prints the milliseconds to the first screen image that meets
// the condition; exits 1 when the timeout (default 30,000 ms) passes first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Condition {
  unsigned long Colour = 0;
  int Tolerance = 0;
  bool AtLeast = true;
  int Count = 0;
};

int Component(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  while (!(mask & 1)) {
    mask >>= 1;
    pixel >>= 1;
  }
  return static_cast<int>(pixel & mask);
}

int Matching(XImage* img, const Condition& c) {
  const int want[3] = {static_cast<int>(c.Colour & 0xFF), static_cast<int>((c.Colour >> 8) & 0xFF),
                       static_cast<int>((c.Colour >> 16) & 0xFF)};
  int n = 0;
  for (int y = 0; y < img->height; ++y) {
    for (int x = 0; x < img->width; ++x) {
      unsigned long p = XGetPixel(img, x, y);
      const int have[3] = {Component(p, img->red_mask), Component(p, img->green_mask),
                           Component(p, img->blue_mask)};
      bool near = true;
      for (int i = 0; i < 3 && near; ++i) near = std::abs(have[i] - want[i]) <= c.Tolerance;
      n += near;
    }
  }
  return n;
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

int Usage() {
  std::fprintf(stderr,
               "usage: pixel_wait (--key KEYSYM | --since EPOCH_MS) --colour BBGGRR[,TOL] "
               "(--at-least N | --at-most N) X Y W H [TIMEOUT_MS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string key;
  double since = -1;
  Condition c;
  bool haveColour = false, haveCount = false;
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    const std::string opt = argv[i], value = argv[i + 1];
    if (opt == "--key") {
      key = value;
    } else if (opt == "--since") {
      since = std::strtod(value.c_str(), nullptr);
    } else if (opt == "--colour") {
      char* end = nullptr;
      c.Colour = std::strtoul(value.c_str(), &end, 16);
      c.Tolerance = *end == ',' ? std::atoi(end + 1) : 0;
      haveColour = true;
    } else if (opt == "--at-least" || opt == "--at-most") {
      c.AtLeast = opt == "--at-least";
      c.Count = std::atoi(value.c_str());
      haveCount = true;
    } else {
      return Usage();
    }
  }
  if (argc - i < 4 || !haveColour || !haveCount || key.empty() == (since < 0)) return Usage();
  const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
  const unsigned w = std::strtoul(argv[i + 2], nullptr, 10),
                 h = std::strtoul(argv[i + 3], nullptr, 10);
  const double timeout = argc - i > 4 ? std::strtod(argv[i + 4], nullptr) : 30000;

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "pixel_wait: no X display\n");
    return 2;
  }
  double start = since;
  if (!key.empty()) {
    KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(key.c_str()));
    if (!code) {
      std::fprintf(stderr, "pixel_wait: no key %s\n", key.c_str());
      return 2;
    }
    start = NowMs();
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
  }
  for (;;) {
    XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, w, h, AllPlanes, ZPixmap);
    const double at = NowMs();
    if (img) {
      const int n = Matching(img, c);
      XDestroyImage(img);
      if (c.AtLeast ? n >= c.Count : n <= c.Count) {
        std::printf("%.1f\n", at - start);
        return 0;
      }
    }
    if (at - start > timeout) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
