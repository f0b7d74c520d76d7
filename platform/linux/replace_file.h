// Writes a whole file under the name given, in the folder named: into a new file beside it, then
// renamed over the name. A link that stands at the name is replaced, never written through nor
// followed, and a reader sees the old file or the new one, never a part of either.
#pragma once

#include <cstddef>
#include <string>

namespace platform::linux_backend {

// False with error set (the reason, as the system gives it) when the file could not be written;
// nothing is left of the attempt then.
bool ReplaceFile(const std::string& path, const char* data, std::size_t size, std::string& error);

}  // namespace platform::linux_backend
