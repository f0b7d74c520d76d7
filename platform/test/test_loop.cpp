/*
 * A virtual millisecond clock with repeating timers and one-shot posted events, both ordered by
 * Due (time, then scheduling sequence). RunUntil is the only place either runs. It is reached from
 * DoEvents and, through the platform and dialogs, from Advance, RunPending and a scripted box.
 * Tick count and time of day are offsets added to now.
 */
#include <cmath>

#include "platform/test/test_services.h"

namespace platform::test {

// Unsigned addition wraps modulo 2^32, as a real tick count does.
std::uint32_t TestLoop::TickCount() { return tickBase + static_cast<std::uint32_t>(now); }

double TestLoop::TimeOfDay() {
  double t = std::fmod(dayBase + static_cast<double>(now) / 1000.0, 86400.0);
  // fmod keeps the sign of a negative dayBase, so the result is lifted back into 0 to 86400.
  return t < 0 ? t + 86400.0 : t;
}

void TestLoop::DoEvents() {
  // A negative DoEventsStepMs counts as 0, which runs only what is already due.
  RunUntil(now + static_cast<std::uint64_t>(std::max(p_.DoEventsStepMs, 0)));
}

int TestLoop::StartTimer(int intervalMs, std::function<void()> tick) {
  int id = nextId_++;
  // The minimum of 1 ms stops a zero interval from rescheduling at the same instant forever.
  int interval = std::max(intervalMs, 1);
  timers_[id] = {interval,
                 {now + static_cast<std::uint64_t>(interval), seq_++},
                 std::make_shared<std::function<void()>>(std::move(tick))};
  return id;
}

void TestLoop::StopTimer(int id) { timers_.erase(id); }

void TestLoop::Post(std::function<void()> fn) { PostAt(now, std::move(fn)); }

void TestLoop::PostAt(std::uint64_t due, std::function<void()> fn) {
  posted_.emplace(Due{due, seq_++}, std::move(fn));
}

void TestLoop::RunUntil(std::uint64_t target) {
  // depth counts the nested runs, which lets Advance tell whether it is the outermost caller.
  struct Depth {
    int& d;
    explicit Depth(int& d) : d(++d) {}
    ~Depth() { --d; }
  } guard(depth);
  while (!p_.HasEnded) {
    // The earliest of the next posted event and the next tick, if due by target.
    auto timer = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      // A linear scan finds the earliest timer; equal times go by seq through Due's ordering.
      if (timer == timers_.end() || it->second.next < timer->second.next) timer = it;
    }
    bool postedFirst =
        !posted_.empty() && (timer == timers_.end() || posted_.begin()->first < timer->second.next);
    if (postedFirst) {
      auto it = posted_.begin();
      if (it->first.at > target) break;
      // max keeps the clock from going back for an event posted with a past due time.
      now = std::max(now, it->first.at);
      // The event is moved out and erased before it runs, so it can post more without disturbing
      // the map.
      auto fn = std::move(it->second);
      posted_.erase(it);
      fn();
      continue;
    }
    if (timer == timers_.end() || timer->second.next.at > target) break;
    now = std::max(now, timer->second.next.at);
    // Missed ticks are not made up: the next one falls an interval after this one.
    timer->second.next = {now + static_cast<std::uint64_t>(timer->second.interval), seq_++};
    // This copy keeps the function alive if the tick erases its timer through StopTimer.
    auto tick = timer->second.tick;  // the tick may stop its own timer
    (*tick)();
  }
  // The clock reaches target even when the loop stopped because the process ended.
  now = std::max(now, target);
}

}  // namespace platform::test
