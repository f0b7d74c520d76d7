// The loop on Qt's event loop: QTimer timers, processEvents and a monotonic tick count.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/services/services.h"

namespace platform::linux_backend {

class QtLoop : public Loop {
 public:
  // afterEvent runs after every tick and posted call, so the windows follow the model.
  explicit QtLoop(std::function<void()> afterEvent);
  ~QtLoop() override;

  std::uint32_t TickCount() override;
  double TimeOfDay() override;
  void DoEvents() override;
  int StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(int id) override;
  void Post(std::function<void()> fn) override;

 private:
  std::function<void()> afterEvent_;
  std::map<int, QTimer*> timers_;
  int nextId_ = 1;
  QObject context_;
};

// Runs fn, reporting instead of letting a handler's failure escape into Qt's event dispatch.
void RunGuarded(const std::function<void()>& fn);

}  // namespace platform::linux_backend
