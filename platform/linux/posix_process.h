// This process on Linux: its arguments, environment, folder, single-instance lock, children
// and end.
#pragma once

#include <string>
#include <vector>

#include "platform/services/services.h"

namespace platform::linux_backend {

class PosixProcess : public Process {
 public:
  // args: the program's arguments after its own name. Takes the instance lock at once, so a
  // copy started later sees this one even before it asks.
  explicit PosixProcess(std::vector<std::string> args);
  ~PosixProcess() override;

  std::string CommandLine() override;
  std::string Env(const std::string& name) override;
  std::string ProgramFolder() override;
  bool AnotherInstanceRunning() override;
  bool InstanceLockPlaced() override;
  std::optional<ChildProgram> Start(const std::string& program, WindowStyle style) override;
  [[noreturn]] void End(int code) override;

  // The path of the per-user lock file of a program name; "" when the user has no private
  // folder to keep it in.
  static std::string LockPath(const std::string& programName);

 private:
  bool TakeLock();
  std::vector<std::string> args_;
  int lockFd_ = -1;
};

// The full path of an executable: program itself when it holds a "/", else the first match on
// PATH; "" when there is no such executable file.
std::string ResolveProgram(const std::string& program);

}  // namespace platform::linux_backend
