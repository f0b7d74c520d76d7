/*
 * Snapshots the environment once, before the process changes it, so children get the user's
 * environment less the sandbox switch while this process's own settings stay its own.
 */
#include "platform/linux/user_environment.h"

#include <cstdlib>
#include <string_view>

extern char** environ;

namespace platform::linux_backend {
namespace {

// Taken before anything of this program changes its environment: at the latest when the
// program is loaded.
const std::vector<std::string>& UserEnvironment() {
  static const std::vector<std::string> entries = [] {
    std::vector<std::string> all;
    for (char** e = environ; e && *e; ++e) all.emplace_back(*e);
    return all;
  }();
  return entries;
}

// Forces the snapshot during static initialisation, before main runs.
[[maybe_unused]] const bool kTakenAtLoad = !UserEnvironment().empty();

}  // namespace

void SetEnvForThisProcess(const std::string& name, const std::string& value) {
  // Takes the snapshot first so this setting stays out of it; setenv's zero overwrite flag keeps a
  // value the user set.
  UserEnvironment();
  setenv(name.c_str(), value.c_str(), 0);
}

std::vector<std::string> ChildEnvironment() {
  const std::string sandbox = std::string(kSandboxSwitch) + "=";
  std::vector<std::string> env;
  for (const std::string& entry : UserEnvironment()) {
    if (!std::string_view(entry).starts_with(sandbox)) env.push_back(entry);
  }
  return env;
}

void DropSandboxSwitch() { unsetenv(kSandboxSwitch); }

}  // namespace platform::linux_backend
