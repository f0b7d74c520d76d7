// The desktop on Xlib: screen metrics, pointer, windows of any program found by title and
// activated, the close request standing for Alt+F4, and this program's application-title window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/services.h"

namespace platform::linux_backend {

class X11Desktop : public Desktop {
 public:
  using WindowId = unsigned long;
  struct Hooks {
    std::function<ui::Rect(const ui::Form&)> WindowRect;
    // Closes one of this program's own windows as its close box would; false when not ours.
    std::function<bool(WindowId)> CloseOwnWindow;
    // Pixels of a caption bar measured on a shown window; 0 when none was seen.
    std::function<int()> MeasuredCaption;
  };

  explicit X11Desktop(Hooks hooks);
  ~X11Desktop() override;

  int ScreenWidth() override;
  int ScreenHeight() override;
  int CaptionHeight() override;
  ui::Point CursorPos() override;
  bool LeftButtonDown() override;
  ui::Rect WindowRect(const ui::Form& form) override;
  bool ActivateByTitle(const std::string& title) override;
  bool ActivateProgramWindow(const ChildProgram& program) override;
  void CloseFoundWindow() override;
  void SetApplicationTitle(const std::string& title) override;
  void Beep() override;

  // The window that activating the application title brings up (0: none shown).
  void SetActivationTarget(WindowId window);
  bool WindowManagerRunning();

  struct Impl;

 private:
  Impl* impl_;
  Hooks hooks_;
};

}  // namespace platform::linux_backend
