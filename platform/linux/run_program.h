// The entry of a program on the Linux desktop backend.
#pragma once

#include <functional>

namespace platform::linux_backend {

// Sets up Qt and the backend, installs it as the current platform, runs start() on the event
// loop (it creates the forms and loads or shows the first), then runs the loop until the
// process ends through the model (the last form unloaded, or process().End()). The command line
// the forms see is argv[1..] joined by blanks; Qt is given none of it. Returns the exit code
// when start() fails with an exception (1) or the loop returns.
int RunProgram(int argc, char** argv, std::function<void()> start);

}  // namespace platform::linux_backend
