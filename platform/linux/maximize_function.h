// A window that the program maximizes or restores may lack a maximize button. Strict window
// managers take the missing button for a window that must not change its maximized state and
// refuse the program's request too; the window is granted the maximize function (through its
// Motif hints) while the request is pending, and withdrawn it when the state is reached, so that
// the title bar keeps the buttons it was given.
#pragma once

class QWindow;

namespace platform::linux_backend {

// Adds the maximize function to the window's Motif hints (granted) or removes it. Nothing when
// the window has no hints restricting its functions or runs on no X display.
void GrantMaximizeFunction(QWindow& window, bool granted);
// Has the window manager marked the window maximized (both ways)?
bool WindowManagerMaximized(QWindow& window);

}  // namespace platform::linux_backend
