/*
 * Runs timers and posted calls on Qt's event loop; each call is guarded against escaping
 * exceptions and followed by the afterEvent callback. Timers are QTimer objects parented to
 * context_ and kept in timers_ under increasing ids; StopTimer drops the id and frees the timer
 * later.
 */
#include "platform/linux/qt_loop.h"

#include <QCoreApplication>
#include <QTime>
#include <cstdio>
#include <ctime>
#include <exception>

namespace platform::linux_backend {

void RunGuarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unhandled failure in an event handler: %s\n", e.what());
  }
}

QtLoop::QtLoop(std::function<void()> afterEvent) : afterEvent_(std::move(afterEvent)) {}

QtLoop::~QtLoop() {
  for (auto& [id, timer] : timers_) delete timer;
}

std::uint32_t QtLoop::TickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
            static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
  // Milliseconds from an unspecified start, cut to 32 bits, so the count wraps about every 49.7
  // days; compare differences, not values.
  return static_cast<std::uint32_t>(ms);
}

double QtLoop::TimeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtLoop::DoEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int QtLoop::StartTimer(int intervalMs, std::function<void()> tick) {
  int id = nextId_++;
  auto* timer = new QTimer(&context_);
  // Intervals below 1 ms, zero and negatives included, run at 1 ms.
  timer->setInterval(intervalMs < 1 ? 1 : intervalMs);
  QObject::connect(timer, &QTimer::timeout, &context_, [this, tick = std::move(tick)] {
    RunGuarded(tick);
    if (afterEvent_) afterEvent_();
  });
  timers_[id] = timer;
  timer->start();
  return id;
}

void QtLoop::StopTimer(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  // The tick that stops its own timer is still running inside the timer's signal.
  it->second->deleteLater();
  timers_.erase(it);
}

void QtLoop::Post(std::function<void()> fn) {
  // A zero delay queues fn behind the events already waiting, so it never runs inside Post itself.
  QTimer::singleShot(0, &context_, [this, fn = std::move(fn)] {
    RunGuarded(fn);
    if (afterEvent_) afterEvent_();
  });
}

}  // namespace platform::linux_backend
