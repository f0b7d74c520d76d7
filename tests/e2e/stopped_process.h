// A process held stopped, as a program too busy to read anything: what the display sends it
// meanwhile waits, and it reads all of it at once when it goes on.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <sstream>
#include <string>

#include "polling.h"

namespace e2e {

// The state letter of /proc/<pid>/stat, after the command name in parentheses; '?' once the
// process is gone.
inline char ProcessState(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const auto end = stat.rfind(')');
  return end == std::string::npos || end + 2 >= stat.size() ? '?' : stat[end + 2];
}

class StoppedProcess {
 public:
  explicit StoppedProcess(pid_t pid) : pid_(pid) {
    stopped_ =
        kill(pid_, SIGSTOP) == 0 && WaitUntil([&] { return ProcessState(pid_) == 'T'; }, 10000);
  }
  ~StoppedProcess() { kill(pid_, SIGCONT); }
  StoppedProcess(const StoppedProcess&) = delete;
  StoppedProcess& operator=(const StoppedProcess&) = delete;

  bool Stopped() const { return stopped_; }

 private:
  pid_t pid_;
  bool stopped_ = false;
};

}  // namespace e2e
