// The single-instance test as both programs ask it.
#pragma once

#include <string>

namespace platform {

// True when another copy of this program runs for this user. Where that cannot be told (there is
// no place for the instance lock that only this user can write), a box titled appTitle says so
// and the program ends: two copies never run side by side unseen.
bool AnotherCopyRuns(const std::string& appTitle);

}  // namespace platform
