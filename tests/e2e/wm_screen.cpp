/*
 * Reads and drives the window manager through one Xlib connection, opened on first use and kept
 * for the whole process. Geometry, states, the active window and the stacking order come from EWMH
 * properties on the root and client windows, and state changes and moves go to the manager as
 * client messages sent to the root. Title lookups go through xdotool's output rather than Xlib.
 * Panels adds dock windows whose struts shrink the work area, and removes them when destroyed.
 * With no display, queries return empty or zero results.
 */
#include "wm_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>

#include "child_process.h"

namespace e2e {
namespace {

// The static is set once, on the first call; a failed open stays null for every later call, which
// each caller checks for or passes on.
Display* Connection() {
  static Display* dpy = XOpenDisplay(nullptr);
  return dpy;
}

Atom Intern(const char* name) { return XInternAtom(Connection(), name, False); }

// The values of a 32-bit property (windows, atoms, cardinals); empty when it is missing.
std::vector<unsigned long> Property(WindowId window, const char* name, Atom type) {
  Display* dpy = Connection();
  std::vector<unsigned long> values;
  if (!dpy) return values;
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Reads at most 1024 items of the asked type; a failed read, a type mismatch or a format other
  // than 32 leaves the vector empty.
  if (XGetWindowProperty(dpy, window, Intern(name), 0, 1024, False, type, &actual, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    // Xlib returns format-32 items as longs in memory, so this cast holds also where long is 64
    // bits.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    values.assign(items, items + count);
  }
  if (data) XFree(data);
  return values;
}

WindowId Root() { return DefaultRootWindow(Connection()); }

bool HasState(WindowId window, const char* state) {
  const auto states = Property(window, "_NET_WM_STATE", XA_ATOM);
  return std::find(states.begin(), states.end(), Intern(state)) != states.end();
}

// A request to the window manager about `window`, sent to the root window as EWMH asks.
void AskWindowManager(WindowId window, const char* request, std::initializer_list<long> data) {
  Display* dpy = Connection();
  if (!dpy) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = Intern(request);
  e.xclient.format = 32;
  // Slots not given stay zero from the value-initialised event.
  std::copy(data.begin(), data.end(), e.xclient.data.l);
  // Sent to the root with these masks so the manager, which selects redirection there, receives
  // the request.
  XSendEvent(dpy, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(dpy);
}

}  // namespace

bool WindowManagerRunning() {
  return Connection() && !Property(Root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

std::vector<WindowId> WindowsTitled(const std::string& title) {
  // The title is a regular expression anchored at both ends, so callers escape characters such as
  // "?"; only visible windows count.
  std::istringstream ids(
      Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
  std::vector<WindowId> found;
  for (WindowId id = 0; ids >> id;) found.push_back(id);
  return found;
}

WindowId WindowTitled(const std::string& title) {
  const std::vector<WindowId> found = WindowsTitled(title);
  // Zero for no match and for several, so a wait on a title also waits until one window alone has
  // it.
  return found.size() == 1 ? found.front() : 0;
}

Box ClientBox(WindowId window) {
  Display* dpy = Connection();
  XWindowAttributes a{};
  if (!dpy || !XGetWindowAttributes(dpy, window, &a)) return {};
  int x = 0, y = 0;
  Window child = 0;
  // Translating the client's origin to the root gives its screen position even after the manager
  // has reparented it into a frame.
  XTranslateCoordinates(dpy, window, Root(), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

Box FrameBox(WindowId window) {
  Box box = ClientBox(window);
  const auto e = Property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
  if (e.size() != 4) return box;
  const int left = static_cast<int>(e[0]), right = static_cast<int>(e[1]);
  const int top = static_cast<int>(e[2]), bottom = static_cast<int>(e[3]);
  // Extents 2, 2, 20, 2 around a 100x50 client at 10,30 give a frame 104x72 at 8,10.
  return {box.X - left, box.Y - top, box.Width + left + right, box.Height + top + bottom};
}

Box WorkArea() {
  const auto a = Property(Root(), "_NET_WORKAREA", XA_CARDINAL);
  // The first four values: the work area of the first desktop.
  if (a.size() < 4) return {};
  return {static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]),
          static_cast<int>(a[3])};
}

bool Maximized(WindowId window) {
  return HasState(window, "_NET_WM_STATE_MAXIMIZED_VERT") &&
         HasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool Minimized(WindowId window) { return HasState(window, "_NET_WM_STATE_HIDDEN"); }

void SetMaximized(WindowId window, bool maximized) {
  AskWindowManager(window, "_NET_WM_STATE",
                   {maximized ? 1 : 0,  // add or remove
                    static_cast<long>(Intern("_NET_WM_STATE_MAXIMIZED_VERT")),
                    static_cast<long>(Intern("_NET_WM_STATE_MAXIMIZED_HORZ")),
                    2});  // asked for by the user, through a pager or task bar
}

void MoveFrame(WindowId window, int x, int y) {
  // North-west gravity: (x, y) is the frame's outer corner; x and y given; asked by a pager.
  AskWindowManager(window, "_NET_MOVERESIZE_WINDOW",
                   {NorthWestGravity | 1 << 8 | 1 << 9 | 2 << 12, x, y});
}

WindowId ActiveWindow() {
  const auto active = Property(Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.empty() ? 0 : active[0];
}

std::vector<WindowId> Stacking() {
  return Property(Root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool StackedAbove(WindowId upper, WindowId lower) {
  const auto stack = Stacking();
  const auto u = std::find(stack.begin(), stack.end(), upper);
  const auto l = std::find(stack.begin(), stack.end(), lower);
  // The list runs from bottom to top, so a later position is higher; either window missing gives
  // false.
  return u != stack.end() && l != stack.end() && u > l;
}

namespace {

// A dock window at x, y reserving its edge of the screen: EWMH's partial strut (left, right, top,
// bottom, then the start and end of each along its edge).
WindowId Dock(int x, int y, int width, int height, const std::vector<long>& strut) {
  Display* dpy = Connection();
  const Window dock = XCreateSimpleWindow(dpy, Root(), x, y, static_cast<unsigned>(width),
                                          static_cast<unsigned>(height), 0, 0, 0x808080);
  const long type = static_cast<long>(Intern("_NET_WM_WINDOW_TYPE_DOCK"));
  XChangeProperty(dpy, dock, Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&type), 1);
  XChangeProperty(dpy, dock, Intern("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut.data()),
                  static_cast<int>(strut.size()));
  // Placed where it is asked to be, not where the manager would place a new window.
  XSizeHints hints{};
  hints.flags = USPosition | PPosition;
  hints.x = x;
  hints.y = y;
  XSetWMNormalHints(dpy, dock, &hints);
  XMapWindow(dpy, dock);
  XFlush(dpy);
  return dock;
}

}  // namespace

Panels::Panels(int width, int height) {
  Display* dpy = Connection();
  if (!dpy) return;
  // Docks fill only what lies beyond the asked size: on a 1920x1200 screen asked for 1366x768, a
  // 554-wide dock at x 1366 reserves the right edge over y 0..1199, and a 1366x432 dock at y 768
  // reserves the bottom over x 0..1365.
  const int screenW = DisplayWidth(dpy, DefaultScreen(dpy));
  const int screenH = DisplayHeight(dpy, DefaultScreen(dpy));
  if (screenW > width)
    docks_.push_back(Dock(width, 0, screenW - width, screenH,
                          {0, screenW - width, 0, 0, 0, 0, 0, screenH - 1, 0, 0, 0, 0}));
  if (screenH > height)
    docks_.push_back(Dock(0, height, width, screenH - height,
                          {0, 0, 0, screenH - height, 0, 0, 0, 0, 0, 0, 0, width - 1}));
}

// Destroying the docks lets the manager give the work area back; with no display the constructor
// added none.
Panels::~Panels() {
  Display* dpy = Connection();
  for (WindowId dock : docks_) XDestroyWindow(dpy, dock);
  if (dpy) XFlush(dpy);
}

}  // namespace e2e
