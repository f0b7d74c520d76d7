// A form: a top-level window with its controls, events and lifecycle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

enum class Border { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// Why a form is asked to unload: the user's close box, code, or the system.
enum class UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2 };

class Form : public Canvas {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  std::string Caption;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // outer rectangle, twips
  Color BackColor = kButtonFace;
  Font FontInfo;
  Border BorderStyle = Border::Sizable;
  bool ControlBox = true, MinButton = true, MaxButton = true;
  bool ShowInTaskbar = true;
  bool AlwaysOnTop = false;
  bool KeyPreview = false;
  bool ScalePixels = false;  // inner area measured in pixels instead of twips
  std::string ToolTipText;

  // Inner area in the form's scale (pixels when ScalePixels, else twips); set by the backend.
  int ScaleWidth() const;
  int ScaleHeight() const;
  // Inner area in twips, as the backend reports it. Until it does, the model derives it from the
  // outer rectangle with a frame of 4 px and a caption bar of the desktop's caption height.
  int InnerWidth = 0, InnerHeight = 0;

  WindowState State() const { return state_; }
  // Changes the window state; raises Resize when it changed. Maximized fills the screen.
  void SetWindowState(WindowState state);
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);
  // Moves the outer corner to (left, top) and sizes the window so that its inside is
  // innerWidth x innerHeight.
  void MoveInside(int left, int top, int innerWidth, int innerHeight);
  // Does the window have a caption bar? Not without a border, nor with neither a caption nor a
  // control box.
  bool HasCaptionBar() const;
  // The outer rectangle of the normal state: the window's own while it is normal, else the one it
  // goes back to.
  Rect NormalRect() const;
  // The backend's report of the window's state and geometry; raises nothing.
  void ReportGeometry(WindowState state, const Rect& outer, int innerWidth, int innerHeight);

  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool Active() const { return active_; }
  // Loads (raising Load) if needed. No effect once loaded.
  void Load();
  // Loads if needed, shows and activates. The first show after a load raises Resize before
  // Activate.
  void Show();
  void Hide();
  // Sets Visible without activating (Visible = True/False in the forms' own words).
  void SetVisible(bool visible);
  // Draws the form on screen at once, before the caller goes on: a window shown just before a
  // long task is seen during it.
  void Refresh();
  // Asks QueryUnload(mode) then Unload; returns false when a handler cancelled.
  // When no loaded form is left the process ends.
  bool Unload(UnloadMode mode = UnloadMode::FormCode);
  // Makes this the active window (raising Activate when it was not).
  void Activate();
  void SetFocus() { Activate(); }

  const std::vector<Control*>& Controls() const { return controls_; }
  Control* ActiveControl() const { return focus_; }
  Control* DefaultButton() const;
  Control* CancelButton() const;
  // Controls that can take the focus, in tab order.
  std::vector<Control*> TabOrder() const;

  // Events.
  std::function<void()> OnLoad, OnActivate, OnDeactivate, OnResize, OnClick;
  std::function<void(bool& cancel, UnloadMode mode)> OnQueryUnload;
  std::function<void(bool& cancel)> OnUnload;
  MouseHandler MouseDown, MouseUp;
  KeyDownHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;

  // Raised to every backend after the model changed outside an input event (timers, code).
  static void NotifyChanged();

 private:
  friend class Control;
  friend void SetFocusTo(Form&, Control*);
  void Add(Control* c);
  void Remove(Control* c);
  void Deactivate();
  void LeaveActive();
  void ActivatePrevious();
  void InnerFromOuter();
  int CaptionBarTwips() const;
  std::string name_;
  Rect normal_;  // outer rectangle to restore from maximized
  std::vector<Control*> controls_;
  Control* focus_ = nullptr;
  WindowState state_ = WindowState::Normal;
  bool loaded_ = false, visible_ = false, active_ = false, shown_ = false, unloading_ = false;
  int nextZ_ = 0;
};

// Moves the focus within form to control (nullptr: none), raising LostFocus and GotFocus.
void SetFocusTo(Form& form, Control* control);

// All forms alive in this program, in creation order.
const std::vector<Form*>& AllForms();

// Listens for model changes; a backend registers one to keep its windows in step.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void FormShown(Form&) {}
  virtual void FormHidden(Form&) {}
  virtual void FormActivated(Form&) {}
  virtual void FormUnloaded(Form&) {}
  virtual void FocusChanged(Form&, Control*) {}
  virtual void FormRefreshed(Form&) {}
  virtual void Changed() {}
};
void SetObserver(Observer* observer);
Observer* CurrentObserver();

}  // namespace ui
