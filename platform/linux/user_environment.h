// The environment the user started this program with, which the programs it starts get, and the
// settings this program makes for itself alone.
#pragma once

#include <string>
#include <vector>

namespace platform::linux_backend {

// The web engine's switch that turns its sandbox off; no program the user runs may inherit it.
inline constexpr const char* kSandboxSwitch = "QTWEBENGINE_DISABLE_SANDBOX";

// Sets an environment variable for this process, before its threads start, unless the user set
// it already. The programs it starts do not get it.
void SetEnvForThisProcess(const std::string& name, const std::string& value);

// The environment of the programs this one starts, as NAME=value entries: the user's as it was
// when this program started, less the sandbox switch.
std::vector<std::string> ChildEnvironment();

// Takes the sandbox switch out of this process's own environment, once the web engine has read
// it, so that what the libraries start on their own (a helper handed a link) does not get it.
void DropSandboxSwitch();

}  // namespace platform::linux_backend
