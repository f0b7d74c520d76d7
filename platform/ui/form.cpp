/*
 * Holds the form model: a registry of live forms, the order in which they were activated, and the
 * one observer that a backend registers. Geometry keeps an outer rectangle and an inner area; the
 * inner area is derived from a frame and a caption bar until the backend reports its own. A form
 * goes through Load, then SetVisible or Show, then Activate. Hide and Unload pass the activation
 * to the most recently activated other form that is loaded and visible. The last Unload hands over
 * to the dispatcher, which ends the process.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <limits>

#include "platform/services/services.h"
#include "platform/ui/dispatch.h"

namespace ui {
namespace {

// A function-local static, so the list exists before any Form constructor runs. Constructors
// append and destructors erase, which keeps the live forms in creation order.
std::vector<Form*>& Forms() {
  static std::vector<Form*> forms;
  return forms;
}

// Forms in the order they were last activated, the most recent last.
std::vector<Form*>& ActivationOrder() {
  static std::vector<Form*> order;
  return order;
}

Observer* observer = nullptr;

constexpr int kFrameTwips = 4 * kTwipsPerPixel;
constexpr int kDesignedCaptionTwips = 18 * kTwipsPerPixel;

int CaptionTwips() {
  auto* p = platform::CurrentOrNull();
  // Without a current platform, the caption height is taken as 23 pixels.
  return (p ? p->desktop().CaptionHeight() : 23) * kTwipsPerPixel;
}

bool AnyLoaded() {
  return std::any_of(Forms().begin(), Forms().end(), [](const Form* f) { return f->Loaded(); });
}

void Raise(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

const std::vector<Form*>& AllForms() { return Forms(); }
void SetObserver(Observer* o) { observer = o; }
Observer* CurrentObserver() { return observer; }

void Form::NotifyChanged() {
  if (observer) observer->Changed();
}

Form::Form(std::string name) : name_(std::move(name)) { Forms().push_back(this); }

Form::~Form() {
  // Both lists are cleaned, so neither keeps a pointer to the destroyed form.
  std::erase(Forms(), this);
  std::erase(ActivationOrder(), this);
}

void Form::Add(Control* c) {
  // Each added control gets the next z value, so a later control has a higher z than an earlier
  // one.
  c->z_ = nextZ_++;
  controls_.push_back(c);
}

void Form::Remove(Control* c) {
  std::erase(controls_, c);
  // Dropping the focused control clears the focus without raising LostFocus.
  if (focus_ == c) focus_ = nullptr;
}

int Form::ScaleWidth() const { return ScalePixels ? InnerWidth / kTwipsPerPixel : InnerWidth; }
int Form::ScaleHeight() const { return ScalePixels ? InnerHeight / kTwipsPerPixel : InnerHeight; }

void Form::InnerFromOuter() {
  if (BorderStyle == Border::None) {
    InnerWidth = Width;
    InnerHeight = Height;
    return;
  }
  // In a wider type: an outer size near the int range must not overflow on the way to zero.
  const long long frame = 2LL * kFrameTwips;
  // The subtraction is clamped at zero. With a Sizable border and Width 0, Width minus two frames
  // is negative, so InnerWidth becomes 0.
  InnerWidth = static_cast<int>(std::max(0LL, Width - frame));
  InnerHeight = static_cast<int>(std::max(0LL, Height - frame - CaptionBarTwips()));
}

int Form::CaptionBarTwips() const {
  if (!HasCaptionBar()) return 0;
  // A fixed window's controls are laid out for the inside it was designed with; a window
  // manager's taller caption makes the window taller rather than its inside shorter.
  const bool fixed = BorderStyle == Border::FixedSingle || BorderStyle == Border::FixedDialog;
  return fixed ? kDesignedCaptionTwips : CaptionTwips();
}

bool Form::HasCaptionBar() const {
  return BorderStyle != Border::None && (!Caption.empty() || ControlBox);
}

void Form::MoveInside(int left, int top, int innerWidth, int innerHeight) {
  // The sum is done in long long and clamped to [0, INT_MAX], so an inner size near INT_MAX cannot
  // wrap and a negative one gives 0.
  const long long frame = BorderStyle == Border::None ? 0 : 2LL * kFrameTwips;
  const auto outer = [](long long size) {
    return static_cast<int>(std::clamp<long long>(size, 0, std::numeric_limits<int>::max()));
  };
  Move(left, top, outer(innerWidth + frame), outer(innerHeight + frame + CaptionBarTwips()));
}

void Form::SetWindowState(WindowState state) {
  if (state == state_) return;
  // The rectangle is saved only when leaving Normal. Going from Maximized to Minimized therefore
  // keeps the rectangle from before the maximize.
  if (state_ == WindowState::Normal) normal_ = {Left, Top, Width, Height};
  state_ = state;
  if (state == WindowState::Maximized) {
    auto& desktop = platform::Current().desktop();
    // The outer rectangle starts one frame off-screen and is two frames wider and taller than the
    // screen, so its inside-of-frame area covers the whole screen width and height.
    Left = Top = -kFrameTwips;
    Width = desktop.ScreenWidth() * kTwipsPerPixel + 2 * kFrameTwips;
    Height = desktop.ScreenHeight() * kTwipsPerPixel + 2 * kFrameTwips;
  } else if (state == WindowState::Normal) {
    Left = normal_.Left;
    Top = normal_.Top;
    Width = normal_.Width;
    Height = normal_.Height;
  }
  // Minimized keeps the previous inner area, yet a loaded form still gets Resize.
  if (state != WindowState::Minimized) InnerFromOuter();
  if (loaded_) Raise(OnResize);
}

void Form::Move(int left, int top) {
  Left = left;
  Top = top;
}

void Form::Move(int left, int top, int width, int height) {
  // A pure move, with the same size, recomputes the inner area but raises no Resize.
  bool resized = width != Width || height != Height;
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  InnerFromOuter();
  if (resized && loaded_) Raise(OnResize);
}

Rect Form::NormalRect() const {
  return state_ == WindowState::Normal ? Rect{Left, Top, Width, Height} : normal_;
}

void Form::ReportGeometry(WindowState state, const Rect& outer, int innerWidth, int innerHeight) {
  if (state_ == WindowState::Normal && state != WindowState::Normal)
    normal_ = {Left, Top, Width, Height};
  state_ = state;
  Left = outer.Left;
  Top = outer.Top;
  Width = outer.Width;
  Height = outer.Height;
  InnerWidth = innerWidth;
  InnerHeight = innerHeight;
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  // Clearing shown_ makes the first show after every load raise Resize once.
  shown_ = false;
  InnerFromOuter();
  Raise(OnLoad);
}

void Form::SetVisible(bool visible) {
  if (!visible) {
    Hide();
    return;
  }
  Load();
  // OnLoad may have unloaded the form again; in that case nothing is shown.
  if (!loaded_ || visible_) return;
  visible_ = true;
  if (observer) observer->FormShown(*this);
  if (!shown_) {
    shown_ = true;
    Raise(OnResize);
  }
}

void Form::Refresh() {
  if (observer && loaded_ && visible_) observer->FormRefreshed(*this);
}

void Form::Show() {
  SetVisible(true);
  // The Resize handler run by SetVisible may hide or unload the form, so activation is checked
  // again.
  if (loaded_ && visible_) Activate();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (observer) observer->FormHidden(*this);
  LeaveActive();
}

void Form::Deactivate() {
  if (!active_) return;
  active_ = false;
  Raise(OnDeactivate);
}

// Hands the activation to the form activated before this one, as a window manager does.
void Form::LeaveActive() {
  if (!active_) return;
  Deactivate();
  ActivatePrevious();
}

void Form::ActivatePrevious() {
  auto& order = ActivationOrder();
  // The walk runs from the most recent activation backwards. If no other form is loaded and
  // visible, no form is left active.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (*it != this && (*it)->loaded_ && (*it)->visible_) {
      (*it)->Activate();
      return;
    }
  }
}

void Form::Activate() {
  if (!loaded_ || !visible_ || active_) return;
  // The other forms' Deactivate events are raised before this form's Activate, so at most one form
  // stays active.
  for (Form* f : Forms()) {
    if (f != this) f->Deactivate();
  }
  active_ = true;
  auto& order = ActivationOrder();
  std::erase(order, this);
  order.push_back(this);
  if (observer) observer->FormActivated(*this);
  // A form with no focused control gives the focus to the first control in tab order before
  // OnActivate runs.
  if (!focus_) {
    auto tabs = TabOrder();
    if (!tabs.empty()) SetFocusTo(*this, tabs.front());
  }
  Raise(OnActivate);
}

bool Form::Unload(UnloadMode mode) {
  // unloading_ stops reentry: Unload called from inside QueryUnload or Unload returns true and
  // does nothing.
  if (!loaded_ || unloading_) return true;
  unloading_ = true;
  bool cancel = false;
  try {
    if (OnQueryUnload) OnQueryUnload(cancel, mode);
    // A cancel from QueryUnload skips OnUnload; OnUnload can still cancel on its own.
    if (!cancel && OnUnload) OnUnload(cancel);
  } catch (...) {
    // The guard is cleared before rethrowing, so a later Unload can run.
    unloading_ = false;
    throw;
  }
  unloading_ = false;
  if (cancel) return false;
  if (visible_) {
    visible_ = false;
    if (observer) observer->FormHidden(*this);
  }
  loaded_ = false;
  focus_ = nullptr;
  // active_ is cleared directly, so an unloading form raises no Deactivate. ActivatePrevious skips
  // it because loaded_ is already false.
  if (active_) {
    active_ = false;
    ActivatePrevious();
  }
  std::erase(ActivationOrder(), this);
  if (observer) observer->FormUnloaded(*this);
  // LastFormUnloaded ends the process at once outside a handler; inside one it waits for the
  // outermost return.
  if (!AnyLoaded()) detail::LastFormUnloaded();
  return true;
}

Control* Form::DefaultButton() const {
  for (Control* c : controls_) {
    // When several buttons are marked Default, the first in the controls_ order wins.
    if (c->ControlKind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Default)
      return c;
  }
  return nullptr;
}

Control* Form::CancelButton() const {
  for (Control* c : controls_) {
    if (c->ControlKind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Cancel) return c;
  }
  return nullptr;
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> tabs;
  for (Control* c : controls_) {
    if (c->TabStop && c->CanTakeFocus()) tabs.push_back(c);
  }
  // stable_sort keeps controls with equal TabIndex in the order they were added.
  std::stable_sort(tabs.begin(), tabs.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
  return tabs;
}

void SetFocusTo(Form& form, Control* control) {
  Control* old = form.focus_;
  // Re-focusing the same control raises nothing. LostFocus runs before GotFocus, and focus_
  // already names the new control while both run.
  if (old == control) return;
  form.focus_ = control;
  if (old && old->LostFocus) old->LostFocus();
  if (control && control->GotFocus) control->GotFocus();
  if (observer) observer->FocusChanged(form, control);
}

}  // namespace ui
