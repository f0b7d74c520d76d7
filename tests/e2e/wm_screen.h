// The X screen under a window manager, as the window-manager tests read and steer it through
// the desktop's own conventions (EWMH): frames, the work area, window states, the active window
// and the stacking order.
#pragma once

#include <string>
#include <vector>

namespace e2e {

using WindowId = unsigned long;

struct Box {
  int X = 0, Y = 0, Width = 0, Height = 0;
  int Right() const { return X + Width; }
  int Bottom() const { return Y + Height; }
};

// Is an EWMH window manager running on the display?
bool WindowManagerRunning();
// The viewable client windows whose title is exactly this.
std::vector<WindowId> WindowsTitled(const std::string& title);
// The one such window (0 when there is none or several).
WindowId WindowTitled(const std::string& title);
// The client area on the screen, and the whole window with the frame the manager drew.
Box ClientBox(WindowId window);
Box FrameBox(WindowId window);
// The screen less the panels: where maximized windows go.
Box WorkArea();
bool Maximized(WindowId window);
bool Minimized(WindowId window);
// Asks the manager to maximize the window or restore it to the normal state, as a task bar does.
void SetMaximized(WindowId window, bool maximized);
// Asks the manager to move the window's frame, its outer corner to (x, y), as a pager does.
void MoveFrame(WindowId window, int x, int y);
WindowId ActiveWindow();
// The managed windows from the bottom of the stack to the top.
std::vector<WindowId> Stacking();
// Is `upper` stacked above `lower`?
bool StackedAbove(WindowId upper, WindowId lower);

// Docks along the screen's right and bottom edges, as a desktop's panels, that leave a work area
// of width x height at the top left (none where the screen is no larger); gone with the object.
class Panels {
 public:
  Panels(int width, int height);
  ~Panels();
  Panels(const Panels&) = delete;
  Panels& operator=(const Panels&) = delete;

 private:
  std::vector<WindowId> docks_;
};

}  // namespace e2e
