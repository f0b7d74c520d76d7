/*
 * Shows a critical box and ends the process when no instance lock can be placed; otherwise it
 * returns the backend's answer on whether another copy is running.
 */
#include "platform/single_instance.h"

#include "platform/services/services.h"

namespace platform {

bool AnotherCopyRuns(const std::string& appTitle) {
  Platform& p = Current();
  if (!p.process().InstanceLockPlaced()) {
    p.dialogs().MsgBox(
        {"Can't tell whether this program is already running: there is no folder "
         "for its lock that only you can write. Set XDG_RUNTIME_DIR to such a "
         "folder and start it again.",
         ui::mb::OKOnly | ui::mb::Critical,
         appTitle,
         nullptr,
         {}});
    // End does not return, so AnotherInstanceRunning is asked only when the lock could be placed.
    p.process().End(1);
  }
  return p.process().AnotherInstanceRunning();
}

}  // namespace platform
