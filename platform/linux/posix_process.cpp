#include "platform/linux/posix_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/linux/user_environment.h"
#include "platform/posix/user_folders.h"

namespace platform::linux_backend {
namespace {

std::string ExecutablePath() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string ResolveProgram(const std::string& program) {
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : "";
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;  // an empty entry would mean the working folder: not searched
    std::string candidate = dir + "/" + program;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

PosixProcess::PosixProcess(std::vector<std::string> args) : args_(std::move(args)) { TakeLock(); }

PosixProcess::~PosixProcess() {
  if (lockFd_ >= 0) close(lockFd_);
}

std::string PosixProcess::CommandLine() {
  std::string line;
  for (const auto& a : args_) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  return line;
}

std::string PosixProcess::Env(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}

std::string PosixProcess::ProgramFolder() {
  return std::filesystem::path(ExecutablePath()).parent_path().string();
}

std::string PosixProcess::LockPath(const std::string& programName) {
  // Where no one else can plant, hold or link the lock; without such a folder there is none.
  const std::string folder = posix::PrivateFolder();
  return folder.empty() ? "" : folder + "/" + programName + ".lock";
}

bool PosixProcess::TakeLock() {
  if (lockFd_ >= 0) return true;
  std::string name = std::filesystem::path(ExecutablePath()).filename().string();
  if (name.empty()) return false;
  int fd = open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  lockFd_ = fd;
  return true;
}

bool PosixProcess::InstanceLockPlaced() {
  return lockFd_ >= 0 || !LockPath(std::filesystem::path(ExecutablePath()).filename()).empty();
}

bool PosixProcess::AnotherInstanceRunning() {
  if (lockFd_ >= 0) return false;
  // The holder may have ended since: try again. A lock that cannot even be opened tells nothing.
  std::string name = std::filesystem::path(ExecutablePath()).filename().string();
  int fd = open(LockPath(name).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockFd_ = fd;
    return false;
  }
  close(fd);
  return true;
}

std::optional<ChildProgram> PosixProcess::Start(const std::string& program, WindowStyle /*style*/) {
  // X has no portable way to ask another program for a window style; the style is not passed.
  std::string path = ResolveProgram(program);
  if (path.empty()) return std::nullopt;
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  // What the program says (a calculator's warnings) is not this program's to show.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  std::vector<std::string> entries = ChildEnvironment();
  std::vector<char*> env;
  for (std::string& entry : entries) env.push_back(entry.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, path.c_str(), &files, &attr, argv, env.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return std::nullopt;
  // The child lives on its own; someone must still collect its exit status.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return ChildProgram{pid, program};
}

void PosixProcess::End(int code) {
  std::fflush(nullptr);
  _exit(code);
}

}  // namespace platform::linux_backend
