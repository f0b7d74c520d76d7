/*
 * An in-memory file system over the platform's Files map (path to contents) and Folders set, where
 * folder paths end in "/". FailingPaths turns checks into Error and writes into failure, and
 * ReadOnly blocks every change. Whether a folder exists is worked out from the prefixes of listed
 * folders and files rather than stored.
 */
#include "platform/test/test_services.h"

namespace platform::test {
namespace {

std::string AsFolder(const std::string& path) {
  // "a/b" becomes "a/b/", while "" and "a/" stay as they are.
  return path.empty() || path.back() == '/' ? path : path + "/";
}

// The folder a file lies in, with its trailing "/"; "" for a bare name.
std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

Existence TestFiles::FileExists(const std::string& path) {
  if (p_.FailingPaths.contains(path)) return Existence::Error;
  return p_.Files.contains(path) ? Existence::Yes : Existence::No;
}

Existence TestFiles::FolderExists(const std::string& path) {
  std::string folder = AsFolder(path);
  if (folder.empty()) return Existence::No;
  // Both spellings, with and without the trailing "/", can be marked as failing.
  if (p_.FailingPaths.contains(path) || p_.FailingPaths.contains(folder)) return Existence::Error;
  // This is a plain string prefix test: "/x/" is beneath-matched by "/x/y/" and by the file
  // "/x/f".
  auto beneath = [&](const std::string& p) { return p.starts_with(folder); };
  for (const auto& f : p_.Folders) {
    if (beneath(AsFolder(f))) return Existence::Yes;
  }
  for (const auto& [f, text] : p_.Files) {
    // A file whose name equals the folder path does not count as its content.
    if (beneath(f) && f != folder) return Existence::Yes;
  }
  return Existence::No;
}

bool TestFiles::CreateFolders(const std::string& path) {
  std::string folder = AsFolder(path);
  if (folder.empty() || p_.FailingPaths.contains(path) || p_.FailingPaths.contains(folder))
    return false;
  if (FolderExists(folder) == Existence::Yes) return true;
  // Creation fails when a file already has the exact path name.
  if (p_.ReadOnly || p_.Files.contains(path)) return false;
  // The search starts at index 1 so a leading "/" adds no folder of its own. For example, "/a/b/"
  // adds "/a/" and "/a/b/".
  for (auto slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    p_.Folders.insert(folder.substr(0, slash + 1));
  }
  return true;
}

bool TestFiles::Append(const std::string& path, const std::string& text) {
  if (p_.ReadOnly || p_.FailingPaths.contains(path)) return false;
  std::string folder = FolderOf(path);
  // A bare name has no folder to check.
  if (!folder.empty() && FolderExists(folder) != Existence::Yes) return false;
  // The file is created when missing.
  p_.Files[path] += text;
  return true;
}

std::optional<std::string> TestFiles::ReadAll(const std::string& path, Links /*links*/) {
  // The hook runs before any check, so it can add, change or remove the file or mark the path
  // failing.
  if (p_.BeforeRead) p_.BeforeRead(path);
  if (p_.FailingPaths.contains(path)) return std::nullopt;
  auto it = p_.Files.find(path);
  if (it == p_.Files.end()) return std::nullopt;
  return it->second;
}

bool TestFiles::Delete(const std::string& path) {
  if (p_.ReadOnly || p_.FailingPaths.contains(path)) return false;
  // This returns true only when the file existed.
  return p_.Files.erase(path) > 0;
}

}  // namespace platform::test
