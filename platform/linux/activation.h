// Which form's window is to be the active one. The model's activations are raised on the window
// system; the window system's own reach the model unless they are older news: once the model
// asked for a window, an activation of another that follows within a grace period is one the
// window system had queued before the request, and the model does not hear of it. The model's
// activation that follows from the window system's own is not raised again: asked later, after the
// user has activated another window, it would take the focus back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/ui/form.h"

namespace platform::linux_backend {

class Activation {
 public:
  // Milliseconds on a clock that only goes forward.
  using Clock = std::function<std::int64_t()>;
  static constexpr int kGraceMs = 1000;

  explicit Activation(Clock clock = SteadyClock);

  // A window was made for form (activated before, it is raised at once) or dropped.
  void WindowMade(const ui::Form& form);
  void WindowDropped(const ui::Form* form);  // the form may be gone
  // The model activated form: its window is raised at the next pass.
  void Asked(const ui::Form& form);
  // After the model's handlers have run: the window is raised if the form is still active.
  void Settled(const ui::Form& form);
  // True once when the pass is to raise form's window (it is then the one awaited).
  bool TakeRaise(const ui::Form& form);
  // The window system activated form's window: true when the model is to hear of it.
  bool Arrived(const ui::Form& form);
  // Runs deliver, the model's handling of the window system's activation of form; the model's
  // activation of form within it raises nothing.
  void FromWindow(const ui::Form& form, const std::function<void()>& deliver);

  struct Shown {
    const ui::Form* Form;
    unsigned long WindowId;
  };
  // The window that stands for the program: the active form's, else the first shown; 0 if none.
  static unsigned long Target(const std::vector<Shown>& shown);

 private:
  static std::int64_t SteadyClock();
  void Awaiting(const ui::Form& form);

  Clock clock_;
  std::map<const ui::Form*, bool> raise_;  // per form with a window: raise it at the next pass
  const ui::Form* pending_ = nullptr;      // asked of the window system, not yet seen
  std::int64_t pendingSince_ = 0;
  const ui::Form* fromWindow_ = nullptr;  // its activation is being delivered to the model
  std::set<const ui::Form*> echoes_;      // activated by their windows, not yet settled
};

}  // namespace platform::linux_backend
