// Forked processes and signals between them, and another user to act as, for the tests that
// need real processes.
#pragma once

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace links_test {

inline constexpr int kWaitMs = 10000;

// A one-way signal between processes: each Fire lets one Await through.
class Signal {
 public:
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal() {
    if (pipe(fds_) != 0) throw std::runtime_error("pipe");
  }
  ~Signal() {
    close(fds_[0]);
    close(fds_[1]);
  }
  void Fire(int times = 1) {
    for (int i = 0; i < times; ++i) {
      const char byte = 1;
      if (write(fds_[1], &byte, 1) != 1) return;
    }
  }
  // False when nothing came within the wait (a stuck or dead peer).
  bool Await() {
    pollfd p{fds_[0], POLLIN, 0};
    char byte = 0;
    return poll(&p, 1, kWaitMs) == 1 && read(fds_[0], &byte, 1) == 1;
  }

 private:
  int fds_[2];
};

// A forked process running body; its exit status is body's result. The child leaves with
// _exit, so it never runs the test's destructors on objects it inherited.
class Child {
 public:
  explicit Child(const std::function<int()>& body) : pid_(fork()) {
    if (pid_ == 0) _exit(body());
  }
  ~Child() {
    if (pid_ > 0) Kill();
  }
  // The child's exit code; -1 when it did not exit normally.
  int Wait() {
    int status = 0;
    const pid_t pid = pid_;
    pid_ = -1;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }

 private:
  pid_t pid_;
};

// A local user other than the one running the tests, when this process may become one (it
// runs as root): "nobody", which every system has and which owns nothing of ours.
struct OtherUser {
  uid_t Uid;
  gid_t Gid;
};
inline std::optional<OtherUser> FindOtherUser() {
  if (geteuid() != 0) return std::nullopt;
  const passwd* entry = getpwnam("nobody");
  if (!entry || entry->pw_uid == 0) return std::nullopt;
  return OtherUser{entry->pw_uid, entry->pw_gid};
}
// Becomes that user for good; for a forked child only.
inline bool BecomeOtherUser(const OtherUser& user) {
  return setgroups(0, nullptr) == 0 && setgid(user.Gid) == 0 && setuid(user.Uid) == 0;
}

}  // namespace links_test
