// A program started by a test, its standard output read line by line with time limits.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();  // kills the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for a line beginning with prefix; returns it, or "" after timeoutMs.
  std::string WaitFor(const std::string& prefix, int timeoutMs);
  // Every line read so far, in order.
  const std::vector<std::string>& Lines() const { return lines_; }
  // Reads what is already written without waiting longer than timeoutMs for more.
  void Drain(int timeoutMs);
  // Waits for the exit; the exit code, or -1 when it did not end in time (or was killed).
  int WaitExit(int timeoutMs);
  // Has it ended, by an exit or a signal?
  bool Exited() {
    WaitExit(0);
    return exited_;
  }
  pid_t Pid() const { return pid_; }

 private:
  bool ReadSome(int timeoutMs);
  pid_t pid_ = -1;
  int out_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
  std::size_t seen_ = 0;  // lines already matched by WaitFor
  bool exited_ = false;
  int code_ = -1;
};

// Runs a shell command line; its exit code.
int Shell(const std::string& command);
// Runs a shell command line; what it wrote to its standard output.
std::string Output(const std::string& command);

}  // namespace e2e
