/*
 * Starts a program with its standard output on a pipe, collects that output into complete lines,
 * and reaps the program with time limits. ReadSome is the only reader, feeding lines_ for WaitFor
 * and Drain; WaitExit records the exit once, and the destructor kills only a child not yet reaped.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0, because poll treats a negative timeout as waiting for ever.
int MsLeft(Clock::time_point until) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

// dup2 gives the child a stdout without close-on-exec, while both pipe ends close at exec; exec
// failure exits 127.
ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  // Closing the parent's write end lets read return 0 once the child and its children have closed
  // theirs.
  close(fds[1]);
  out_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

bool ChildProcess::ReadSome(int timeoutMs) {
  if (out_ < 0) return false;
  pollfd p{out_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buf[4096];
  ssize_t n = read(out_, buf, sizeof buf);
  // End of file or error: out_ becomes -1, so later reads return false at once.
  if (n <= 0) {
    close(out_);
    out_ = -1;
    return false;
  }
  pending_.append(buf, static_cast<std::size_t>(n));
  // A line without its newline yet waits in pending_ for the next read.
  for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
    lines_.push_back(pending_.substr(0, nl));
    pending_.erase(0, nl + 1);
  }
  return true;
}

std::string ChildProcess::WaitFor(const std::string& prefix, int timeoutMs) {
  auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Lines that do not match are passed over for good; later calls start after the last match.
    for (; seen_ < lines_.size(); ++seen_) {
      if (lines_[seen_].rfind(prefix, 0) == 0) return lines_[seen_++];
    }
    if (MsLeft(until) == 0) return "";
    if (!ReadSome(MsLeft(until)) && out_ < 0) return "";
  }
}

void ChildProcess::Drain(int timeoutMs) {
  auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (ReadSome(MsLeft(until))) {
  }
}

int ChildProcess::WaitExit(int timeoutMs) {
  auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!exited_ && pid_ > 0) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      exited_ = true;
      // A child ended by a signal gets code -1.
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (MsLeft(until) == 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Collects what was written before the exit without waiting.
  Drain(0);
  return code_;
}

int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

}  // namespace e2e
