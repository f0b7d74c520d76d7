/*
 * Keeps a raise flag for each form that has a window, the one request pending with the window
 * system and its time, and the echoes of activations that came from the window system. Asked and
 * TakeRaise record the awaited form. Arrived drops an activation of another form that comes within
 * the grace period. FromWindow marks the form whose delivery is running, so that Asked records an
 * echo instead of a raise, and Settled then uses up that echo without touching the flag.
 */
#include "platform/linux/activation.h"

#include <chrono>

namespace platform::linux_backend {

Activation::Activation(Clock clock) : clock_(std::move(clock)) {}

std::int64_t Activation::SteadyClock() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A form that is already active when its window is made is raised at the next pass.
void Activation::WindowMade(const ui::Form& form) { raise_[&form] = form.Active(); }

void Activation::WindowDropped(const ui::Form* form) {
  raise_.erase(form);
  echoes_.erase(form);
}

void Activation::Asked(const ui::Form& form) {
  if (&form == fromWindow_) {
    echoes_.insert(&form);
    return;
  }
  if (auto it = raise_.find(&form); it != raise_.end()) it->second = true;
  Awaiting(form);
}

void Activation::Settled(const ui::Form& form) {
  if (echoes_.erase(&form)) return;
  if (auto it = raise_.find(&form); it != raise_.end()) it->second = form.Active();
}

bool Activation::TakeRaise(const ui::Form& form) {
  auto it = raise_.find(&form);
  // Raises only when the form is flagged and still active, and clears the flag so that it is taken
  // once.
  if (it == raise_.end() || !it->second || !form.Active()) return false;
  it->second = false;
  Awaiting(form);
  return true;
}

bool Activation::Arrived(const ui::Form& form) {
  // Suppose the model asked for A at 5000 ms. An activation of B at 5400 is dropped because 400 is
  // less than 1000, and one at 6200 is passed on.
  if (pending_ && pending_ != &form && clock_() - pendingSince_ < kGraceMs) {
    return false;  // an older activation, overtaken by the one the model asked for
  }
  // Any activation that gets past the check clears the pending request, so later ones are no
  // longer filtered.
  pending_ = nullptr;
  return !form.Active() && form.Loaded() && form.Visible();
}

void Activation::FromWindow(const ui::Form& form, const std::function<void()>& deliver) {
  fromWindow_ = &form;
  // The destructor resets fromWindow_ even if deliver throws.
  struct Delivered {
    const ui::Form*& fromWindow;
    ~Delivered() { fromWindow = nullptr; }
  } delivered{fromWindow_};
  deliver();
}

void Activation::Awaiting(const ui::Form& form) {
  pending_ = &form;
  pendingSince_ = clock_();
}

unsigned long Activation::Target(const std::vector<Shown>& shown) {
  unsigned long target = 0;
  for (const Shown& s : shown) {
    // Takes the first shown window while target is still 0. An active form replaces it and ends
    // the scan.
    if (s.Form->Active() || target == 0) target = s.WindowId;
    if (s.Form->Active()) break;
  }
  return target;
}

}  // namespace platform::linux_backend
