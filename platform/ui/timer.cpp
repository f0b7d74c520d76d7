/*
 * A form timer built on the platform event loop. Each change to the interval or the enabled flag
 * stops any loop timer the control holds and starts a new one. Each tick runs Tick through
 * RunHandler.
 */
#include "platform/services/services.h"
#include "platform/ui/control.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"

namespace ui {

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, Kind::Timer, std::move(name), index) {}

Timer::~Timer() {
  // The loop timer is stopped only while the platform services still exist.
  if (id_ >= 0 && platform::CurrentOrNull()) platform::Current().loop().StopTimer(id_);
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  Restart();
}

void Timer::SetEnabled(bool on) {
  running_ = on;
  Restart();
}

void Timer::Restart() {
  auto& loop = platform::Current().loop();
  if (id_ >= 0) loop.StopTimer(id_);
  id_ = -1;
  // An interval of zero or below leaves the timer stopped even when it is enabled; id_ stays -1,
  // which marks no loop timer.
  if (!running_ || interval_ <= 0) return;
  id_ = loop.StartTimer(interval_, [this] {
    // A timer ticks only while its form is loaded.
    if (!Parent().Loaded() || ProcessHasEnded()) return;
    RunHandler([this] {
      if (Tick) Tick();
    });
  });
}

}  // namespace ui
