// The local file system through POSIX and std::filesystem.
#pragma once

#include "platform/services/services.h"

namespace platform::linux_backend {

// FileSystem over POSIX calls: the existence tests give Error, not No, when stat fails for a
// reason other than a missing path, and reading and appending open only regular files.
class PosixFiles : public FileSystem {
 public:
  Existence FileExists(const std::string& path) override;
  Existence FolderExists(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  bool Append(const std::string& path, const std::string& text) override;
  std::optional<std::string> ReadAll(const std::string& path, Links links) override;
  bool Delete(const std::string& path) override;
};

}  // namespace platform::linux_backend
