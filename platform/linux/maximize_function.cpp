/*
 * Reads and edits the X properties a window manager uses for a window's maximized state and its
 * permitted functions, through Qt's X11 native interface. Each entry point returns quietly when
 * there is no X display or the window has no native handle yet.
 */
#include "platform/linux/maximize_function.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <vector>

// Xlib last: its macros (Bool, Status, None) clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::linux_backend {
namespace {

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kFunctionAll = 1L << 0;
constexpr long kFunctionMaximize = 1L << 4;

Display* Connection() {
  // Null when there is no GUI application or it does not run on X11.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

// The values of a 32-bit property of the window; empty when it is missing.
std::vector<long> Property(Display* dpy, Window window, Atom name, Atom type, long count) {
  std::vector<long> values;
  Atom actual = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // The count is in 32-bit units. Xlib returns 32-bit data as an array of long, so the cast holds
  // only for format 32.
  if (XGetWindowProperty(dpy, window, name, 0, count, False, type, &actual, &format, &items, &after,
                         &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + items);
  }
  // Freed even when the format did not match.
  if (data) XFree(data);
  return values;
}

}  // namespace

bool WindowManagerMaximized(QWindow& window) {
  Display* dpy = Connection();
  if (!dpy || !window.handle()) return false;
  const auto states = Property(dpy, static_cast<Window>(window.winId()),
                               XInternAtom(dpy, "_NET_WM_STATE", False), XA_ATOM, 64);
  const long vert = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  const long horz = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  // Both state atoms must be present. One alone counts as not maximized.
  return std::find(states.begin(), states.end(), vert) != states.end() &&
         std::find(states.begin(), states.end(), horz) != states.end();
}

void GrantMaximizeFunction(QWindow& window, bool granted) {
  Display* dpy = Connection();
  if (!dpy || !window.handle()) return;
  const Window id = static_cast<Window>(window.winId());
  const Atom hints = XInternAtom(dpy, "_MOTIF_WM_HINTS", False);
  auto values = Property(dpy, id, hints, hints, 5);
  // Left unchanged unless all five values arrived, the functions field is in use and its all bit
  // is clear.
  if (values.size() != 5 || !(values[0] & kHintsFunctions) || (values[1] & kFunctionAll)) return;
  const long functions = granted ? values[1] | kFunctionMaximize : values[1] & ~kFunctionMaximize;
  // No write when the bit is already as requested.
  if (functions == values[1]) return;
  values[1] = functions;
  XChangeProperty(dpy, id, hints, hints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(values.data()), 5);
  // Sends the request now instead of leaving it in Xlib's buffer.
  XFlush(dpy);
}

}  // namespace platform::linux_backend
