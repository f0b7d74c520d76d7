// The folders where this user's programs meet (locks, shared blocks): only ones that no other
// user can write, so no one else can plant, hold or remove what lies in them.
#pragma once

#include <string>

namespace platform::posix {

// Is path a folder of this user that no one else can write?
bool IsPrivateFolder(const std::string& path);

// $XDG_RUNTIME_DIR when it is a private folder; "" otherwise.
std::string RuntimeFolder();

// The runtime folder; without one, "vandor" in the cache folder under the user's home, made
// (mode 0700) when missing; "" when neither is private.
std::string PrivateFolder();

}  // namespace platform::posix
