// The folders where this user's programs meet (locks, shared blocks): only ones that no other
// user can write, so no one else can plant, hold or remove what lies in them.
#pragma once

#include <string>

namespace platform::posix {

// Is path a folder of this user that no one else can write?
bool IsPrivateFolder(const std::string& path);

// $XDG_RUNTIME_DIR when it is a private folder; "" otherwise.
std::string RuntimeFolder();

// The runtime folder; without one, PrivateFolderBeside(the user's home, the shared temporary
// folder: $TMPDIR where it names one, else "/tmp").
std::string PrivateFolder();

// "vandor" in the cache folder under home, made (mode 0700) when missing, where the home and
// cache folders are private; else "vandor-" + uid in the shared temporary folder, made for the
// purpose (mode 0700), when it is this user's own folder and not a link. "" when none of them
// is private.
std::string PrivateFolderBeside(const std::string& home, const std::string& temporary);

}  // namespace platform::posix
